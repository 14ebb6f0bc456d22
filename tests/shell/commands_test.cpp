/*
 * Checks the shell's command tables. EnabledCommands and CheckedCommands report which commands are
 * enabled and which are checked, derived from the TDocument's model, session, settings and undo
 * state. CommandCaption builds menu captions, including those of the undo and redo steps. The
 * static tables (MenuInfo, CommandInfo, ToolbarCommands, PanelCommands) must name every control
 * once. The first test walks one document through windows, levels, selections and an undo, and
 * checks the commands after each change of session.
 */
#include "shell/commands.h"

#include "model/document.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace korvald {
namespace {

TEST(Commands, FollowTheActiveWindowTheLevelAndTheSelection) {
    TDocument document;
    // Right after Replace no level window is active, so the node and level menus are off, and so
    // are printing and export; only file commands such as NewFile are on.
    document.Replace(NewModel(0));
    const auto enabled = [&](TCommand command) { return Has(EnabledCommands(document), command); };
    EXPECT_FALSE(enabled(TCommand::NodeMenu));
    EXPECT_FALSE(enabled(TCommand::LevelMenu));
    EXPECT_TRUE(enabled(TCommand::NewFile));
    EXPECT_FALSE(enabled(TCommand::Print));
    EXPECT_FALSE(enabled(TCommand::ExportSvg));

    int owner = 0;
    int inner = 0;
    {
        auto action = document.Begin("nodes");
        // Both nodes are made in one step, so the single Undo below removes both: the owner on
        // plane 1 and the inner node on level 10.
        owner = MakeNode(action.Edit(), 0, {ItemKind::P, 40, 40, 1, 0, {}}).Number;
        inner = MakeNode(action.Edit(), 0, {ItemKind::Q, 40, 40, 10, 0, {}}).Number;
    }
    // Once a level window is active, the node and level menus turn on, together with every command
    // that makes a picture.
    document.ChangeSession(
        [](TSession& session) { ActivateWindow(session, TActiveWindow::Level); });
    EXPECT_TRUE(enabled(TCommand::NodeMenu));
    EXPECT_TRUE(enabled(TCommand::LevelMenu));
    // A level window makes a picture to print or export.
    for (const TCommand picture : {TCommand::Print, TCommand::ExportSvg, TCommand::ExportPdf})
        EXPECT_TRUE(enabled(picture));
    // Plane 1 has no level above it and no level parameters, so UpLevel and LevelParams stay off.
    // Properties waits for a selected node.
    EXPECT_FALSE(enabled(TCommand::UpLevel));
    EXPECT_FALSE(enabled(TCommand::LevelParams));
    EXPECT_FALSE(enabled(TCommand::Properties));

    document.ChangeSession([&](TSession& session) { session.SelNode = owner; });
    EXPECT_TRUE(enabled(TCommand::Properties));
    EXPECT_TRUE(enabled(TCommand::CopyNode));
    // Copying is enabled by the selection, but pasting stays off because nothing has been copied
    // yet.
    EXPECT_FALSE(enabled(TCommand::PasteNode));

    // On the sublevel the selection of plane 1 is not this level's.
    document.ChangeSession([&](TSession& session) {
        // On level 10 with an owner, UpLevel and LevelParams turn on. SelNode still holds the
        // owner, which is not on this level, so Properties turns off.
        session.CurLevel = 10;
        session.CurParent = owner;
    });
    EXPECT_TRUE(enabled(TCommand::UpLevel));
    EXPECT_TRUE(enabled(TCommand::LevelParams));
    EXPECT_FALSE(enabled(TCommand::Properties));
    document.ChangeSession([&](TSession& session) { session.SelNode = inner; });
    EXPECT_TRUE(enabled(TCommand::Properties));

    // The "nodes" step is the only undo step, so one Undo empties the undo list and fills the redo
    // list.
    EXPECT_TRUE(enabled(TCommand::Undo));
    EXPECT_FALSE(enabled(TCommand::Redo));
    document.Undo();
    EXPECT_FALSE(enabled(TCommand::Undo));
    EXPECT_TRUE(enabled(TCommand::Redo));
    // SelNode still names the inner node, but that node no longer exists, so Properties goes off.
    EXPECT_FALSE(enabled(TCommand::Properties)) << "the selected node is gone";

    // A search window leaves the menus as they were; the last level window's close turns
    // them off.
    document.ChangeSession(
        [](TSession& session) { ActivateWindow(session, TActiveWindow::Search); });
    // The search window keeps the menus of the last level window, yet level-only moves such as
    // UpLevel are off.
    EXPECT_TRUE(enabled(TCommand::NodeMenu));
    EXPECT_TRUE(enabled(TCommand::LevelMenu));
    EXPECT_FALSE(enabled(TCommand::UpLevel));
    document.ChangeSession([](TSession& session) { ActivateWindow(session, TActiveWindow::None); });
    EXPECT_FALSE(enabled(TCommand::LevelMenu));
    EXPECT_FALSE(enabled(TCommand::UpLevel));
}

// A document that has had no Replace has no level state. RootLevel is on only after
// ResetLevelState, while Exit is always available.
TEST(Commands, TheRootListWaitsForAModel) {
    TDocument document;
    EXPECT_FALSE(Has(EnabledCommands(document), TCommand::RootLevel));
    EXPECT_TRUE(Has(EnabledCommands(document), TCommand::Exit));
    document.ChangeSession([](TSession& session) { ResetLevelState(session); });
    EXPECT_TRUE(Has(EnabledCommands(document), TCommand::RootLevel));
}

// Variables is off while VariablesOpen is set, so a second window cannot be opened. An active
// variables window turns the node menu off but keeps ModBeg.
TEST(Commands, TheVariablesWindowExistsOnce) {
    TDocument document;
    const auto enabled = [&] { return Has(EnabledCommands(document), TCommand::Variables); };
    EXPECT_TRUE(enabled());
    document.ChangeSession([](TSession& session) {
        session.VariablesOpen = true;
        ActivateWindow(session, TActiveWindow::Variables);
    });
    EXPECT_FALSE(enabled());
    EXPECT_FALSE(Has(EnabledCommands(document), TCommand::NodeMenu));
    EXPECT_TRUE(Has(EnabledCommands(document), TCommand::ModBeg));
    document.ChangeSession([](TSession& session) { session.VariablesOpen = false; });
    EXPECT_TRUE(enabled());
}

// The step "open" is still alive at the check, so Undo is off even though the finished "rename"
// step could be undone.
TEST(Commands, NothingIsUndoneWhileAStepIsOpen) {
    TDocument document;
    document.Replace(NewModel(0));
    {
        auto action = document.Begin("rename");
        action.Edit().Set(document.Model().ModelName, "x");
    }
    auto open = document.Begin("dialog");
    EXPECT_FALSE(Has(EnabledCommands(document), TCommand::Undo));
}

// ElasticArrows follows ElasticLinks, and ShowNames follows ShowNames; both switches are flipped
// to show that each reads only its own setting.
TEST(Commands, TheSwitchesAreCheckedFromTheSettings) {
    TDocument document;
    const auto checked = [&](TCommand command) { return Has(CheckedCommands(document), command); };
    document.ChangeSettings([](TSettings& settings) {
        settings.ElasticLinks = FlagOn;
        settings.ShowNames = FlagOff;
    });
    EXPECT_TRUE(checked(TCommand::ElasticArrows));
    EXPECT_FALSE(checked(TCommand::ShowNames));
    document.ChangeSettings([](TSettings& settings) {
        settings.ElasticLinks = FlagOff;
        settings.ShowNames = FlagOn;
    });
    EXPECT_FALSE(checked(TCommand::ElasticArrows));
    EXPECT_TRUE(checked(TCommand::ShowNames));
}

// The step name is given through test::W. Its "&" is doubled in the caption so that it shows as a
// character and never becomes a second access letter. With no step, the bare caption is shown.
TEST(Commands, UndoAndRedoNameTheirStepWithoutAnAccessLetter) {
    TDocument document;
    document.Replace(NewModel(0));
    EXPECT_EQ(CommandCaption(document, TCommand::Undo), "&Отменить");
    {
        auto action = document.Begin(test::W("имя & номер"));
        action.Edit().Set(document.Model().ModelName, "x");
    }
    EXPECT_EQ(CommandCaption(document, TCommand::Undo), "&Отменить: имя && номер");
    EXPECT_EQ(CommandCaption(document, TCommand::Redo), "&Повторить");
    document.Undo();
    EXPECT_EQ(CommandCaption(document, TCommand::Redo), "&Повторить: имя && номер");
    EXPECT_EQ(CommandCaption(document, TCommand::Save), "Со&хранить");
}

// Controls are found by their names: no two may share one, and each menu item stands in a menu.
TEST(Commands, TheTableNamesEveryControlOnce) {
    // A name that insert finds already in the set fails the test. A null name is allowed and
    // skipped.
    std::set<std::string_view> names;
    const auto name = [&](const char* text) {
        if (text) {
            EXPECT_TRUE(names.insert(text).second) << text;
        }
    };
    // The loop starts at 1, so the first TMenu value is not checked.
    for (std::size_t m = 1; m < static_cast<std::size_t>(TMenu::Count); ++m)
        name(MenuInfo(static_cast<TMenu>(m)).Name);
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const TCommandInfo& info = CommandInfo(static_cast<TCommand>(i));
        // Each CommandInfo entry must sit at its own command's index.
        EXPECT_EQ(info.Command, static_cast<TCommand>(i));
        // A command has a menu-item name exactly when it belongs to a menu.
        EXPECT_EQ(info.Name != nullptr, info.Menu != TMenu::None) << i;
        name(info.Name);
        name(info.ButtonName);
        name(info.PanelName);
    }
    // ButtonX must rise strictly along the toolbar. Starting at -1 lets the first button sit at 0.
    int x = -1;
    for (const TCommand command : ToolbarCommands()) {
        EXPECT_GT(CommandInfo(command).ButtonX, x);
        x = CommandInfo(command).ButtonX;
    }
    // The toolbar holds 13 commands, and the panel holds exactly these four, in this order.
    EXPECT_EQ(ToolbarCommands().size(), 13u);
    EXPECT_EQ(PanelCommands(), (std::vector<TCommand>{TCommand::ModBeg, TCommand::ModEnd,
                                                      TCommand::Variables, TCommand::LevelParams}));
}

} // namespace
} // namespace korvald
