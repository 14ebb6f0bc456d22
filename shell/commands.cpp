#include "shell/commands.h"

#include "model/document.h"

namespace korvald {
namespace {

// The windows that exist at most once keep the commands that open them off while they do.
void OpenWindows(const TSession& session, TCommandSet& enabled) {
    enabled.set(static_cast<std::size_t>(TCommand::Variables), !session.VariablesOpen);
}

} // namespace

TCommandSet EnabledCommands(const TDocument& document) {
    const TSession& session = document.Session();
    const TModel& model = document.Model();
    const bool level = session.Active == TActiveWindow::Level;
    const bool sublevel = level && session.CurLevel >= FirstSublevel;
    const bool selected =
        level && model.IsNode(session.SelNode) && model[session.SelNode].Level == session.CurLevel;

    TCommandSet enabled;
    enabled.set();
    const auto set = [&](TCommand command, bool on) {
        enabled.set(static_cast<std::size_t>(command), on);
    };
    set(TCommand::Print, false);
    set(TCommand::Undo, document.CanUndo());
    set(TCommand::Redo, document.CanRedo());
    set(TCommand::NodeMenu, level);
    set(TCommand::LevelMenu, level);
    set(TCommand::UpLevel, sublevel);
    set(TCommand::LevelParams, sublevel);
    set(TCommand::Properties, selected);
    set(TCommand::CopyNode, selected);
    set(TCommand::PasteNode, false);
    set(TCommand::RootLevel, session.ModelOpen);
    OpenWindows(session, enabled);
    return enabled;
}

} // namespace korvald
