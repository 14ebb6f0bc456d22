#pragma once

#include "modelfile/file_op_dialog.h"

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;
class QPushButton;

namespace korvald {

// The small modal window that runs one long file operation to its end, showing its progress.
// OK is disabled while the operation runs; nothing closes the window meanwhile.
class TFileOps : public QDialog {
    Q_OBJECT

public:
    explicit TFileOps(TFileOpDialog& dialog, QWidget* parent = nullptr);

    void reject() override;

    QProgressBar* const ProgressBar1;
    QPushButton* const BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TFileOpDialog& Dialog;
    bool Started = false;
    bool Busy = false;
    int Position = 0;
    QElapsedTimer SinceShown;

    void FormActivate();
    void ShowPosition(int position);
};

} // namespace korvald
