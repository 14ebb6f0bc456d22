#pragma once

#include <optional>
#include <string>

namespace korvald {

enum class TAnswer { Yes, No, Cancel };

// Every question to the user goes through this port, so that no routine under test ever
// blocks on a modal dialog. Texts are Windows-1251.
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
};

} // namespace korvald
