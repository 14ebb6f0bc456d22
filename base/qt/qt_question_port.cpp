/*
 * Shows errors, notices, yes/no questions, file dialogs and registered dialog windows through Qt.
 * Each public call holds a TFocusReturn for its duration, so the parent window is activated again
 * once the modal window closes. The file dialogs start in, and then record, the last folder used
 * for each default extension, under a key in Config.
 */
#include "base/qt/qt_question_port.h"

#include "base/qt/access_letters.h"
#include "base/qt/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace korvald {
namespace {

// Whichever window the system activates when a modal window closes, the user goes on in the
// window the question came from: its shortcuts work at once.
class TFocusReturn {
public:
    explicit TFocusReturn(QWidget* parent) : Parent(parent) {}
    ~TFocusReturn() {
        // This is skipped while another modal window is still open, so a question asked from
        // inside a dialog leaves that dialog active.
        if (Parent && !QApplication::activeModalWidget())
            Parent->window()->activateWindow();
    }
    TFocusReturn(const TFocusReturn&) = delete;
    TFocusReturn& operator=(const TFocusReturn&) = delete;

private:
    QWidget* Parent;
};

QString FolderKey(const std::string& defaultExt) {
    // "ABC" and "abc" share one key.
    return QStringLiteral("Folders/") + ToQt(defaultExt).toLower();
}

bool SameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so two missing names never count
    // as the same file.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

TAnswer Ask(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons) {
    switch (QMessageBox::question(parent, QStringLiteral("Подтверждение"), ToQt(text), buttons)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    // Any other outcome, including closing the box, counts as Cancel.
    default:
        return TAnswer::Cancel;
    }
}

} // namespace

TDialogResult RunModal(QDialog& window) {
    AddAccessLetters(&window);
    FitOnScreen(&window);
    return window.exec() == QDialog::Accepted ? TDialogResult::Ok : TDialogResult::Cancel;
}

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    // The filter alternates description and patterns: "Models|*.mdl" gives "Models (*.mdl *.MDL)".
    // A trailing description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            patterns << pattern.toLower();
            // A pattern with no letters, such as "*", is listed only once.
            if (pattern.toUpper() != pattern.toLower())
                patterns << pattern.toUpper();
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void TQtQuestionPort::ShowError(const std::string& text) {
    const TFocusReturn focus(Parent);
    QMessageBox::critical(Parent, QStringLiteral("Ошибка"), ToQt(text));
}

void TQtQuestionPort::ShowMessage(const std::string& text) {
    const TFocusReturn focus(Parent);
    QMessageBox::information(Parent, QStringLiteral("Информация"), ToQt(text));
}

TAnswer TQtQuestionPort::AskYesNo(const std::string& text) {
    const TFocusReturn focus(Parent);
    return Ask(Parent, text, QMessageBox::Yes | QMessageBox::No);
}

TAnswer TQtQuestionPort::AskYesNoCancel(const std::string& text) {
    const TFocusReturn focus(Parent);
    return Ask(Parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

QString TQtQuestionPort::LastFolder(const std::string& defaultExt) const {
    const QString folder = Config.Value(FolderKey(defaultExt)).toString();
    // A remembered folder that no longer exists gives an empty start, leaving the choice to the
    // dialog.
    return QFileInfo(folder).isDir() ? folder : QString();
}

void TQtQuestionPort::Remember(const std::string& defaultExt, const QString& chosen) {
    Config.SetValue(FolderKey(defaultExt), QFileInfo(chosen).absolutePath());
}

std::optional<std::string> TQtQuestionPort::AskOpenFile(const std::string& filter,
                                                        const std::string& defaultExt) {
    const TFocusReturn focus(Parent);
    const QString chosen =
        QFileDialog::getOpenFileName(Parent, {}, LastFolder(defaultExt), QtFileFilter(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    Remember(defaultExt, chosen);
    return chosen.toStdString();
}

std::optional<std::string> TQtQuestionPort::AskSaveFile(const std::string& filter,
                                                        const std::string& defaultExt,
                                                        const std::string& suggestedName) {
    const TFocusReturn focus(Parent);
    const QString proposed = QString::fromStdString(suggestedName);
    // A suggested name opens the dialog on that file; otherwise it opens on the last folder.
    QString start = proposed.isEmpty() ? LastFolder(defaultExt) : proposed;
    for (;;) {
        QFileDialog dialog(Parent, {}, start, QtFileFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(ToQt(defaultExt));
        // The dialog would ask about the proposed file too; the question is asked below.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().front();
        // The folder is remembered even if the replacement is declined below.
        Remember(defaultExt, chosen);
        // Saving back to the proposed file needs no question. Comparing canonical paths makes two
        // spellings of the same path match.
        if (!QFileInfo::exists(chosen) || SameFile(chosen, proposed))
            return chosen.toStdString();
        // The text is looked up in QFileDialog's translation context.
        const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(chosen).fileName());
        // No is the default button, so pressing Enter does not replace the file.
        if (QMessageBox::warning(Parent, dialog.windowTitle(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes)
            return chosen.toStdString();
        // After a No, the dialog reopens on the chosen file, so the user can pick another name.
        start = chosen;
    }
}

TDialogResult TQtQuestionPort::ShowDialog(TDialog& dialog) {
    const TFocusReturn focus(Parent);
    // Windows is keyed by typeid(dialog). A type with no window registered is reported by its
    // implementation-defined type name and ends as Cancel.
    const auto window = Windows.find(typeid(dialog));
    if (window == Windows.end()) {
        ShowError("No window for " + std::string(typeid(dialog).name()));
        return TDialogResult::Cancel;
    }
    return window->second(dialog, Parent);
}

} // namespace korvald
