#pragma once

#include "shell/options_dialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvald {

class TColorGrid;

// The window of the display options. Each showing loads the controls from the dialog's
// activation; the buttons hand their work to the dialog.
class TOptionsf : public QDialog {
    Q_OBJECT

public:
    explicit TOptionsf(TOptionsDialog& dialog, QWidget* parent = nullptr);

    QLineEdit* const Edit1;
    QCheckBox* const CheckBox1;
    QCheckBox* const CheckBox2;
    QCheckBox* const CheckBox3;
    QComboBox* const ComboBox1;
    TColorGrid* const ColorGrid1;
    QPushButton* const BitBtn4;
    QPushButton* const Defaults;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;
    QLineEdit* const Edit2; // the autosave interval

protected:
    void showEvent(QShowEvent* event) override;

private:
    TOptionsDialog& Dialog;

    void ShowFields();
    void MarkEditedColour();
    void ComboBox1Change();
    void ColorGrid1Click(int cell);
    void BitBtn4Click();
    void DefaultsClick();
    void BitBtn1Click();
};

} // namespace korvald
