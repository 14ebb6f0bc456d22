/*
 * A modal prompt for a sublevel number that stays on top of other windows. On each showing it
 * calls Activate, fills the field from Prompt.Level and centres itself on its screen. OK stores
 * the text and accepts only when Ok() agrees, and every reject waits for MayClose().
 */
#include "editor/qt/level_prompt_window.h"

#include "base/qt/qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace korvald {

Tlevf::Tlevf(TLevelPrompt& prompt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("Номер подуровня:"), this)), Edit1(new QLineEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      Label2(new QLabel(
          QStringLiteral(" По умолчанию создается ссылка на новую (пустую) плоскость."), this)),
      Prompt(prompt) {
    setWindowTitle(QStringLiteral("Введите уровень"));
    setModal(true);
    Label1->setBuddy(Edit1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 0, 1);
    layout->addWidget(BitBtn1, 0, 2);
    layout->addWidget(Label2, 1, 0, 1, 3);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &Tlevf::BitBtn1Click);
}

void Tlevf::showEvent(QShowEvent* event) {
    Prompt.Activate();
    Edit1->setText(ToQt(Prompt.Level));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void Tlevf::BitBtn1Click() {
    // The text is stored unchecked; Ok() decides whether it is acceptable.
    Prompt.Level = FromQt(Edit1->text());
    if (Prompt.Ok())
        accept();
}

void Tlevf::reject() {
    // Esc and the close box both come here, so the prompt can keep itself open.
    if (Prompt.MayClose())
        QDialog::reject();
}

} // namespace korvald
