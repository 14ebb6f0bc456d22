#pragma once

#include "dialogs/accounts.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace korvald {

// The chart of accounts, "План счетов": a read-only text box of the SND nodes and OK.
class Tsendinf : public QDialog {
    Q_OBJECT

public:
    explicit Tsendinf(TAccountsDialog& dialog, QWidget* parent = nullptr);

    QPlainTextEdit* const Memo1;
    QPushButton* const BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TAccountsDialog& Dialog;
};

} // namespace korvald
