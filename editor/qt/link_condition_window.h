#pragma once

#include "editor/link_condition.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvald {

// The window of a link's condition, "Переход": the two ends written beside their labels.
class TFormif : public QDialog {
    Q_OBJECT

public:
    explicit TFormif(TLinkCondition& condition, QWidget* parent = nullptr);

    QLabel* const Label1;
    QLabel* const Label2;
    QLineEdit* const Edit1;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TLinkCondition& Condition;

    void BitBtn1Click();
};

} // namespace korvald
