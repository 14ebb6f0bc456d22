#include "shell/commands.h"

#include "base/cp1251.h"
#include "model/document.h"

namespace korvald {
namespace {

// The windows that exist at most once keep the commands that open them off while they do.
void OpenWindows(const TSession& session, TCommandSet& enabled) {
    enabled.set(static_cast<std::size_t>(TCommand::Variables), !session.VariablesOpen);
    enabled.set(static_cast<std::size_t>(TCommand::Hierarchy), !session.TreeOpen);
    enabled.set(static_cast<std::size_t>(TCommand::Search), session.SearchWindows == 0);
}

} // namespace

TCommandSet EnabledCommands(const TDocument& document) {
    const TSession& session = document.Session();
    const TModel& model = document.Model();
    const bool level = session.Active == TActiveWindow::Level;
    const bool tree = session.Active == TActiveWindow::Tree;
    const bool sublevel = level && session.CurLevel >= FirstSublevel;
    const bool selected =
        level && model.IsNode(session.SelNode) && model[session.SelNode].Level == session.CurLevel;
    // A node clicked in the level tree is selected for its properties wherever it lies.
    const bool picked = tree && model.IsNode(session.SelNode);
    // The list items act on a node that is still there: a line can outlive its node.
    const bool listed = model.IsNode(session.ListNode);

    TCommandSet enabled;
    enabled.set();
    const auto set = [&](TCommand command, bool on) {
        enabled.set(static_cast<std::size_t>(command), on);
    };
    // A picture of the whole active level: printed, or exported as vector graphics.
    set(TCommand::Print, level);
    set(TCommand::ExportSvg, level);
    set(TCommand::ExportPdf, level);
    set(TCommand::Undo, document.CanUndo());
    set(TCommand::Redo, document.CanRedo());
    set(TCommand::NodeMenu, session.LevelMenus);
    set(TCommand::LevelMenu, session.LevelMenus);
    set(TCommand::UpLevel, sublevel);
    set(TCommand::LevelParams, sublevel && !session.LevelParamsOpen);
    set(TCommand::Properties, selected || picked);
    const std::size_t chosen = level ? SelectedNodes(session, model, session.CurLevel).size() : 0;
    const bool several = chosen > 1;
    set(TCommand::CopyNode, selected || several);
    set(TCommand::PasteNode,
        session.CopyFilled || session.FragmentCopied || session.ForeignFragment);
    set(TCommand::ListParams, listed);
    set(TCommand::ListGoThere, listed);
    set(TCommand::ListCopy, listed);
    set(TCommand::RootLevel, session.ModelOpen);
    set(TCommand::FitLevel, level);
    set(TCommand::FitSelection, selected || chosen > 0);
    set(TCommand::SelectAll, level);
    set(TCommand::DeleteSelection, chosen > 0);
    set(TCommand::CutSelection, several || selected);
    OpenWindows(session, enabled);
    return enabled;
}

TCommandSet CheckedCommands(const TDocument& document) {
    const TSettings& settings = document.Settings();
    TCommandSet checked;
    checked.set(static_cast<std::size_t>(TCommand::ElasticArrows),
                settings.ElasticLinks != FlagOff);
    checked.set(static_cast<std::size_t>(TCommand::ShowNames), settings.ShowNames != FlagOff);
    checked.set(static_cast<std::size_t>(TCommand::Problems), document.Session().ProblemsShown);
    return checked;
}

std::string CommandCaption(const TDocument& document, TCommand command) {
    const char* own = CommandInfo(command).Caption;
    std::string caption = own ? own : "";
    const std::string step = command == TCommand::Undo   ? document.UndoName()
                             : command == TCommand::Redo ? document.RedoName()
                                                         : std::string();
    if (step.empty())
        return caption;
    caption += ": ";
    for (const char c : Cp1251ToUtf8(step)) {
        // A step's name has no access letter.
        if (c == '&')
            caption += '&';
        caption += c;
    }
    return caption;
}

} // namespace korvald
