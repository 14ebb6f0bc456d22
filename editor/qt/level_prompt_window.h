#pragma once

#include "editor/level_prompt.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvald {

// The window of the sublevel number prompt: it closes, by OK or by its close box, only while
// the prompt allows.
class Tlevf : public QDialog {
    Q_OBJECT

public:
    explicit Tlevf(TLevelPrompt& prompt, QWidget* parent = nullptr);

    QLabel* const Label1;
    QLineEdit* const Edit1;
    QPushButton* const BitBtn1;
    QLabel* const Label2;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TLevelPrompt& Prompt;

    void BitBtn1Click();
};

} // namespace korvald
