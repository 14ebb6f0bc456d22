#pragma once

#include <QString>

#include <string>

namespace korvald {

// Windows-1251 store texts to widget texts and back.
QString ToQt(const std::string& cp1251);
std::string FromQt(const QString& text);

} // namespace korvald
