#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace korvald {

// Windows-1251 store texts to widget texts and back.
QString ToQt(const std::string& cp1251);
std::string FromQt(const QString& text);

// Windows-1251 list items to widget texts.
QStringList QtList(const std::vector<std::string>& texts);

} // namespace korvald
