/*
 * A fixed-size dialog for editing a link's condition text. Each show activates the condition and
 * loads its text into the edit. The texts of the two ends are painted beside the labels. OK passes
 * the typed text on through TakeText and closes only if the condition then accepts it; Cancel
 * rejects.
 */
#include "editor/qt/link_condition_window.h"

#include "base/qt/qt_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace korvald {

TFormif::TFormif(TLinkCondition& condition, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("Условие перехода из  узла N"), this)),
      Label2(new QLabel(QStringLiteral("в узел N "), this)), Edit1(new QLineEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Condition(condition) {
    setWindowTitle(QStringLiteral("Переход"));
    setFixedSize(520, 140);
    Label1->setGeometry(12, 8, 206, 20);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setBuddy(Edit1);
    Label2->setGeometry(12, 28, 206, 20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1->setGeometry(12, 56, 496, 26);
    BitBtn1->setGeometry(150, 98, 100, 30);
    BitBtn1->setDefault(true);
    BitBtn2->setGeometry(270, 98, 100, 30);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormif::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormif::showEvent(QShowEvent* event) {
    // Activate runs before the text is read, so the edit starts from whatever Activate leaves.
    Condition.Activate();
    Edit1->setText(ToQt(Condition.Condition));
    QDialog::showEvent(event);
}

// The two ends are written straight on the window, in black at 14 points.
void TFormif::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so adding the ascent puts the text's top at y 9 and 29, one
    // pixel below the labels' tops.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(220, 9 + ascent, ToQt(Condition.SourceText));
    painter.drawText(220, 29 + ascent, ToQt(Condition.TargetText));
}

void TFormif::BitBtn1Click() {
    TakeText(Condition.Typed, Condition.Condition, Edit1->text());
    // When Ok fails, the dialog stays open with the typed text still in the edit.
    if (Condition.Ok())
        accept();
}

} // namespace korvald
