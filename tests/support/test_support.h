#pragma once

#include "model/question_port.h"
#include "model/store.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace korvald::test {

// Answers questions from a script and records every text it was shown (converted to UTF-8,
// so tests compare readable strings). An unexpected question fails the test.
class TScriptedPort : public TQuestionPort {
public:
    std::deque<TAnswer> Answers;
    std::deque<std::optional<std::string>> Files;
    std::vector<std::string> Errors;
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;

    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    TAnswer AskYesNo(const std::string& text) override;
    TAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filter,
                                           const std::string& defaultExt) override;
    std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                           const std::string& suggestedName) override;

private:
    TAnswer NextAnswer(const std::string& text);
    std::optional<std::string> NextFile();
};

// A fresh folder under the system's temporary folder, removed with the object.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return Dir; }
    std::string File(const std::string& name) const { return (Dir / name).string(); }

private:
    std::filesystem::path Dir;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// UTF-8 source text to the store's Windows-1251.
std::string W(const std::string& utf8);

// Makes a node through the store's own routine; a refusal fails the test.
int PlaceNode(TModelStore& store, const TNewNode& node);

// A store as the start-up and a New command leave it, without reading any settings file.
TModelStore NewStore(int startNumber = 0);

} // namespace korvald::test
