#pragma once

#include "shell/about_dialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvald {

// The About box: made when it is opened and destroyed when it is closed.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const VersionLabel;
    QPushButton* const OKButton;

protected:
    void showEvent(QShowEvent* event) override;
};

TDialogResult ShowAboutWindow(TAboutDialog& dialog, QWidget* parent);

} // namespace korvald
