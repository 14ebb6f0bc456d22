#pragma once

#include "model/safe_file.h"

#include <QDialog>

#include <functional>
#include <string>

class QProgressBar;
class QPushButton;

namespace korvald {

class TQuestionPort;

// Window captions of the three operations; file names are paths as the file system spells
// them (UTF-8).
QString DefaultFileOpsCaption();
QString SaveCaption(const std::string& fileName);
QString LoadCaption(const std::string& fileName);
QString GenerateCaption();

// The small modal window that runs one long file operation (saving, loading, generating) to
// its end, showing its progress. It lives for the whole run.
class TFileOps : public QDialog {
    Q_OBJECT

public:
    using TOperation = std::function<TFileResult(const TProgress&)>;

    explicit TFileOps(TQuestionPort& port, QWidget* parent = nullptr);

    // Shows the window modally under the caption and, once it is up, runs the operation with
    // its progress on the bar; OK is disabled meanwhile. A failure is shown as an error box and
    // leaves OK disabled, the window closable. Returns the operation's result when the window
    // closes: after the user's OK, or at once in auto-close mode. An empty operation runs
    // nothing; an empty caption keeps the current one.
    TFileResult Run(const QString& caption, const TOperation& operation);

    // Closes the window as soon as the operation ends, for start-up loads and tests.
    void SetAutoClose(bool on) { AutoClose = on; }
    // Nothing closes the window while the operation runs.
    void reject() override;

    QProgressBar* const ProgressBar1;
    QPushButton* const BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TQuestionPort& Port;
    bool AutoClose = false;
    bool Busy = false;
    TFileResult Result;

    void FormActivate(const TOperation& operation);
    TProgress BarProgress();
};

} // namespace korvald
