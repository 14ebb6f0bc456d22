#pragma once

#include "base/question_port.h"
#include "generator/check_dialog.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace korvald {

// The window of the check report: each time it comes up it checks again and lists the
// messages one per line (none when the graph is sound).
class Tcheckf : public QDialog {
    Q_OBJECT

public:
    explicit Tcheckf(TCheckDialog& dialog, QWidget* parent = nullptr);

    QGroupBox* const GroupBox1;
    QPlainTextEdit* const Memo1;
    QPushButton* const BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TCheckDialog& Dialog;
};

} // namespace korvald
