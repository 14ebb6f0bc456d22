#pragma once

#include "dialogs/node_params.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvald {

// The parameter window of a node kind ("AG детализация", ...): a text box or an editable
// drop-down box for each slot the kind uses, and for a CR node its two successors with the
// button that exchanges them.
class TParamsf : public QDialog {
    Q_OBJECT

public:
    explicit TParamsf(TNodeParams& dialog, QWidget* parent = nullptr);

    // By slot, 1..6: the control of each slot the kind uses, the other entries null.
    std::array<QLineEdit*, 7> Edits{};
    std::array<QComboBox*, 7> Boxes{};
    QLineEdit* ChildrenEdit = nullptr;
    QLineEdit* ParentEdit = nullptr;
    QPushButton* SwapButton = nullptr;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TNodeParams& Dialog;

    void ShowFields();
    void ShowSuccessors();
    void SwapClick();
    void BitBtn1Click();
};

} // namespace korvald
