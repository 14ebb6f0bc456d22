#pragma once

#include "base/file_result.h"
#include "base/progress.h"
#include "base/question_port.h"

#include <functional>
#include <string>

namespace korvald {

// The window that runs one long file operation (saving, loading, generating) to its end while
// it shows the progress; a failure is reported through the port.
class TFileOpDialog : public TDialog {
public:
    using TOperation = std::function<TFileResult(const TProgress&)>;

    TFileOpDialog(TQuestionPort& port, std::string caption, TOperation operation)
        : Caption(std::move(caption)), Port(port), Operation(std::move(operation)) {}

    void Activate() override;

    std::string Caption; // Windows-1251
    // Where the window wants the progress; set before it comes up.
    TProgress Progress;
    TFileResult Result;

private:
    TQuestionPort& Port;
    TOperation Operation;
};

// Captions of the three operations, with the path as the file system spells it (UTF-8).
std::string SaveCaption(const std::string& path);
std::string LoadCaption(const std::string& path);
std::string GenerateCaption();

} // namespace korvald
