/*
 * Implements the question port with Qt message boxes and file dialogs parented to Parent. Port
 * texts arrive as Windows-1251 and pass through ToQt, while file paths travel as UTF-8 both ways.
 * The program's own dialogs go to a window function looked up by the dialog's dynamic type.
 */
#include "model/qt/qt_question_port.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace korvald {
namespace {

// Any result other than Yes or No, including a closed box, counts as Cancel.
TAnswer Ask(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons) {
    switch (QMessageBox::question(parent, QStringLiteral("Подтверждение"), ToQt(text), buttons)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default:
        return TAnswer::Cancel;
    }
}

// A cancelled file dialog yields an empty path, which becomes nullopt.
std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace

// Turns "Description|patterns" pairs into Qt's "Description (patterns)" joined by ";;", listing
// each pattern in lower and upper case: "Model|*.MDL" becomes "Model (*.mdl *.MDL)". A pattern
// without letters, such as "*.*", is listed once, and a trailing description with no patterns is
// dropped.
QString QtFileFilter(const std::string& filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            patterns << pattern.toLower();
            if (pattern.toUpper() != pattern.toLower())
                patterns << pattern.toUpper();
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void TQtQuestionPort::ShowError(const std::string& text) {
    QMessageBox::critical(Parent, QStringLiteral("Ошибка"), ToQt(text));
}

void TQtQuestionPort::ShowMessage(const std::string& text) {
    QMessageBox::information(Parent, QStringLiteral("Информация"), ToQt(text));
}

TAnswer TQtQuestionPort::AskYesNo(const std::string& text) {
    return Ask(Parent, text, QMessageBox::Yes | QMessageBox::No);
}

TAnswer TQtQuestionPort::AskYesNoCancel(const std::string& text) {
    return Ask(Parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// The default extension is not used here; only the filter reaches the dialog.
std::optional<std::string> TQtQuestionPort::AskOpenFile(const std::string& filter,
                                                        const std::string&) {
    return Chosen(QFileDialog::getOpenFileName(Parent, {}, {}, QtFileFilter(filter)));
}

std::optional<std::string> TQtQuestionPort::AskSaveFile(const std::string& filter,
                                                        const std::string& defaultExt,
                                                        const std::string& suggestedName) {
    // A dialog object instead of the static helper, so a default suffix can be set: a name typed
    // without an extension gets defaultExt appended.
    QFileDialog dialog(Parent, {}, QString::fromStdString(suggestedName), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ToQt(defaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Chosen(dialog.selectedFiles().front());
}

TDialogResult TQtQuestionPort::ShowDialog(TDialog& dialog) {
    // A dialog type with no registered window is reported and treated as cancelled.
    const auto window = Windows.find(typeid(dialog));
    if (window == Windows.end()) {
        ShowError("No window for " + std::string(typeid(dialog).name()));
        return TDialogResult::Cancel;
    }
    return window->second(dialog, Parent);
}

} // namespace korvald
