/*
 * Declares the level parameters dialog window, which has a name field, input and output lists and
 * OK and Cancel buttons, and works on a TLevelParams that must outlive it.
 */
#pragma once

#include "editor/level_params.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvald {

// The window of the level parameters dialog, "Параметры слоя".
class TLevelf : public QDialog {
    Q_OBJECT

public:
    explicit TLevelf(TLevelParams& dialog, QWidget* parent = nullptr);

    QLineEdit* const Edit1;
    QComboBox* const InputList;
    QComboBox* const OutputList;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TLevelParams& Dialog;

    void BitBtn1Click();
};

} // namespace korvald
