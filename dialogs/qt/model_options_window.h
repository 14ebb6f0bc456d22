/*
 * Declares the Qt windows for the ModBeg and ModEnd options. Each window keeps a reference to its
 * logic object, which must outlive the window. Each owns its controls as Qt children created once
 * in the constructor, which is why the control pointers are const.
 */
#pragma once

#include "dialogs/model_options.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvald {

// The window of the model start options, "ModBeg".
class TModBegf : public QDialog {
    Q_OBJECT

public:
    explicit TModBegf(TModBegDialog& dialog, QWidget* parent = nullptr);

    QLineEdit* const NodesEdit;
    QLineEdit* const NameEdit;
    QLineEdit* const TimeEdit;
    QLineEdit* const RandomEdit;
    QComboBox* const SpaceBox;
    QLineEdit* const DelayEdit;
    QLineEdit* const FlowEdit;
    QComboBox* const PrecisionBox;
    QPlainTextEdit* const ForwardMemo;
    QPlainTextEdit* const BeginMemo;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TModBegDialog& Dialog;

    // Connected to OK: copies every editable control into the logic and accepts only when the
    // logic's Ok succeeds.
    void BitBtn1Click();
};

// The window of the model end options, "ModEnd".
class TModEndf : public QDialog {
    Q_OBJECT

public:
    explicit TModEndf(TModEndDialog& dialog, QWidget* parent = nullptr);

    QLineEdit* const OutputEdit;
    QLineEdit* const LinesEdit;
    QComboBox* const PageFeedBox;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TModEndDialog& Dialog;

    void BitBtn1Click();
};

} // namespace korvald
