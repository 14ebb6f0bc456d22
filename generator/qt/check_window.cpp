/*
 * Sets up the check report window. It holds a read-only, unwrapped text box inside a titled group
 * box, and a centred default OK button that accepts the dialog. Each time the window is shown, it
 * has the check dialog run again and then lists that report.
 */
#include "generator/qt/check_window.h"

#include "base/qt/qt_text.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvald {

Tcheckf::Tcheckf(TCheckDialog& dialog, QWidget* parent)
    : QDialog(parent), GroupBox1(new QGroupBox(QStringLiteral("Возможные ошибки:"), this)),
      Memo1(new QPlainTextEdit(GroupBox1)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      Dialog(dialog) {
    setWindowTitle(QStringLiteral("Проверка корректности.."));
    resize(560, 320);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* box = new QVBoxLayout(GroupBox1);
    box->addWidget(Memo1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    BitBtn1->setMinimumWidth(100);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tcheckf::showEvent(QShowEvent* event) {
    // Activate comes first, so the lines read below are the fresh report rather than the one from
    // the previous showing.
    Dialog.Activate();
    QStringList lines;
    for (const std::string& line : Dialog.Report.Lines)
        lines << ToQt(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QDialog::showEvent(event);
}

} // namespace korvald
