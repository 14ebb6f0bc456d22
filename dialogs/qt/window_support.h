#pragma once

#include "model/question_port.h"

#include <QStringList>

#include <string>
#include <vector>

class QDialog;

namespace korvald {

// Windows-1251 list items to widget texts.
QStringList QtList(const std::vector<std::string>& texts);

// Shows a window modally; how it was closed.
TDialogResult RunModal(QDialog& window);

} // namespace korvald
