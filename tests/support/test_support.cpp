/*
 * Helpers shared by the tests: scratch folders, whole-file byte reads and writes, UTF-8 to
 * Windows-1251 text, node placement that fails the test on refusal, reporting a scripted port's
 * problems, and a short printout of a model for gtest.
 */
#include "support/test_support.h"

#include "base/cp1251.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace korvald::test {

TTempDir::TTempDir() {
    std::random_device seed;
    // Two random draws in the name make a clash between runs unlikely.
    Dir = std::filesystem::temp_directory_path() /
          ("korvald-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(Dir);
}

TTempDir::~TTempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
}

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps the CRLF line ends that the settings file tests compare.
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

int PlaceNode(TModel& model, const TNewNode& node, int startNumber) {
    TEdit edit(model);
    const TMadeNode made = MakeNode(edit, startNumber, node);
    EXPECT_EQ(made.Error, "");
    return made.Number;
}

void ExpectScripted(const TScriptedPort& port) {
    for (const std::string& problem : port.Problems())
        ADD_FAILURE() << problem;
}

} // namespace korvald::test

namespace korvald {

void PrintTo(const TModel& model, std::ostream* out) {
    *out << "model \"" << Cp1251ToUtf8(model.ModelName) << "\" of " << CountItems(model)
         << " nodes, TopNumber " << model.TopNumber << ", " << model.VarCount << " variables";
}

} // namespace korvald
