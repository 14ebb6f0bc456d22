#pragma once

#include "base/qt/qt_text.h"
#include "base/qt/user_config.h"
#include "base/question_port.h"

#include <QString>

#include <functional>
#include <typeindex>
#include <unordered_map>

class QDialog;
class QWidget;

namespace korvald {

// Shows a dialog's window modally, for a window registered with the port, its labels and buttons
// with access letters; how it was closed.
TDialogResult RunModal(QDialog& window);

// Shows the window of a dialog's logic modally over the parent: a window made over the logic.
template <typename TWindow, typename TLogic>
TDialogResult ShowModal(TLogic& dialog, QWidget* parent) {
    TWindow window(dialog, parent);
    return RunModal(window);
}

// Turns "Description|*.EXT" into a file dialog filter that matches either letter case.
QString QtFileFilter(const std::string& filter);

// The question port on Qt message boxes, file dialogs and the windows of the dialogs, which
// each front end registers by the type of the dialog's logic. Each file dialog opens in the
// folder last used for its kind of file (its default extension), kept in the user's
// configuration; a save dialog asks before replacing a file, except the one it proposed, which
// is the file the user is working on. When the last modal window closes, the parent's window
// gets the keyboard focus back.
class TQtQuestionPort : public TQuestionPort {
public:
    template <typename TLogic>
    using TWindow = std::function<TDialogResult(TLogic& dialog, QWidget* parent)>;

    explicit TQtQuestionPort(QWidget* parent, const std::string& configDir = {})
        : Parent(parent), Config(configDir) {}

    void SetParent(QWidget* parent) { Parent = parent; }

    template <typename TLogic> void Register(TWindow<TLogic> window) {
        Windows[typeid(TLogic)] = [window = std::move(window)](TDialog& dialog, QWidget* parent) {
            return window(static_cast<TLogic&>(dialog), parent);
        };
    }

    // The window of a dialog's logic is a TWindow made over it.
    template <typename TLogic, typename TWindow> void Register() {
        Register<TLogic>(ShowModal<TWindow, TLogic>);
    }

    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    TAnswer AskYesNo(const std::string& text) override;
    TAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filter,
                                           const std::string& defaultExt) override;
    std::optional<std::string> AskSaveFile(const std::string& filter, const std::string& defaultExt,
                                           const std::string& suggestedName) override;
    // A dialog whose window was never registered is a fault of the program: it is reported and
    // answered Cancel.
    TDialogResult ShowDialog(TDialog& dialog) override;

    // The folder a file dialog for files with that default extension opens in.
    QString LastFolder(const std::string& defaultExt) const;

private:
    QWidget* Parent;
    TUserConfig Config;

    void Remember(const std::string& defaultExt, const QString& chosen);
    std::unordered_map<std::type_index, std::function<TDialogResult(TDialog&, QWidget*)>> Windows;
};

} // namespace korvald
