#pragma once

#include "dialogs/node_properties.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace korvald {

// The window of the node properties, "Свойства узла". Every control hands its work to the
// dialog's logic and shows what the logic then holds.
class Tpropertyf : public QDialog {
    Q_OBJECT

public:
    explicit Tpropertyf(TNodeProperties& dialog, QWidget* parent = nullptr);

    QLineEdit* const NumberEdit;
    QComboBox* const RenumberBox;
    QLineEdit* const NameEdit;
    QComboBox* const ClassBox;
    QLineEdit* const LevelEdit;
    QPushButton* const ParamsButton;
    QLabel* const TextLabel;
    QTabBar* const TabControl1;
    QPlainTextEdit* const TextMemo;
    QLabel* const InputsLabel;
    QListWidget* const InputsList;
    QPushButton* const InDelete;
    QLabel* const OutputsLabel;
    QListWidget* const OutputsList;
    QPushButton* const OutDelete;
    QLabel* const ConditionLabel;
    QLineEdit* const ConditionEdit;
    QLabel* const LinkTextLabel;
    QPlainTextEdit* const LinkTextMemo;
    QPushButton* const OkButton;
    QPushButton* const ApplyButton;
    QPushButton* const CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TNodeProperties& Dialog;

    // The fields the user types into go to the logic before it acts, and everything it holds
    // comes back after.
    void Collect();
    void ShowState();

    void TabChange(int tab);
    void OutputsClick(int row);
    void InputsClick(int row);
    void RenumberChoose(int item);
    void Act(void (TNodeProperties::*step)());
    void OkClick();
};

} // namespace korvald
