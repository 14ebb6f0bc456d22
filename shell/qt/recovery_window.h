#pragma once

#include "shell/recovery_dialog.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace korvald {

// "Восстановление моделей": the list of the copies left by programs that are gone, and the
// three buttons, which hand their work to the dialog.
class TRecoveryf : public QDialog {
    Q_OBJECT

public:
    explicit TRecoveryf(TRecoveryDialog& dialog, QWidget* parent = nullptr);

    QTreeWidget* const List;
    QPushButton* const RestoreButton;
    QPushButton* const DeleteButton;
    QPushButton* const LaterButton;

private:
    TRecoveryDialog& Dialog;

    void ShowRows();
    void RowChosen();
    void RestoreClick();
    void DeleteClick();
};

} // namespace korvald
