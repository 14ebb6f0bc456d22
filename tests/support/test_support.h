#pragma once

#include "model/edit.h"
#include "model/store.h"
#include "support/scripted_port.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace korvald::test {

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

// UTF-8 source text to the model's Windows-1251.
std::string W(const std::string& utf8);

// Makes a node through the model's own routine; a refusal fails the test.
int PlaceNode(TModel& model, const TNewNode& node, int startNumber = 0);

// Fails the test with every problem of a scripted port.
void ExpectScripted(const TScriptedPort& port);

} // namespace korvald::test

namespace korvald {

// A model is far too large to print byte by byte when an expectation on it fails.
void PrintTo(const TModel& model, std::ostream* out);

} // namespace korvald
