/*
 * Builds a parameter window from the layout its TNodeParams logic describes. Only slots 1..6
 * marked Used get a control: a drop-down box for a List slot, a text box otherwise. The successor
 * row exists only when Successors is set. Showing the window activates the logic and fills every
 * control from it. Swap changes the logic and redraws just the successors, and OK copies every
 * slot text back and accepts only when the logic's Ok does.
 */
#include "dialogs/qt/node_params_window.h"

#include "base/qt/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvald {

TParamsf::TParamsf(TNodeParams& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Dialog(dialog) {
    setWindowTitle(ToQt(Dialog.Caption));
    auto* fields = new QFormLayout;
    // The loop starts at 1, so Edits and Boxes are indexed by slot number and entry 0 stays null.
    for (int k = 1; k <= 6; ++k) {
        const TParamSlot& slot = Dialog.Slots[k];
        if (!slot.Used)
            continue;
        QWidget* control = nullptr;
        if (slot.List) {
            Boxes[k] = new QComboBox(this);
            Boxes[k]->setEditable(true);
            Boxes[k]->setInsertPolicy(QComboBox::NoInsert);
            control = Boxes[k];
        } else {
            Edits[k] = new QLineEdit(this);
            control = Edits[k];
        }
        control->setObjectName(QStringLiteral("Slot%1").arg(k));
        fields->addRow(ToQt(slot.Caption), control);
    }
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(fields);
    // Successors is read once, here, to decide whether the three controls exist; ShowSuccessors
    // checks the same flag before touching them.
    if (Dialog.Successors) {
        ChildrenEdit = new QLineEdit(this);
        ParentEdit = new QLineEdit(this);
        SwapButton = new QPushButton(QStringLiteral("Обменять"), this);
        // Not auto-default, so focusing this button never takes Enter away from OK.
        SwapButton->setAutoDefault(false);
        ChildrenEdit->setReadOnly(true);
        ParentEdit->setReadOnly(true);
        auto* successors = new QFormLayout;
        successors->addRow(QStringLiteral("Дети:"), ChildrenEdit);
        successors->addRow(QStringLiteral("Родитель:"), ParentEdit);
        auto* row = new QHBoxLayout;
        row->addLayout(successors);
        row->addWidget(SwapButton);
        rows->addLayout(row);
        connect(SwapButton, &QPushButton::clicked, this, &TParamsf::SwapClick);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    rows->addLayout(buttons);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TParamsf::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TParamsf::showEvent(QShowEvent* event) {
    Dialog.Activate();
    ShowFields();
    QDialog::showEvent(event);
}

void TParamsf::ShowFields() {
    for (int k = 1; k <= 6; ++k) {
        const TParamSlot& slot = Dialog.Slots[k];
        if (Edits[k])
            Edits[k]->setText(ToQt(slot.Text));
        if (Boxes[k]) {
            // The items are rebuilt on each showing, so the list follows what Activate produced.
            // The current text is then matched exactly, and a text not among the items gives index
            // -1.
            Boxes[k]->clear();
            Boxes[k]->addItems(QtList(slot.Items));
            Boxes[k]->setCurrentIndex(Boxes[k]->findText(ToQt(slot.Text)));
        }
    }
    ShowSuccessors();
}

void TParamsf::ShowSuccessors() {
    if (!Dialog.Successors)
        return;
    ChildrenEdit->setText(ToQt(Dialog.Children));
    ParentEdit->setText(ToQt(Dialog.Parent));
}

void TParamsf::SwapClick() {
    Dialog.Swap();
    ShowSuccessors();
}

void TParamsf::BitBtn1Click() {
    for (int k = 1; k <= 6; ++k) {
        if (Edits[k])
            TakeText(Dialog.Typed, Dialog.Slots[k].Text, Edits[k]->text());
        if (Boxes[k])
            TakeText(Dialog.Typed, Dialog.Slots[k].Text, Boxes[k]->currentText());
    }
    if (Dialog.Ok())
        accept();
}

} // namespace korvald
