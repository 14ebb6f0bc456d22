#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace korvald {

class TTypedTexts;

// Windows-1251 store texts to widget texts and back.
QString ToQt(const std::string& cp1251);
std::string FromQt(const QString& text);

// Windows-1251 list items to widget texts.
QStringList QtList(const std::vector<std::string>& texts);

// What the user typed into a widget, handed to a field of a dialog's logic, which refuses a
// character Windows-1251 cannot hold (TTypedTexts::Take).
void TakeText(TTypedTexts& typed, std::string& field, const QString& text);
// A field of a dialog's logic shown again in its widget after a step. A widget whose text already
// stands for the field keeps it: what the user typed there stays as typed, a character that the
// logic refuses included, for the user to mend.
void ShowText(QLineEdit* edit, const std::string& cp1251);
void ShowText(QPlainTextEdit* edit, const std::string& cp1251);

} // namespace korvald
