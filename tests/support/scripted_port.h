#pragma once

#include "base/question_port.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace korvald::test {

// Answers every question and every window from a script and records what it was shown, in
// UTF-8 so that tests compare readable strings. A window comes up as it does on screen: it is
// activated, then the script acts on it. Whatever the script did not expect, and every window
// it expected that never came, is a problem the test reports.
class TScriptedPort : public TQuestionPort {
public:
    std::deque<TAnswer> Answers;
    std::deque<std::optional<std::string>> Files;
    std::vector<std::string> Errors;
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    // Each file dialog as "filter / default extension", and the name it proposed.
    std::vector<std::string> FileDialogs;
    std::vector<std::string> ProposedNames;

    // The next window is a T; the script acts on it and answers how it was closed.
    template <typename T>
    void Expect(std::function<TDialogResult(T&)> act = [](T&) { return TDialogResult::Ok; }) {
        Expected.push_back(
            {&typeid(T), [act](TDialog& dialog) { return act(static_cast<T&>(dialog)); }});
    }

    // Empty when everything went as scripted.
    std::vector<std::string> Problems() const;

    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    TAnswer AskYesNo(const std::string& text) override;
    TAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filter,
                                           const std::string& defaultExt) override;
    std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                           const std::string& suggestedName) override;
    TDialogResult ShowDialog(TDialog& dialog) override;

private:
    struct TExpected {
        const std::type_info* Type;
        std::function<TDialogResult(TDialog&)> Act;
    };
    std::deque<TExpected> Expected;
    std::vector<std::string> Unexpected;

    TAnswer NextAnswer(const std::string& text);
    std::optional<std::string> NextFile(const std::string& filter, const std::string& defaultExt);
};

} // namespace korvald::test
