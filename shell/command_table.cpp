// The controls of every command: what the menus, the toolbar and the model panel show.
#include "shell/commands.h"

#include <algorithm>
#include <array>

namespace korvald {
namespace {

using C = TCommand;
using M = TMenu;
using P = TToolPicture;

// Indexed by TMenu, so the entries follow the enum's order. Entries beyond the initializers would
// be value-initialized up to M::Count. Entries with a null caption get no caption here. The third
// field ties the Node and Level menus to their own commands.
constexpr std::array<TMenuInfo, static_cast<std::size_t>(M::Count)> Menus{{
    {nullptr, nullptr},
    {"file_m", "&Файл "},
    {"edit_m", "&Правка"},
    {"node_m", "&Узел", C::NodeMenu},
    {"lev_m", "П&лоскость", C::LevelMenu},
    {"model_m", "&Модель "},
    {"options_m", "&Настройки "},
    {"run_m", "&Выполнить "},
    {"window_m", "&Окно"},
    {"help_m", "Помо&щь"},
    {"PopupMenu1", nullptr},
    {"PopupMenu2", nullptr},
}};

// One entry per TCommand, in the enum's order. Designated initializers must follow TCommandInfo's
// field order, and omitted fields keep their defaults. An entry with a ButtonName goes on the
// toolbar and one with a PanelName goes on the model panel. Entries that name only their command,
// such as NodeMenu or RootLevel, give that command no control of its own here.
constexpr std::array<TCommandInfo, CommandCount> Commands{{
    {.Command = C::NewFile,
     .Menu = M::File,
     .Name = "Newfile1",
     .Caption = "&Создать",
     .Keys = "Ctrl+N",
     .ButtonName = "new_t",
     .Hint = "Новая модель",
     .Picture = P::New,
     .ButtonX = 0},
    {.Command = C::OpenFile,
     .Menu = M::File,
     .Name = "Openfile1",
     .Caption = "&Открыть",
     .Keys = "Ctrl+O",
     .ButtonName = "open_t",
     .Hint = "Открыть файл",
     .Picture = P::Open,
     .ButtonX = 30},
    {.Command = C::Save,
     .Menu = M::File,
     .Name = "Save1",
     .Caption = "Со&хранить",
     .Keys = "Ctrl+S"},
    {.Command = C::SaveAs,
     .Menu = M::File,
     .Name = "Saveas1",
     .Caption = "Сохранить &как..",
     .ButtonName = "save_t",
     .Hint = "Сохранить в файл",
     .Picture = P::Save,
     .ButtonX = 59},
    {.Command = C::Print,
     .Menu = M::File,
     .Separated = true,
     .Name = "Print1",
     .Caption = "&Печать"},
    {.Command = C::ExportSvg, .Menu = M::File, .Name = "ExportSvg1", .Caption = "&Экспорт в SVG…"},
    {.Command = C::ExportPdf, .Menu = M::File, .Name = "ExportPdf1", .Caption = "Экспорт в &PDF…"},
    {.Command = C::Exit,
     .Menu = M::File,
     .Separated = true,
     .Name = "Exit1",
     .Caption = "&Выход",
     .Keys = "Ctrl+Q"},
    {.Command = C::Undo,
     .Menu = M::Edit,
     .Name = "Undo1",
     .Caption = "&Отменить",
     .Keys = "Ctrl+Z"},
    {.Command = C::Redo,
     .Menu = M::Edit,
     .Name = "Redo1",
     .Caption = "&Повторить",
     .Keys = "Ctrl+Y; Ctrl+Shift+Z"},
    {.Command = C::NodeMenu},
    {.Command = C::Search, .Menu = M::Node, .Name = "search_m", .Caption = "&Поиск узла"},
    {.Command = C::CopyNode,
     .Menu = M::Node,
     .Name = "copyn_m",
     .Caption = "&Копировать",
     .ButtonName = "copy_b",
     .Hint = "Копировать узел в буфер",
     .Picture = P::Copy,
     .ButtonX = 168},
    {.Command = C::PasteNode,
     .Menu = M::Node,
     .Name = "insertn_m",
     .Caption = "&Вставить",
     .ButtonName = "paste_b",
     .Hint = "Вставить из буфера",
     .Picture = P::Paste,
     .ButtonX = 198},
    {.Command = C::LevelMenu},
    {.Command = C::UpLevel,
     .Menu = M::Level,
     .Name = "UpLevel_m",
     .Caption = "Подняться &выше",
     .ButtonName = "uplevel_t",
     .Hint = "Подняться на уровень",
     .Picture = P::Up,
     .ButtonX = 247},
    {.Command = C::LevelParams,
     .Menu = M::Level,
     .Name = "Par_m",
     .Caption = "П&араметры слоя",
     .PanelName = "Levelp",
     .PanelCaption = "Слой",
     .PanelY = 101},
    {.Command = C::Hierarchy,
     .Menu = M::Level,
     .Separated = true,
     .Name = "ierarchy_m",
     .Caption = "&Иерархия слоев",
     .ButtonName = "tree",
     .Hint = "Иерархия процессов",
     .Picture = P::Tree,
     .ButtonX = 277},
    {.Command = C::Straighten,
     .Menu = M::Level,
     .Name = "linear",
     .Caption = "&Распрямить линии-ссылки"},
    {.Command = C::ClearLevel,
     .Menu = M::Level,
     .Name = "Del_all",
     .Caption = "&Удалить все узлы текущей плоскости"},
    {.Command = C::SaveImage,
     .Menu = M::Level,
     .Separated = true,
     .Name = "save_image",
     .Caption = "&Сохранить изображение как.."},
    {.Command = C::ModBeg,
     .Menu = M::Model,
     .Name = "ModBeg_m",
     .Caption = "Mod&Beg - инициализация модели",
     .PanelName = "ModBeg",
     .PanelCaption = "ModBeg",
     .PanelY = 2},
    {.Command = C::ModEnd,
     .Menu = M::Model,
     .Name = "ModEnd_m",
     .Caption = "Mod&End - завершение модели",
     .PanelName = "ModEnd",
     .PanelCaption = "ModEnd",
     .PanelY = 35},
    {.Command = C::Variables,
     .Menu = M::Model,
     .Separated = true,
     .Name = "Values_m",
     .Caption = "&Переменные модели",
     .PanelName = "Values",
     .PanelCaption = "Переменные",
     .PanelY = 68},
    {.Command = C::Accounts,
     .Menu = M::Model,
     .Separated = true,
     .Name = "accounts_m",
     .Caption = "План &счетов бухгалтерии"},
    {.Command = C::DisplayOptions,
     .Menu = M::Options,
     .Name = "N1",
     .Caption = "&Настройки экрана..",
     .ButtonName = "options_t",
     .Hint = "Настройки",
     .Picture = P::Settings,
     .ButtonX = 385},
    {.Command = C::Generate,
     .Menu = M::Run,
     .Name = "GenerateKRVfile1",
     .Caption = "&Генерировать C++ файл",
     .ButtonName = "generate_t",
     .Hint = "Генерировать cpp-файл.",
     .Picture = P::Generate,
     .ButtonX = 336},
    {.Command = C::Check,
     .Menu = M::Run,
     .Name = "Analize1",
     .Caption = "&Проверка корректности графа",
     .ButtonName = "analize_t",
     .Hint = "Анализировать граф модели",
     .Picture = P::Analyse,
     .ButtonX = 306},
    {.Command = C::TileVertical,
     .Menu = M::Window,
     .Name = "tilev_m",
     .Caption = "Упорядочить &вертикально"},
    {.Command = C::TileHorizontal,
     .Menu = M::Window,
     .Name = "tileh_m",
     .Caption = "Упорядочить &горизонтально"},
    {.Command = C::Cascade, .Menu = M::Window, .Name = "cascade_m", .Caption = "&Каскад"},
    {.Command = C::ArrangeIcons,
     .Menu = M::Window,
     .Name = "arrange_icons_m",
     .Caption = "Упорядочить &значки"},
    {.Command = C::Help, .Menu = M::Help, .Name = "Help1", .Caption = "&Помощь", .Keys = "F1"},
    {.Command = C::About,
     .Menu = M::Help,
     .Name = "About",
     .Caption = "&О программе",
     .ButtonName = "help_t",
     .Hint = "Помощь",
     .Picture = P::Help,
     .ButtonX = 415},
    {.Command = C::RootLevel},
    {.Command = C::ElasticArrows,
     .Menu = M::LevelPopup,
     .Name = "elastic_arrows",
     .Caption = "Прямые &стрелки",
     .Checkable = true},
    {.Command = C::ShowNames,
     .Menu = M::LevelPopup,
     .Name = "show_names",
     .Caption = "Показывать &имена",
     .Checkable = true},
    {.Command = C::Properties,
     .Menu = M::LevelPopup,
     .Name = "properties",
     .Caption = "&Параметры узла...",
     .ButtonName = "prop_b",
     .Hint = "Параметры узла",
     .Picture = P::Properties,
     .ButtonX = 138},
    {.Command = C::SearchButton,
     .ButtonName = "search_t",
     .Hint = "Поиск узла",
     .Picture = P::Search,
     .ButtonX = 109},
    {.Command = C::ListParams,
     .Menu = M::ListPopup,
     .Name = "params",
     .Caption = "&Параметры узла"},
    {.Command = C::ListGoThere,
     .Menu = M::ListPopup,
     .Name = "go_there",
     .Caption = "Перейти на п&лоскость"},
    {.Command = C::ListCopy,
     .Menu = M::ListPopup,
     .Name = "copyn",
     .Caption = "&Копировать в буфер"},
}};

// Runs at compile time. Were Save's entry moved above OpenFile's, Commands[1].Command would be
// Save instead of OpenFile and the build would fail.
constexpr bool InCommandOrder() {
    for (std::size_t i = 0; i < Commands.size(); ++i)
        if (Commands[i].Command != static_cast<TCommand>(i))
            return false;
    return true;
}
static_assert(InCommandOrder(), "a command's controls stand at the place of the command");

// The commands that have a control, ordered by its place.
std::vector<TCommand> Placed(const char* TCommandInfo::*name, int TCommandInfo::*place) {
    // A null name means the command has no such control, so it is left out.
    std::vector<TCommand> placed;
    for (const TCommandInfo& info : Commands)
        if (info.*name)
            placed.push_back(info.Command);
    // Sorting by position rather than table order puts Check (306) before Generate (336), though
    // it comes after it in the table. The stable sort keeps table order between equal positions.
    std::ranges::stable_sort(placed, {}, [place](TCommand command) {
        return Commands[static_cast<std::size_t>(command)].*place;
    });
    return placed;
}

} // namespace

// Valid for every command below CommandCount, because the static_assert ties each entry's place to
// its command.
const TCommandInfo& CommandInfo(TCommand command) {
    return Commands[static_cast<std::size_t>(command)];
}

// Indexed by the enum value, so M::Count itself is not a valid argument.
const TMenuInfo& MenuInfo(TMenu menu) {
    return Menus[static_cast<std::size_t>(menu)];
}

// Runs from New at 0 to About at 415, with SearchButton (109) between SaveAs and Properties.
std::vector<TCommand> ToolbarCommands() {
    return Placed(&TCommandInfo::ButtonName, &TCommandInfo::ButtonX);
}

// Gives ModBeg, ModEnd, Variables, then LevelParams, by PanelY 2, 35, 68 and 101.
std::vector<TCommand> PanelCommands() {
    return Placed(&TCommandInfo::PanelName, &TCommandInfo::PanelY);
}

} // namespace korvald
