#pragma once

#include "shell/display_options.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvald {

class TColorGrid;
class TQuestionPort;

// The display options: scale, the three view switches and the two colours of the level
// windows. It lives for the whole run and reloads its controls from the store each time it is
// shown. Whatever closes it, DisplaySettingsChanged follows, so that the main window can show or
// hide the toolbar, resize the drawing areas to the new Scale and repaint the levels.
class TOptionsf : public QDialog {
    Q_OBJECT

public:
    TOptionsf(TModelStore& store, TQuestionPort& port, QWidget* parent = nullptr);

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

signals:
    // The store's display settings may have changed: after "Применить", after
    // "Предустановленные" and whenever the dialog closes.
    void DisplaySettingsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TModelStore& Store;
    TQuestionPort& Port;
    TDisplayOptions Edited;

    void FormActivate();
    void MarkEditedColour();
    void ComboBox1Change();
    void ColorGrid1Click(int cell);
    void BitBtn4Click();
    void DefaultsClick();
    void BitBtn1Click();
};

} // namespace korvald
