/*
 * Plays a test's script: each prompt takes the front of its queue, and each text shown or asked is
 * recorded after conversion from Windows-1251 to UTF-8. A prompt the script did not provide for is
 * still recorded, noted as unexpected, and answered with Cancel or nullopt. The code under test
 * then runs on, and the test reports the prompt later through Problems.
 */
#include "support/scripted_port.h"

#include "base/cp1251.h"

namespace korvald::test {

// Lists unexpected prompts first, then each expected window still queued, named by the
// implementation's type name.
std::vector<std::string> TScriptedPort::Problems() const {
    std::vector<std::string> problems = Unexpected;
    for (const TExpected& expected : Expected)
        problems.push_back(std::string("expected window never came: ") + expected.Type->name());
    return problems;
}

void TScriptedPort::ShowError(const std::string& text) {
    Errors.push_back(Cp1251ToUtf8(text));
}

void TScriptedPort::ShowMessage(const std::string& text) {
    Messages.push_back(Cp1251ToUtf8(text));
}

// Both yes-no questions draw from this one queue, so answers are scripted in asking order whatever
// the kind of question.
TAnswer TScriptedPort::NextAnswer(const std::string& text) {
    Questions.push_back(Cp1251ToUtf8(text));
    if (Answers.empty()) {
        Unexpected.push_back("unexpected question: " + Questions.back());
        return TAnswer::Cancel;
    }
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

TAnswer TScriptedPort::AskYesNo(const std::string& text) {
    return NextAnswer(text);
}

TAnswer TScriptedPort::AskYesNoCancel(const std::string& text) {
    return NextAnswer(text);
}

std::optional<std::string> TScriptedPort::NextFile(const std::string& filter,
                                                   const std::string& defaultExt) {
    FileDialogs.push_back(Cp1251ToUtf8(filter) + " / " + Cp1251ToUtf8(defaultExt));
    if (Files.empty()) {
        Unexpected.push_back("unexpected file dialog: " + FileDialogs.back());
        return std::nullopt;
    }
    auto file = Files.front();
    Files.pop_front();
    return file;
}

std::optional<std::string> TScriptedPort::AskOpenFile(const std::string& filter,
                                                      const std::string& defaultExt) {
    // An empty name keeps ProposedNames at one entry per file dialog, in step with FileDialogs.
    ProposedNames.emplace_back();
    return NextFile(filter, defaultExt);
}

std::optional<std::string> TScriptedPort::AskSaveFile(const std::string& filter,
                                                      const std::string& defaultExt,
                                                      const std::string& suggestedName) {
    ProposedNames.push_back(suggestedName);
    return NextFile(filter, defaultExt);
}

TDialogResult TScriptedPort::ShowDialog(TDialog& dialog) {
    // A mismatch leaves the expected entry queued, so it is also reported as a window that never
    // came.
    if (Expected.empty() || *Expected.front().Type != typeid(dialog)) {
        Unexpected.push_back(std::string("unexpected window: ") + typeid(dialog).name());
        return TDialogResult::Cancel;
    }
    // The entry is moved out before pop_front, which would destroy it.
    const TExpected expected = std::move(Expected.front());
    Expected.pop_front();
    dialog.Activate();
    return expected.Act(dialog);
}

} // namespace korvald::test
