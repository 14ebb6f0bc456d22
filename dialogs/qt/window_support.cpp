/*
 * Turns model text lists into Qt lists through ToQt and maps how a modal window ended to a result:
 * Accepted is Ok, anything else is Cancel.
 */
#include "dialogs/qt/window_support.h"

#include "model/qt/qt_text.h"

#include <QDialog>

namespace korvald {

QStringList QtList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << ToQt(text);
    return list;
}

TDialogResult RunModal(QDialog& window) {
    return window.exec() == QDialog::Accepted ? TDialogResult::Ok : TDialogResult::Cancel;
}

} // namespace korvald
