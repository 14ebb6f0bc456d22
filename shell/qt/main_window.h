#pragma once

#include "base/qt/user_config.h"
#include "base/question_port.h"
#include "editor/level_editor.h"
#include "editor/qt/level_window.h"
#include "model/document.h"
#include "model/qt/document_signals.h"
#include "shell/autosave_clock.h"
#include "shell/commands.h"
#include "shell/level_commands.h"
#include "shell/model_commands.h"
#include "shell/qt/command_controls.h"
#include "shell/recovery.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <memory>

#include <string>

class QAction;
class QDockWidget;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QWidget;

namespace korvald {

class THelpWindow;
class TOverview;
class TProblemsDock;
class TStatusPanels;

// The main window: a frame of level windows with the toolbar, the palette, the model panel, the
// status panels and the menus, all built from the table of commands. It changes the model only
// through the document and follows the document's notices; every question and modal window
// goes through the port. The commands decide in the core; the window shows the windows they
// open. It keeps the recent models and its own place on the screen in the user's configuration.
class TForm1 : public QMainWindow, private TLevelHost, private TModelHost, private TFrameHost {
    Q_OBJECT

public:
    TForm1(TDocument& document, TQuestionPort& port, QWidget* parent = nullptr);
    ~TForm1() override;

    QStringList RecentFiles() const;

    // Shows the window of a level, creating it if needed.
    void CreateChild(int level) override;
    void ChildBorn() override;
    void ShowStatus(int x, int y) override;
    void Prop_serve(int node) override;
    TQuestionPort& Port() override { return Questions; }

    TLevelEditor Editor;
    TModelCommands ModelCommands;
    TProblemsDock* Problems = nullptr;

    QList<Tpaintf*> LevelWindows() const;
    Tpaintf* LevelWindow(int level) const;
    Tpaintf* ActiveLevelWindow() const;
    Tpaintf* NewestLevelWindow() const { return Newest.data(); }

    QMdiArea* const MdiArea;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr; // the list popup menu
    QDockWidget* OverviewDock = nullptr;
    TOverview* Overview = nullptr;
    QLabel* ZoomLabel = nullptr; // the zoom in percent, in the panel of the coordinates

    // From now on the shown model's recovery copy is kept in that folder (none when empty).
    void KeepRecovery(const std::string& folder);
    // Offers the copies that programs gone left there; true when one was restored.
    bool OfferRecovery();
    const TRecoveryCopy* Recovery() const { return RecoveryCopy.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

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
    QMenu* WindowMenu = nullptr;
    QMenu* FileMenu = nullptr;
    QAction* RecentPlace = nullptr; // the recent models stand before it

    TCommandControls CommandControls{Doc, this};

    // The autosave: the copy, when it falls due, and the one timer that waits for it.
    std::unique_ptr<TRecoveryCopy> RecoveryCopy;
    TAutosaveClock AutosaveClock;
    QTimer* AutosaveTimer = nullptr;
    bool AutosaveFailed = false; // reported once until a copy is written again
    void ReadAutosaveInterval();
    void AutosaveFollows(const TChange& change);
    void ScheduleAutosave();
    void AutosaveTick();

    void BindCommands();
    void PasteFromClipboard();
    void LookAtClipboard();
    void BuildMenus();
    QWidget* BuildToolbar();
    QWidget* BuildToolColumn();
    void Changed(const TChange& change);
    void ShowCaption();

    // The windows the commands show.
    void OpenTree() override;
    void searchClick();
    void save_imageClick();
    void Help1Click();
    void ModBegClick();
    void ModEndClick();
    void ValuesClick();

    // The model file and the recent models.
    void FileUsed(const std::string& path) override;
    void ModelLeaving() override;
    void ModelShown() override;
    void UpdateRecentMenu();
    QSize InitialSize() const;
    // The window's size and place from the last run, or the initial size on the first.
    void RestorePlace();
    void KeepPlace();

    // The size a level window comes up in, which a cascade keeps where the frame allows.
    static constexpr QSize NewWindowSize{344, 251};
    Tpaintf* NewLevelWindow();
    QMdiSubWindow* SubWindowOf(int level) const;
    void CloseLevelWindows();
    void SubWindowActivated(QMdiSubWindow* window);

    // The zoom: the dock "Обзор", the percent in the status panels, and the level windows as
    // the zoom and the jumps to nodes see them.
    void BuildZoomControls();
    void ShowZoom();
    void ToggleOverview();
    std::vector<int> ShownLevels() const override;
    std::optional<TRect> LevelViewport(int level) const override;
    void ScrollLevel(int level, TPoint origin) override;
};

} // namespace korvald
