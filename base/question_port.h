#pragma once

#include <optional>
#include <string>

namespace korvald {

enum class TAnswer { Yes, No, Cancel };

// The logic of a modal window, without its widgets: the fields it shows and the actions of its
// buttons. A front end shows it; a test answers it from a script.
class TDialog {
public:
    virtual ~TDialog() = default;
    // What the window does each time it comes up: reads what it shows, runs what it runs.
    virtual void Activate() {}
};

// How a modal window was closed: by its OK button, or by cancelling or closing it.
enum class TDialogResult { Ok, Cancel };

// Every question to the user and every modal window goes through this port, so that no
// routine under test ever blocks on a modal window. Texts are Windows-1251.
class TQuestionPort {
public:
    virtual ~TQuestionPort() = default;

    // An error box with an OK button.
    virtual void ShowError(const std::string& text) = 0;
    // An information box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual TAnswer AskYesNo(const std::string& text) = 0;
    virtual TAnswer AskYesNoCancel(const std::string& text) = 0;
    // The standard file dialogs; filter as "Description|*.EXT"; paths in and out are the
    // system's UTF-8; nullopt when cancelled.
    virtual std::optional<std::string> AskOpenFile(const std::string& filter,
                                                   const std::string& defaultExt) = 0;
    virtual std::optional<std::string> AskSaveFile(const std::string& filter,
                                                   const std::string& defaultExt,
                                                   const std::string& suggestedName) = 0;
    // Shows the window of a dialog modally until it is closed.
    virtual TDialogResult ShowDialog(TDialog& dialog) = 0;
};

} // namespace korvald
