#pragma once

#include "shell/about_dialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvald {

// The About box: made when it is opened and destroyed when it is closed. Its logic holds nothing;
// it is made over it as every modal window is.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(TAboutDialog& dialog, QWidget* parent = nullptr);

    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const VersionLabel;
    QPushButton* const OKButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace korvald
