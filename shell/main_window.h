#pragma once

#include "editor/paintu.h"
#include "generator/checks.h"
#include "model/question_port.h"
#include "model/safe_file.h"
#include "model/store.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace korvald {

class TFileOps;
class THelpWindow;
class TOptionsf;
class TStatusPanels;
class Tcheckf;

// The main window: a frame of level windows with the toolbar, the palette, the model panel, the
// status panels and the menus. Every question goes through the port it is given.
class TForm1 : public QMainWindow, private TLevelHost {
    Q_OBJECT

public:
    // The start-up up to the optional model file: settings and catalogue from startDir, an
    // empty store, no level window yet.
    TForm1(TModelStore& store, TQuestionPort& port, const std::string& startDir,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The model named on the command line: New, then the file through the file operation window.
    void OpenStartupModel(const std::string& path);

    // Shows the window of a level, creating it if needed.
    void CreateChild(int level);
    void ChildBorn() override;
    // Every drawing area to 100 x Scale pixels square.
    void FindNewXY();
    void ShowStatus(int x, int y) override;
    void FormResize();

    QList<Tpaintf*> LevelWindows() const;
    Tpaintf* LevelWindow(int level) const;
    Tpaintf* ActiveLevelWindow() const;
    Tpaintf* NewestLevelWindow() const { return Newest.data(); }

    enum class TSaveOutcome { Saved, Cancelled, Failed };

    // Model commands. New answers false when it was abandoned.
    bool Newfile1Click();
    void Openfile1Click();
    TSaveOutcome Save1Click();
    TSaveOutcome Saveas1Click();
    void Analize1Click();
    void GenerateKRVfile1Click();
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
    void PaletteStripClick(int figure);

    // The windows that live for the whole run.
    TFileOps* const FileOps;
    TOptionsf* const Optionsf;
    Tcheckf* const Checkf;
    QMdiArea* const MdiArea;
    QMenu* const PopupMenu1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TModelStore& Store;
    TQuestionPort& Port;
    TEditState Edit;
    QPointer<Tpaintf> Newest;
    THelpWindow* HelpWindow = nullptr;
    TCheckReport LastCheck;
    std::string ModelFileName;

    QWidget* PanelTB = nullptr;
    TStatusPanels* PanelInf = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QMenu* WindowMenu = nullptr;

    std::array<QLabel*, 11> Strips{}; // the palette's caption strips by figure code

    void BuildMenus();
    QWidget* BuildToolbar();
    QWidget* BuildToolColumn();
    void BuildPopupMenu();
    void UpdateWindowMenu();
    void ShowPaletteCaptions();

    // A control whose command is built: connected to its handler and marked so that the
    // enabling rules may switch it on. Controls never bound stay disabled.
    void Bind(QAction* action, const std::function<void()>& handler);
    void Bind(QAbstractButton* button, const std::function<void()>& handler);
    void Enable(const char* name, bool on);
    void SetLevelCommands(bool on);
    void SetNodeCommands(bool on);

    // "Сохранить модель?" when there are unsaved nodes; false when the command is to stop.
    bool OfferToSave();

    void LevelActivated(const Tpaintf& window) override;
    void PopupLevelMenu(const QPoint& globalPos) override;

    Tpaintf* NewLevelWindow(const std::string& caption);
    QMdiSubWindow* SubWindowOf(int level) const;
    QPoint NextPlace() const;
    void ShowSubWindow(QMdiSubWindow* window);
    void CloseLevelWindows();
    void RepaintLevels();
    void Tile(Qt::Orientation orientation);
    void ShowCaption();
    void DisplaySettingsChanged();
    using TFileOperation =
        std::function<TFileResult(TModelStore&, const std::string&, const TProgress&)>;
    // Runs one file operation in the file operation window, as FileOpMode and FileName say.
    TFileResult RunFileOp(std::uint8_t mode, const std::string& path, const QString& caption,
                          const TFileOperation& operation);
    // Loads into the model that New has just emptied and shows it in the level windows.
    void LoadModelFile(const std::string& path);
};

} // namespace korvald
