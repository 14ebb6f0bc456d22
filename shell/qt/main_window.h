#pragma once

#include "base/qt/user_config.h"
#include "base/question_port.h"
#include "editor/level_editor.h"
#include "editor/qt/paintu.h"
#include "model/document.h"
#include "model/qt/document_signals.h"
#include "shell/commands.h"
#include "shell/model_commands.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace korvald {

class THelpWindow;
class TStatusPanels;

// The main window: a frame of level windows with the toolbar, the palette, the model panel, the
// status panels and the menus. It changes the model only through the document and follows the
// document's notices; every question and modal window goes through the port. It keeps the
// recent models and its own place on the screen in the user's configuration.
class TForm1 : public QMainWindow, private TLevelHost, private TModelHost {
    Q_OBJECT

public:
    TForm1(TDocument& document, TQuestionPort& port, QWidget* parent = nullptr);
    ~TForm1() override;

    QStringList RecentFiles() const;

    // Shows the window of a level, creating it if needed.
    void CreateChild(int level);
    void ChildBorn() override;
    void ShowStatus(int x, int y) override;
    void Prop_serve(int node) override;
    TQuestionPort& Port() override { return Questions; }

    TLevelEditor Editor;
    TModelCommands ModelCommands;

    QList<Tpaintf*> LevelWindows() const;
    Tpaintf* LevelWindow(int level) const;
    Tpaintf* ActiveLevelWindow() const;
    Tpaintf* NewestLevelWindow() const { return Newest.data(); }

    void N1Click();
    void save_imageClick();
    void linearClick();
    void PopupMenu1Popup();
    void elastic_arrowsClick();
    void show_namesClick();
    void UpLevelClick();
    void ComboBox1Change(int index);
    void tilev_mClick();
    void tileh_mClick();
    void cascade_mClick();
    void arrange_icons_mClick();
    void Help1Click();
    void AboutClick();
    void UndoClick();
    void RedoClick();
    void PaletteStripClick(int figure);
    // The node and model dialogs, the variables window and the chart of accounts.
    void propertiesClick();
    void ModBegClick();
    void ModEndClick();
    void ValuesClick();
    void accountsClick();
    // The level tree, search, the node clipboard, clearing a level, the level parameters and
    // the list popup menu of the tree and the search results.
    void treeClick();
    void searchClick();
    void copyn_mClick();
    void insertn_mClick();
    void Del_allClick();
    void LevelpClick();
    void paramsClick();
    void go_thereClick();
    void copynClick();

    QMdiArea* const MdiArea;
    QMenu* const PopupMenu1;
    QMenu* const PopupMenu2; // the list popup menu

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TDocument& Doc;
    TQuestionPort& Questions;
    TDocumentSignals Signals;
    QPointer<Tpaintf> Newest;
    THelpWindow* HelpWindow = nullptr;
    QPoint LastStatus;
    TUserConfig Config;

    QWidget* PanelTB = nullptr;
    TStatusPanels* PanelInf = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QMenu* WindowMenu = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* RecentPlace = nullptr;   // the recent models stand before it
    std::array<QLabel*, 11> Strips{}; // the palette's caption strips by figure code

    static constexpr std::size_t CommandCount = static_cast<std::size_t>(TCommand::Count);
    // The controls that start each command, and its handler; a command without a handler is not
    // built yet and its controls stay disabled.
    std::array<std::vector<QObject*>, CommandCount> Controls;
    std::array<std::function<void()>, CommandCount> Handlers;

    void BuildMenus();
    QWidget* BuildToolbar();
    QWidget* BuildToolColumn();
    void BuildPopupMenu();
    void BindDialogCommands();
    void BuildListMenu();
    void BindLevelCommands();
    // A double click on a search result: the node's level with the node selected.
    void ShowNodeLevel(int node);
    void UpdateWindowMenu();
    void UpdateRecentMenu();
    // The model is in that file now: it is the newest recent one.
    void FileUsed(const std::string& path) override;
    void ModelLeaving() override;
    void ModelShown() override;
    QSize InitialSize() const;
    // The window's size and place from the last run, or the initial size on the first.
    void RestorePlace();
    void KeepPlace();

    QAction* Item(QMenu* menu, TCommand command, const char* name, const QString& text,
                  const QList<QKeySequence>& keys = {});
    void AddControl(TCommand command, QObject* control);
    void Bind(TCommand command, std::function<void()> handler);
    void UpdateCommands();

    void Changed(const TChange& change);
    void ShowCaption();
    void ShowPaletteCaptions();

    Tpaintf* NewLevelWindow();
    QMdiSubWindow* SubWindowOf(int level) const;
    QPoint NextPlace() const;
    void ShowSubWindow(QMdiSubWindow* window);
    void CloseLevelWindows();
    QList<QMdiSubWindow*> OpenWindows(QMdiArea::WindowOrder order) const;
    QSize ArrangeArea();
    void Tile(Qt::Orientation orientation);
    void SubWindowActivated(QMdiSubWindow* window);
};

} // namespace korvald
