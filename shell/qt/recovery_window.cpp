/*
 * Shows the recovery rows of a TRecoveryDialog in a flat tree and sends the three buttons' work to
 * that dialog. The dialog holds the rows and makes every decision. The window only mirrors
 * Dialog.Rows(), passes the current row's index to CanRestore, Restore and Delete, and rebuilds
 * the list after a successful delete. It closes according to the dialog's state: accept once
 * Dialog.Chosen is set, reject when Dialog.Offers runs empty or when "Позже" is pressed.
 */
#include "shell/qt/recovery_window.h"

#include "base/qt/qt_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvald {

TRecoveryf::TRecoveryf(TRecoveryDialog& dialog, QWidget* parent)
    : QDialog(parent), List(new QTreeWidget(this)),
      RestoreButton(new QPushButton(QStringLiteral("Восстановить"), this)),
      DeleteButton(new QPushButton(QStringLiteral("Удалить"), this)),
      LaterButton(new QPushButton(QStringLiteral("Позже"), this)), Dialog(dialog) {
    setWindowTitle(QStringLiteral("Восстановление моделей"));
    List->setObjectName(QStringLiteral("RecoveryList"));
    List->setRootIsDecorated(false);
    List->setHeaderLabels({QStringLiteral("Модель"), QStringLiteral("Файл"),
                           QStringLiteral("Копия от"), QStringLiteral("Узлов"),
                           QStringLiteral("Отличия от файла"), QStringLiteral("Файл от")});
    List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {RestoreButton, DeleteButton, LaterButton})
        buttons->addWidget(button);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(new QLabel(QStringLiteral("Модели, изменения которых не были сохранены:")));
    rows->addWidget(List, 1);
    rows->addLayout(buttons);
    resize(820, 280);

    RestoreButton->setDefault(true);
    connect(List, &QTreeWidget::currentItemChanged, this, &TRecoveryf::RowChosen);
    connect(RestoreButton, &QPushButton::clicked, this, &TRecoveryf::RestoreClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TRecoveryf::DeleteClick);
    connect(LaterButton, &QPushButton::clicked, this, &QDialog::reject);
    // This runs after RowChosen is connected, so the buttons' enabled state matches the first list
    // from the start.
    ShowRows();
}

void TRecoveryf::ShowRows() {
    List->clear();
    for (const TRecoveryDialog::TRow& row : Dialog.Rows())
        new QTreeWidgetItem(List, {ToQt(row.Name), ToQt(row.File), ToQt(row.CopyTime),
                                   ToQt(row.Nodes), ToQt(row.Changes), ToQt(row.FileTime)});
    // The first row is made current so that Restore, the default button, has a row to act on at
    // once.
    if (List->topLevelItemCount() > 0)
        List->setCurrentItem(List->topLevelItem(0));
    // On an empty list the current item stays null and no change signal comes, so the buttons are
    // set here directly.
    RowChosen();
}

void TRecoveryf::RowChosen() {
    // Row indices match Dialog.Rows() because ShowRows adds the items in that order; with no
    // current item this is -1, which turns Delete off.
    const int row = List->indexOfTopLevelItem(List->currentItem());
    RestoreButton->setEnabled(Dialog.CanRestore(row));
    DeleteButton->setEnabled(row >= 0);
}

void TRecoveryf::RestoreClick() {
    Dialog.Restore(List->indexOfTopLevelItem(List->currentItem()));
    // If Restore leaves Chosen unset, the window stays open on the same list.
    if (Dialog.Chosen)
        accept();
}

void TRecoveryf::DeleteClick() {
    // A refused delete leaves the list as it is.
    if (!Dialog.Delete(List->indexOfTopLevelItem(List->currentItem())))
        return;
    // With nothing left to offer, the window closes; otherwise the list is rebuilt because the
    // rows' indices have shifted.
    if (Dialog.Offers.empty())
        reject();
    else
        ShowRows();
}

} // namespace korvald
