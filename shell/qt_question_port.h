#pragma once

#include "model/question_port.h"
#include "shell/qt_text.h"

#include <QString>

class QWidget;

namespace korvald {

// Turns "Description|*.EXT" into a file dialog filter that matches either letter case.
QString QtFileFilter(const std::string& filter);

// The question port on Qt message boxes and file dialogs.
class TQtQuestionPort : public TQuestionPort {
public:
    explicit TQtQuestionPort(QWidget* parent) : Parent(parent) {}

    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    TAnswer AskYesNo(const std::string& text) override;
    TAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filter,
                                           const std::string& defaultExt) override;
    std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                           const std::string& suggestedName) override;

private:
    QWidget* Parent;
};

} // namespace korvald
