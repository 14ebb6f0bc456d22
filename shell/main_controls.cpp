// The main window's controls: menus, toolbar, palette, model panel and the level popup menu.
#include "editor/figures.h"
#include "shell/button_pictures.h"
#include "shell/main_window.h"
#include "shell/palette_strip.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace korvald {
namespace {

// Every item starts disabled, and only Bind switches one on, so Enable can never turn on an item
// that was not bound. The object name is what Enable and findChild look the item up by.
QAction* Item(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setEnabled(false);
    return action;
}

// The object name lets Enable reach a whole menu, e.g. "lev_m", and grey its title in the bar.
QMenu* Menu(QMenuBar* bar, const char* name, const QString& text) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// One toolbar button: its left edge in toolbar pixels, its object name, its tooltip and its
// picture.
struct TToolButtonSpec {
    int X;
    const char* Name;
    const char* Hint;
    TToolPicture Picture;
};

// Buttons sit at fixed x positions and are 31 pixels wide. The larger jumps leave gaps that group
// the buttons, e.g. save_t ends at 90 and search_t starts at 109.
constexpr TToolButtonSpec ToolButtons[] = {
    {0, "new_t", "Новая модель", TToolPicture::New},
    {30, "open_t", "Открыть файл", TToolPicture::Open},
    {59, "save_t", "Сохранить в файл", TToolPicture::Save},
    {109, "search_t", "Поиск узла", TToolPicture::Search},
    {138, "prop_b", "Параметры узла", TToolPicture::Properties},
    {168, "copy_b", "Копировать узел в буфер", TToolPicture::Copy},
    {198, "paste_b", "Вставить из буфера", TToolPicture::Paste},
    {247, "uplevel_t", "Подняться на уровень", TToolPicture::Up},
    {277, "tree", "Иерархия процессов", TToolPicture::Tree},
    {306, "analize_t", "Анализировать граф модели", TToolPicture::Analyse},
    {336, "generate_t", "Генерировать cpp-файл.", TToolPicture::Generate},
    {385, "options_t", "Настройки", TToolPicture::Settings},
    {415, "help_t", "Помощь", TToolPicture::Help},
};

// One palette button. A node button also gets a caption strip below it; a tool does not.
struct TPaletteSpec {
    const char* Name;
    QRect Place;
    int Figure;        // the figure code of a node button, 0 for the two tools
    const char* Strip; // the strip that shows the figure's variant; none for the tools
    QIcon (*ToolPicture)(QSize) = nullptr; // the picture of a tool
};

// Place is {x, y, width, height} inside the palette frame, in two columns starting at x 2 and 62.
// Rows with strips leave room for the 16-pixel strip: the first row covers y 2 to 50, its strip
// covers 51 to 66, and the next row starts at 68.
const TPaletteSpec PaletteButtons[] = {
    {"quad", {2, 2, 59, 49}, FigSquare, "Panel15"},
    {"circle", {62, 2, 58, 49}, FigCircle, "Panel16"},
    {"term", {2, 68, 59, 48}, FigDiamond, "Panel17"},
    {"triangle", {62, 68, 58, 48}, FigTriangle, "Panel18"},
    {"spline", {2, 133, 59, 49}, FigOctagon, "Panel19"},
    {"subprog", {62, 133, 58, 49}, FigBarredSquare, "Panel20"},
    {"delet", {2, 200, 59, 63}, 0, nullptr, DeleteToolPicture},
    {"Parent", {62, 200, 58, 48}, FigDoubleSquare, "Panel21"},
    {"arrow", {2, 266, 118, 56}, 0, nullptr, LinkToolPicture},
};

// A tool draws its own picture; a node button shows its figure's picture at the given size.
QIcon PaletteIcon(const TPaletteSpec& entry, QSize size) {
    return entry.ToolPicture ? entry.ToolPicture(size) : FigurePicture(entry.Figure, size);
}

// The height of the caption strip under a node button. PaletteHeight is the height of the palette
// frame, and the model panel starts below it.
constexpr int StripHeight = 16;
constexpr int ToolColumnWidth = 125;
constexpr int PaletteHeight = 324;

} // namespace

// Builds the menu bar. Items wired with Bind are enabled. Items made by Item alone, such as Print1
// and the node menu's items, stay disabled, because Enable cannot switch on an unbound control.
void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = Menu(bar, "file_m", QStringLiteral("Файл "));
    Bind(Item(file, "Newfile1", QStringLiteral("Создать")), [this] { Newfile1Click(); });
    Bind(Item(file, "Openfile1", QStringLiteral("Открыть"), QKeySequence(Qt::CTRL | Qt::Key_O)),
         [this] { Openfile1Click(); });
    Bind(Item(file, "Save1", QStringLiteral("Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S)),
         [this] { Save1Click(); });
    Bind(Item(file, "Saveas1", QStringLiteral("Сохранить как..")), [this] { Saveas1Click(); });
    file->addSeparator();
    Item(file, "Print1", QStringLiteral("Печать"));

    QMenu* node = Menu(bar, "node_m", QStringLiteral("Узел"));
    Item(node, "search_m", QStringLiteral("Поиск узла"));
    Item(node, "copyn_m", QStringLiteral("Копировать"));
    Item(node, "insertn_m", QStringLiteral("Вставить"));

    QMenu* level = Menu(bar, "lev_m", QStringLiteral("Плоскость"));
    Bind(Item(level, "UpLevel_m", QStringLiteral("Подняться выше")), [this] { UpLevelClick(); });
    Item(level, "Par_m", QStringLiteral("Параметры слоя"));
    level->addSeparator();
    Item(level, "ierarchy_m", QStringLiteral("Иерархия слоев"));
    Bind(Item(level, "linear", QStringLiteral("Распрямить линии-ссылки")),
         [this] { linearClick(); });
    Item(level, "Del_all", QStringLiteral("Удалить все узлы текущей плоскости"));
    level->addSeparator();
    Bind(Item(level, "save_image", QStringLiteral("Сохранить изображение как..")),
         [this] { save_imageClick(); });

    QMenu* model = Menu(bar, "model_m", QStringLiteral("Модель "));
    Item(model, "ModBeg_m", QStringLiteral("ModBeg - инициализация модели"));
    Item(model, "ModEnd_m", QStringLiteral("ModEnd - завершение модели"));
    model->addSeparator();
    Item(model, "Values_m", QStringLiteral("Переменные модели"));
    model->addSeparator();
    Item(model, "accounts_m", QStringLiteral("План счетов бухгалтерии"));

    QMenu* options = Menu(bar, "options_m", QStringLiteral("Настройки "));
    Bind(Item(options, "N1", QStringLiteral("Настройки экрана..")), [this] { N1Click(); });

    QMenu* run = Menu(bar, "run_m", QStringLiteral("Выполнить "));
    Bind(Item(run, "GenerateKRVfile1", QStringLiteral("Генерировать C++ файл")),
         [this] { GenerateKRVfile1Click(); });
    Bind(Item(run, "Analize1", QStringLiteral("Проверка корректности графа")),
         [this] { Analize1Click(); });

    // Kept in a member so that UpdateWindowMenu, which runs just before the menu shows, can reach
    // it.
    WindowMenu = Menu(bar, "window_m", QStringLiteral("Окно"));
    Bind(Item(WindowMenu, "tilev_m", QStringLiteral("Упорядочить вертикально")),
         [this] { tilev_mClick(); });
    Bind(Item(WindowMenu, "tileh_m", QStringLiteral("Упорядочить горизонтально")),
         [this] { tileh_mClick(); });
    Bind(Item(WindowMenu, "cascade_m", QStringLiteral("Каскад")), [this] { cascade_mClick(); });
    Bind(Item(WindowMenu, "arrange_icons_m", QStringLiteral("Упорядочить значки")),
         [this] { arrange_icons_mClick(); });
    WindowMenu->addSeparator();
    connect(WindowMenu, &QMenu::aboutToShow, this, [this] { UpdateWindowMenu(); });

    QMenu* help = Menu(bar, "help_m", QStringLiteral("Помощь"));
    Bind(Item(help, "Help1", QStringLiteral("Помощь")), [this] { Help1Click(); });
    Bind(Item(help, "About", QStringLiteral("О программе")), [this] { AboutClick(); });
}

// Builds the level popup menu. Both view switches are checkable and bound. The node properties
// item is left unbound, so it stays disabled. PopupMenu1Popup runs each time before the menu
// shows.
void TForm1::BuildPopupMenu() {
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* elastic = Item(PopupMenu1, "elastic_arrows", QStringLiteral("Прямые стрелки"));
    elastic->setCheckable(true);
    Bind(elastic, [this] { elastic_arrowsClick(); });
    QAction* names = Item(PopupMenu1, "show_names", QStringLiteral("Показывать имена"));
    names->setCheckable(true);
    Bind(names, [this] { show_namesClick(); });
    Item(PopupMenu1, "properties", QStringLiteral("Параметры узла..."));
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

// Builds the 31-pixel toolbar with absolutely placed buttons, all disabled at first. The buttons
// are then bound by looking them up by object name. The search, node property, copy, paste and
// tree buttons are left unbound.
QWidget* TForm1::BuildToolbar() {
    PanelTB = new QWidget;
    PanelTB->setObjectName(QStringLiteral("PanelTB"));
    PanelTB->setFixedHeight(31);
    for (const TToolButtonSpec& entry : ToolButtons) {
        auto* button = new QToolButton(PanelTB);
        button->setObjectName(QLatin1String(entry.Name));
        button->setToolTip(QString::fromUtf8(entry.Hint));
        button->setIcon(ToolPicture(entry.Picture));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        button->setGeometry(entry.X, 0, 31, 31);
        button->setEnabled(false);
    }
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("new_t")), [this] { Newfile1Click(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("open_t")), [this] { Openfile1Click(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("save_t")), [this] { Saveas1Click(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("uplevel_t")), [this] { UpLevelClick(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("analize_t")),
         [this] { Analize1Click(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("generate_t")),
         [this] { GenerateKRVfile1Click(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("options_t")), [this] { N1Click(); });
    Bind(PanelTB->findChild<QToolButton*>(QStringLiteral("help_t")), [this] { AboutClick(); });

    // The root selector offers 1 to 9, so index 0 stands for 1, and ComboBox1Change receives the
    // index rather than the text. The activated signal fires only on a user's choice, so setting
    // the index in code does not call the handler.
    auto* label = new QLabel(QStringLiteral("Корень:"), PanelTB);
    label->setGeometry(469, 4, 64, 23);
    ComboBox1 = new QComboBox(PanelTB);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (int k = 1; k <= 9; ++k)
        ComboBox1->addItem(QString::number(k));
    ComboBox1->setGeometry(534, 2, 60, 27);
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Change(index); });
    return PanelTB;
}

// Builds the left column: the palette frame on top, PaletteHeight tall, with the model panel under
// it. Each node button records its strip in Strips by figure code and passes that code to
// PaletteStripClick when the strip is clicked.
QWidget* TForm1::BuildToolColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("Panel_Tools"));
    column->setFixedWidth(ToolColumnWidth);

    auto* palette = new QFrame(column);
    palette->setObjectName(QStringLiteral("PanelS"));
    palette->setGeometry(0, 0, ToolColumnWidth, PaletteHeight);
    for (const TPaletteSpec& entry : PaletteButtons) {
        auto* button = new QToolButton(palette);
        button->setObjectName(QLatin1String(entry.Name));
        button->setGeometry(entry.Place);
        // The icon is 6 pixels smaller than the button in each direction, e.g. 53 by 43 for the
        // first button's 59 by 49.
        button->setIcon(PaletteIcon(entry, entry.Place.size() - QSize(6, 6)));
        button->setIconSize(entry.Place.size() - QSize(6, 6));
        button->setEnabled(false);
        if (!entry.Strip)
            continue;
        auto* strip = new TPaletteStrip(palette);
        strip->setObjectName(QLatin1String(entry.Strip));
        strip->setGeometry(entry.Place.left(), entry.Place.bottom() + 1, entry.Place.width(),
                           StripHeight);
        // A strip responds only when its figure has more than one variant to cycle through.
        strip->setEnabled(GroupVariantCount(entry.Figure) > 1);
        const int figure = entry.Figure;
        // Figure codes index Strips, which has 11 entries, so every code used here must stay below
        // 11.
        Strips[static_cast<std::size_t>(figure)] = strip;
        strip->OnClick = [this, figure] { PaletteStripClick(figure); };
    }

    auto* model = new QFrame(column);
    model->setObjectName(QStringLiteral("PanelM"));
    // This leaves room for four 31-pixel buttons plus 8 pixels. The buttons step down by 33 from y
    // 2, so the last one starts at 101 and ends at 132, the panel's height.
    model->setGeometry(0, PaletteHeight, ToolColumnWidth, 4 * 31 + 8);
    const std::pair<const char*, const char*> modelButtons[] = {
        {"ModBeg", "ModBeg"}, {"ModEnd", "ModEnd"}, {"Values", "Переменные"}, {"Levelp", "Слой"}};
    int y = 2;
    for (const auto& [name, caption] : modelButtons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), model);
        button->setObjectName(QLatin1String(name));
        QFont bold = button->font();
        bold.setBold(true);
        bold.setPixelSize(20);
        button->setFont(bold);
        button->setGeometry(3, y, 119, 31);
        // The model panel's buttons start disabled and are not bound here.
        button->setEnabled(false);
        y += 33;
    }
    // Fills the strips' captions from the stored palette choices; it runs here because Strips has
    // only just been filled.
    ShowPaletteCaptions();
    return column;
}

} // namespace korvald
