/*
 * Converts texts between the store's Windows-1251 and Qt strings, through UTF-8 except for
 * all-ASCII text, which Latin-1 reads unchanged; each ShowText overload compares a widget's text
 * in Windows-1251 with the field and rewrites the widget only when they differ.
 */
#include "base/qt/qt_text.h"

#include "base/cp1251.h"
#include "base/typed_texts.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace korvald {

QString ToQt(const std::string& cp1251) {
    // Most labels are plain ASCII, and a repaint converts every one of them.
    if (std::all_of(cp1251.begin(), cp1251.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(cp1251.data(), static_cast<qsizetype>(cp1251.size()));
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

std::string FromQt(const QString& text) {
    return Utf8ToCp1251(text.toStdString());
}

QStringList QtList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << ToQt(text);
    return list;
}

// Hands over the UTF-8 bytes unconverted, so that TTypedTexts::Take itself finds any character
// Windows-1251 lacks.
void TakeText(TTypedTexts& typed, std::string& field, const QString& text) {
    typed.Take(field, text.toStdString());
}

void ShowText(QLineEdit* edit, const std::string& cp1251) {
    if (FromQt(edit->text()) != cp1251)
        edit->setText(ToQt(cp1251));
}

void ShowText(QPlainTextEdit* edit, const std::string& cp1251) {
    if (FromQt(edit->toPlainText()) != cp1251)
        edit->setPlainText(ToQt(cp1251));
}

} // namespace korvald
