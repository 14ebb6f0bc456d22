/*
 * Shows the chart of accounts read-only. The constructor puts the text box above a centred OK
 * button that accepts the window. Each time the window is shown, the logic runs first and its
 * lines are then joined with '\n' into the box.
 */
#include "dialogs/qt/accounts_window.h"

#include "base/qt/qt_text.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvald {

Tsendinf::Tsendinf(TAccountsDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Memo1(new QPlainTextEdit(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      Dialog(dialog) {
    setWindowTitle(QStringLiteral("План счетов"));
    Memo1->setReadOnly(true);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(Memo1);
    rows->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    BitBtn1->setDefault(true);
    resize(360, 300);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tsendinf::showEvent(QShowEvent* event) {
    // Activate runs before the box is filled, so the box always shows the Lines the logic has just
    // produced.
    Dialog.Activate();
    Memo1->setPlainText(QtList(Dialog.Lines).join(QLatin1Char('\n')));
    QDialog::showEvent(event);
}

} // namespace korvald
