#pragma once

#include "model/qt/document_signals.h"
#include "model/variables.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QToolButton;

namespace korvald {

// The variables window, "Переменные": one of the frame's windows, not modal, over the core
// variables editor. While it exists the session says so, which keeps the commands that open it
// off.
class TValuesf : public QWidget {
    Q_OBJECT

public:
    TValuesf(TDocumentSignals& document, TQuestionPort& port, QWidget* parent = nullptr);
    ~TValuesf() override;

    QLineEdit* const Edit1;
    QLineEdit* const Edit2;
    QComboBox* const ComboBox1;
    QToolButton* const previous;
    QPushButton* const deletv;
    QToolButton* const next;
    QLabel* const Label3;
    QPushButton* const BitBtn1;
    QPushButton* const BitBtn2;

    // The frame's active window changed to `window`.
    void FrameActivated(QMdiSubWindow* window);

private:
    TDocument& Doc;
    TVarEditor Editor;
    bool Current = false;

    void FormActivate();
    void Collect();
    void ShowFields();
    void ShowCounter();
    void Step(void (TVarEditor::*step)());
    void BitBtn1Click();
    void CloseWindow();
};

// Opens the variables window among the frame's windows and makes it the active one.
TValuesf* OpenValuesWindow(QMdiArea* area, TDocumentSignals& document, TQuestionPort& port);

} // namespace korvald
