/*
 * A modal dialog for a level's name, input node and output node, backed by a TLevelParams. Each
 * time the dialog is shown it calls Activate and fills the fields from Name, Inputs and Outputs.
 * OK writes the text and both list indices back and closes the dialog only when Ok() agrees.
 * Cancel rejects straight away and writes nothing.
 */
#include "editor/qt/level_params_window.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvald {
namespace {

void Fill(QComboBox* list, const std::vector<int>& nodes) {
    list->clear();
    list->addItems(QtList(TLevelParams::Items(nodes)));
    // The first item is preset, so a non-empty list always has a choice.
    list->setCurrentIndex(0);
}

} // namespace

TLevelf::TLevelf(TLevelParams& dialog, QWidget* parent)
    : QDialog(parent), Edit1(new QLineEdit(this)), InputList(new QComboBox(this)),
      OutputList(new QComboBox(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Dialog(dialog) {
    setWindowTitle(QStringLiteral("Параметры слоя"));
    setModal(true);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    InputList->setObjectName(QStringLiteral("InputList"));
    OutputList->setObjectName(QStringLiteral("OutputList"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(FieldLabel(QStringLiteral("Имя слоя:"), Edit1, this), 0, 0);
    layout->addWidget(Edit1, 0, 1);
    layout->addWidget(FieldLabel(QStringLiteral("Вход:"), InputList, this), 1, 0);
    layout->addWidget(InputList, 1, 1);
    layout->addWidget(FieldLabel(QStringLiteral("Выход:"), OutputList, this), 2, 0);
    layout->addWidget(OutputList, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons, 3, 0, 1, 2);
    // As the default button, OK is pressed by Enter.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TLevelf::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TLevelf::showEvent(QShowEvent* event) {
    // Activate runs first, so the fields show what it sets up for this showing.
    Dialog.Activate();
    Edit1->setText(ToQt(Dialog.Name));
    Fill(InputList, Dialog.Inputs);
    Fill(OutputList, Dialog.Outputs);
    QDialog::showEvent(event);
}

void TLevelf::BitBtn1Click() {
    TakeText(Dialog.Typed, Dialog.Name, Edit1->text());
    // currentIndex() is -1 for an empty list; it is clamped to 0 before the cast to size_t, which
    // would otherwise wrap.
    Dialog.Input = static_cast<std::size_t>(std::max(0, InputList->currentIndex()));
    Dialog.Output = static_cast<std::size_t>(std::max(0, OutputList->currentIndex()));
    // When Ok() refuses, the dialog stays open with what was typed.
    if (Dialog.Ok())
        accept();
}

} // namespace korvald
