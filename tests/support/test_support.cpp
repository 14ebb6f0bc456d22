#include "support/test_support.h"

#include "model/cp1251.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace korvald::test {

void TScriptedPort::ShowError(const std::string& text) {
    Errors.push_back(Cp1251ToUtf8(text));
}

void TScriptedPort::ShowMessage(const std::string& text) {
    Messages.push_back(Cp1251ToUtf8(text));
}

TAnswer TScriptedPort::NextAnswer(const std::string& text) {
    Questions.push_back(Cp1251ToUtf8(text));
    if (Answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << Questions.back();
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

std::optional<std::string> TScriptedPort::NextFile() {
    if (Files.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    auto file = Files.front();
    Files.pop_front();
    return file;
}

std::optional<std::string> TScriptedPort::AskOpenFile(const std::string&, const std::string&) {
    return NextFile();
}

std::optional<std::string> TScriptedPort::AskSaveFile(const std::string&, const std::string&,
                                                      const std::string&) {
    return NextFile();
}

TTempDir::TTempDir() {
    std::random_device seed;
    Dir = std::filesystem::temp_directory_path() /
          ("korvald-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(Dir);
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string W(const std::string& utf8) {
    return Utf8ToCp1251(utf8);
}

int PlaceNode(TModelStore& store, const TNewNode& node) {
    const TMadeNode made = MakeNode(store, node);
    EXPECT_EQ(made.Error, "");
    return made.Number;
}

TModelStore NewStore(int startNumber) {
    TModelStore store;
    InitSlots(store);
    store.StartNumber = startNumber;
    ResetModel(store);
    return store;
}

} // namespace korvald::test
