// The main window's controls: menus, toolbar, palette, model panel and the level popup menu,
// each tied to its command, and the one place that switches them on and off.
#include "base/qt/qt_text.h"
#include "editor/figures.h"
#include "shell/qt/button_pictures.h"
#include "shell/qt/main_window.h"
#include "shell/qt/palette_button.h"
#include "shell/qt/palette_strip.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

namespace korvald {
namespace {

// "Корень:" shows a plane when the user picks one; a wheel turned over it picks nothing.
class TLevelChoice : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

QMenu* Menu(QMenuBar* bar, const char* name, const QString& text) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

struct TToolButton {
    int X;
    const char* Name;
    const char* Hint;
    TToolPicture Picture;
    TCommand Command;
};

constexpr TToolButton ToolButtons[] = {
    {0, "new_t", "Новая модель", TToolPicture::New, TCommand::NewFile},
    {30, "open_t", "Открыть файл", TToolPicture::Open, TCommand::OpenFile},
    {59, "save_t", "Сохранить в файл", TToolPicture::Save, TCommand::SaveAs},
    {109, "search_t", "Поиск узла", TToolPicture::Search, TCommand::SearchButton},
    {138, "prop_b", "Параметры узла", TToolPicture::Properties, TCommand::Properties},
    {168, "copy_b", "Копировать узел в буфер", TToolPicture::Copy, TCommand::CopyNode},
    {198, "paste_b", "Вставить из буфера", TToolPicture::Paste, TCommand::PasteNode},
    {247, "uplevel_t", "Подняться на уровень", TToolPicture::Up, TCommand::UpLevel},
    {277, "tree", "Иерархия процессов", TToolPicture::Tree, TCommand::Hierarchy},
    {306, "analize_t", "Анализировать граф модели", TToolPicture::Analyse, TCommand::Check},
    {336, "generate_t", "Генерировать cpp-файл.", TToolPicture::Generate, TCommand::Generate},
    {385, "options_t", "Настройки", TToolPicture::Settings, TCommand::DisplayOptions},
    {415, "help_t", "Помощь", TToolPicture::Help, TCommand::About},
};

struct TModelButton {
    const char* Name;
    const char* Caption;
    TCommand Command;
};

constexpr TModelButton ModelButtons[] = {
    {"ModBeg", "ModBeg", TCommand::ModBeg},
    {"ModEnd", "ModEnd", TCommand::ModEnd},
    {"Values", "Переменные", TCommand::Variables},
    {"Levelp", "Слой", TCommand::LevelParams},
};

struct TPaletteEntry {
    const char* Name;
    QRect Place;
    int Figure;        // the figure code of a node button, 0 for the two tools
    const char* Strip; // the strip that shows the figure's variant; none for the tools
    QIcon (*ToolPicture)(QSize) = nullptr; // the picture of a tool
    bool Delete = false;                   // the delete tool
};

const TPaletteEntry PaletteButtons[] = {
    {"quad", {2, 2, 59, 49}, FigSquare, "Panel15"},
    {"circle", {62, 2, 58, 49}, FigCircle, "Panel16"},
    {"term", {2, 68, 59, 48}, FigDiamond, "Panel17"},
    {"triangle", {62, 68, 58, 48}, FigTriangle, "Panel18"},
    {"spline", {2, 133, 59, 49}, FigOctagon, "Panel19"},
    {"subprog", {62, 133, 58, 49}, FigBarredSquare, "Panel20"},
    {"delet", {2, 200, 59, 63}, 0, nullptr, DeleteToolPicture, true},
    {"Parent", {62, 200, 58, 48}, FigDoubleSquare, "Panel21"},
    {"arrow", {2, 266, 118, 56}, 0, nullptr, LinkToolPicture},
};

QIcon PaletteIcon(const TPaletteEntry& entry, QSize size) {
    return entry.ToolPicture ? entry.ToolPicture(size) : FigurePicture(entry.Figure, size);
}

constexpr int StripHeight = 16;
constexpr int ToolColumnWidth = 125;
constexpr int PaletteHeight = 324;

} // namespace

void TForm1::AddControl(TCommand command, QObject* control) {
    Controls[static_cast<std::size_t>(command)].push_back(control);
    const auto run = [this, command] {
        if (const auto& handler = Handlers[static_cast<std::size_t>(command)])
            handler();
    };
    if (auto* action = qobject_cast<QAction*>(control))
        connect(action, &QAction::triggered, this, run);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, run);
}

QAction* TForm1::Item(QMenu* menu, TCommand command, const char* name, const QString& text,
                      const QList<QKeySequence>& keys) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    AddControl(command, action);
    return action;
}

void TForm1::Bind(TCommand command, std::function<void()> handler) {
    Handlers[static_cast<std::size_t>(command)] = std::move(handler);
}

void TForm1::UpdateCommands() {
    const TCommandSet enabled = EnabledCommands(Doc);
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<TCommand>(i);
        // Menus and the level list act by themselves, without a handler of the table.
        const bool own = command == TCommand::NodeMenu || command == TCommand::LevelMenu ||
                         command == TCommand::RootLevel;
        const bool on = Has(enabled, command) && (own || Handlers[i]);
        for (QObject* control : Controls[i]) {
            if (auto* action = qobject_cast<QAction*>(control))
                action->setEnabled(on);
            else if (auto* widget = qobject_cast<QWidget*>(control))
                widget->setEnabled(on);
        }
    }
    const auto named = [](const char* verb, const std::string& step) {
        const QString text = QString::fromUtf8(verb);
        return step.empty() ? text
                            : text + QStringLiteral(": ") +
                                  ToQt(step).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    for (QObject* control : Controls[static_cast<std::size_t>(TCommand::Undo)])
        qobject_cast<QAction*>(control)->setText(named("&Отменить", Doc.UndoName()));
    for (QObject* control : Controls[static_cast<std::size_t>(TCommand::Redo)])
        qobject_cast<QAction*>(control)->setText(named("&Повторить", Doc.RedoName()));
}

void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();

    // Access letters are marked Qt's way; without the marks the captions read as they always did.
    FileMenu = Menu(bar, "file_m", QStringLiteral("&Файл "));
    Item(FileMenu, TCommand::NewFile, "Newfile1", QStringLiteral("&Создать"),
         {QKeySequence(Qt::CTRL | Qt::Key_N)});
    Item(FileMenu, TCommand::OpenFile, "Openfile1", QStringLiteral("&Открыть"),
         {QKeySequence(Qt::CTRL | Qt::Key_O)});
    Item(FileMenu, TCommand::Save, "Save1", QStringLiteral("Со&хранить"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)});
    Item(FileMenu, TCommand::SaveAs, "Saveas1", QStringLiteral("Сохранить &как.."));
    FileMenu->addSeparator();
    Item(FileMenu, TCommand::Print, "Print1", QStringLiteral("&Печать"));
    FileMenu->addSeparator();
    RecentPlace = Item(FileMenu, TCommand::Exit, "Exit1", QStringLiteral("&Выход"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QMenu* edit = Menu(bar, "edit_m", QStringLiteral("&Правка"));
    Item(edit, TCommand::Undo, "Undo1", QStringLiteral("&Отменить"),
         {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Item(edit, TCommand::Redo, "Redo1", QStringLiteral("&Повторить"),
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu* node = Menu(bar, "node_m", QStringLiteral("&Узел"));
    AddControl(TCommand::NodeMenu, node->menuAction());
    Item(node, TCommand::Search, "search_m", QStringLiteral("&Поиск узла"));
    Item(node, TCommand::CopyNode, "copyn_m", QStringLiteral("&Копировать"));
    Item(node, TCommand::PasteNode, "insertn_m", QStringLiteral("&Вставить"));

    QMenu* level = Menu(bar, "lev_m", QStringLiteral("П&лоскость"));
    AddControl(TCommand::LevelMenu, level->menuAction());
    Item(level, TCommand::UpLevel, "UpLevel_m", QStringLiteral("Подняться &выше"));
    Item(level, TCommand::LevelParams, "Par_m", QStringLiteral("П&араметры слоя"));
    level->addSeparator();
    Item(level, TCommand::Hierarchy, "ierarchy_m", QStringLiteral("&Иерархия слоев"));
    Item(level, TCommand::Straighten, "linear", QStringLiteral("&Распрямить линии-ссылки"));
    Item(level, TCommand::ClearLevel, "Del_all",
         QStringLiteral("&Удалить все узлы текущей плоскости"));
    level->addSeparator();
    Item(level, TCommand::SaveImage, "save_image", QStringLiteral("&Сохранить изображение как.."));

    QMenu* model = Menu(bar, "model_m", QStringLiteral("&Модель "));
    Item(model, TCommand::ModBeg, "ModBeg_m", QStringLiteral("Mod&Beg - инициализация модели"));
    Item(model, TCommand::ModEnd, "ModEnd_m", QStringLiteral("Mod&End - завершение модели"));
    model->addSeparator();
    Item(model, TCommand::Variables, "Values_m", QStringLiteral("&Переменные модели"));
    model->addSeparator();
    Item(model, TCommand::Accounts, "accounts_m", QStringLiteral("План &счетов бухгалтерии"));

    QMenu* options = Menu(bar, "options_m", QStringLiteral("&Настройки "));
    Item(options, TCommand::DisplayOptions, "N1", QStringLiteral("&Настройки экрана.."));

    QMenu* run = Menu(bar, "run_m", QStringLiteral("&Выполнить "));
    Item(run, TCommand::Generate, "GenerateKRVfile1", QStringLiteral("&Генерировать C++ файл"));
    Item(run, TCommand::Check, "Analize1", QStringLiteral("&Проверка корректности графа"));

    WindowMenu = Menu(bar, "window_m", QStringLiteral("&Окно"));
    Item(WindowMenu, TCommand::TileVertical, "tilev_m", QStringLiteral("Упорядочить &вертикально"));
    Item(WindowMenu, TCommand::TileHorizontal, "tileh_m",
         QStringLiteral("Упорядочить &горизонтально"));
    Item(WindowMenu, TCommand::Cascade, "cascade_m", QStringLiteral("&Каскад"));
    Item(WindowMenu, TCommand::ArrangeIcons, "arrange_icons_m",
         QStringLiteral("Упорядочить &значки"));
    WindowMenu->addSeparator();
    connect(WindowMenu, &QMenu::aboutToShow, this, [this] { UpdateWindowMenu(); });

    QMenu* help = Menu(bar, "help_m", QStringLiteral("Помо&щь"));
    Item(help, TCommand::Help, "Help1", QStringLiteral("&Помощь"), {QKeySequence(Qt::Key_F1)});
    Item(help, TCommand::About, "About", QStringLiteral("&О программе"));

    Bind(TCommand::NewFile, [this] { ModelCommands.New(); });
    Bind(TCommand::Exit, [this] { close(); });
    Bind(TCommand::OpenFile, [this] { ModelCommands.Open(); });
    Bind(TCommand::Save, [this] { ModelCommands.Save(); });
    Bind(TCommand::SaveAs, [this] { ModelCommands.SaveAs(); });
    Bind(TCommand::Undo, [this] { UndoClick(); });
    Bind(TCommand::Redo, [this] { RedoClick(); });
    Bind(TCommand::UpLevel, [this] { UpLevelClick(); });
    Bind(TCommand::Straighten, [this] { linearClick(); });
    Bind(TCommand::SaveImage, [this] { save_imageClick(); });
    Bind(TCommand::DisplayOptions, [this] { N1Click(); });
    Bind(TCommand::Generate, [this] { ModelCommands.Generate(); });
    Bind(TCommand::Check, [this] { ModelCommands.Check(); });
    Bind(TCommand::TileVertical, [this] { tilev_mClick(); });
    Bind(TCommand::TileHorizontal, [this] { tileh_mClick(); });
    Bind(TCommand::Cascade, [this] { cascade_mClick(); });
    Bind(TCommand::ArrangeIcons, [this] { arrange_icons_mClick(); });
    Bind(TCommand::Help, [this] { Help1Click(); });
    Bind(TCommand::About, [this] { AboutClick(); });
    Bind(TCommand::ElasticArrows, [this] { elastic_arrowsClick(); });
    Bind(TCommand::ShowNames, [this] { show_namesClick(); });
}

void TForm1::BuildPopupMenu() {
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Item(PopupMenu1, TCommand::ElasticArrows, "elastic_arrows", QStringLiteral("Прямые &стрелки"))
        ->setCheckable(true);
    Item(PopupMenu1, TCommand::ShowNames, "show_names", QStringLiteral("Показывать &имена"))
        ->setCheckable(true);
    Item(PopupMenu1, TCommand::Properties, "properties", QStringLiteral("&Параметры узла..."));
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

void TForm1::BuildListMenu() {
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Item(PopupMenu2, TCommand::ListParams, "params", QStringLiteral("&Параметры узла"));
    Item(PopupMenu2, TCommand::ListGoThere, "go_there", QStringLiteral("Перейти на п&лоскость"));
    Item(PopupMenu2, TCommand::ListCopy, "copyn", QStringLiteral("&Копировать в буфер"));
}

QWidget* TForm1::BuildToolbar() {
    PanelTB = new QWidget;
    PanelTB->setObjectName(QStringLiteral("PanelTB"));
    PanelTB->setFixedHeight(31);
    for (const TToolButton& entry : ToolButtons) {
        auto* button = new QToolButton(PanelTB);
        button->setObjectName(QLatin1String(entry.Name));
        button->setToolTip(QString::fromUtf8(entry.Hint));
        button->setIcon(ToolPicture(entry.Picture));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        button->setGeometry(entry.X, 0, 31, 31);
        AddControl(entry.Command, button);
    }

    auto* label = new QLabel(QStringLiteral("Корень:"), PanelTB);
    label->setGeometry(469, 4, 64, 23);
    ComboBox1 = new TLevelChoice(PanelTB);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (int k = 1; k <= 9; ++k)
        ComboBox1->addItem(QString::number(k));
    ComboBox1->setGeometry(534, 2, 60, 27);
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Change(index); });
    AddControl(TCommand::RootLevel, ComboBox1);
    return PanelTB;
}

QWidget* TForm1::BuildToolColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("Panel_Tools"));
    column->setFixedWidth(ToolColumnWidth);

    auto* palette = new QFrame(column);
    palette->setObjectName(QStringLiteral("PanelS"));
    palette->setGeometry(0, 0, ToolColumnWidth, PaletteHeight);
    for (const TPaletteEntry& entry : PaletteButtons) {
        auto* button = new TPaletteButton(palette);
        button->setObjectName(QLatin1String(entry.Name));
        button->setGeometry(entry.Place);
        button->setIcon(PaletteIcon(entry, entry.Place.size() - QSize(6, 6)));
        button->setIconSize(entry.Place.size() - QSize(6, 6));
        if (entry.Delete)
            button->OnDragStart = [this] { Editor.StartDeleteDrag(); };
        else
            button->OnDragStart = [this, figure = entry.Figure] { Editor.StartDrag(figure); };
        if (!entry.Strip)
            continue;
        auto* strip = new TPaletteStrip(palette);
        strip->setObjectName(QLatin1String(entry.Strip));
        strip->setGeometry(entry.Place.left(), entry.Place.bottom() + 1, entry.Place.width(),
                           StripHeight);
        strip->setEnabled(GroupVariantCount(entry.Figure) > 1);
        const int figure = entry.Figure;
        Strips[static_cast<std::size_t>(figure)] = strip;
        strip->OnClick = [this, figure] { PaletteStripClick(figure); };
    }

    auto* model = new QFrame(column);
    model->setObjectName(QStringLiteral("PanelM"));
    model->setGeometry(0, PaletteHeight, ToolColumnWidth, 4 * 31 + 8);
    int y = 2;
    for (const TModelButton& entry : ModelButtons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.Caption), model);
        button->setObjectName(QLatin1String(entry.Name));
        // They act on the window in front and leave the keyboard with it: a focused button that
        // its own command disables would hand the focus, and with it the front, to another
        // level window.
        button->setFocusPolicy(Qt::NoFocus);
        QFont bold = button->font();
        bold.setBold(true);
        bold.setPixelSize(20);
        button->setFont(bold);
        button->setGeometry(3, y, 119, 31);
        AddControl(entry.Command, button);
        y += 33;
    }
    ShowPaletteCaptions();
    return column;
}

} // namespace korvald
