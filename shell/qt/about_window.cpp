/*
 * Builds the About box: three bold centred lines, the version and an OK button, stacked in a
 * vertical layout in white on green. The window is modal and stays on top, and OK accepts it. Each
 * time it is shown it centres itself on its screen.
 */
#include "shell/qt/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace korvald {
namespace {

// Gives the three title lines a common style: the label's own font made bold at 20 pixels, and
// centred text.
QLabel* Line(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TAboutForm::TAboutForm(TAboutDialog&, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Label1(Line(QStringLiteral("Конструктор моделей"), this)),
      Label2(Line(QStringLiteral("системы имитационного моделирования"), this)),
      Label3(Line(QStringLiteral("Korvald"), this)),
      VersionLabel(new QLabel(QStringLiteral("Версия " KORVALD_VERSION), this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("О программе"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 0));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    OKButton->setPalette(QPalette());
    OKButton->setMinimumWidth(100);
    OKButton->setDefault(true);

    // The layout takes the window as its parent, so it owns the placement of every label and the
    // button.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 16);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(VersionLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace korvald
