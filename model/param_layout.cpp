/*
 * Holds a fixed table of parameter layouts for nine kinds and looks it up by kind.
 * ParamDialogCaption and ParamName both go through ParamLayout and convert the stored UTF-8
 * captions to Windows-1251. A kind missing from the table, or a slot without a caption, gives an
 * empty string rather than an error.
 */
#include "model/param_layout.h"

#include "base/cp1251.h"

namespace korvald {
namespace {

using TItems = std::initializer_list<const char*>;

// Drop-down items shared by several slots: a slot given one of these lists is a drop-down box, and
// a slot without one is a text box.
const TItems Law = {"none", "norm", "unif", "expo", "erln", "beta"};
const TItems Priority = {"none", "prty"};
const TItems Absolute = {"none", "abs"};
const TItems Inherit = {"none", "copy"};

// Slots not listed in an entry keep the default Caption of nullptr, so Queue, for example, uses
// slot 1 and reads slots 2 to 6 as unused.
const TParamLayout ParamLayouts[] = {
    {ItemKind::AG,
     "AG детализация",
     {{{"Приоритет:"},
       {"Закон распределения:", Law},
       {"Параметр 1:"},
       {"Параметр 2:"},
       {"Параметр 3:"}}}},
    {ItemKind::CR,
     "Creat детализация",
     {{{"Семейство:"}, {"Мощность:"}, {"Наследование:", Inherit}}}},
    {ItemKind::DEL,
     "Delete детализация",
     {{{"Диапазон поглощающих, от:"},
       {"Диапазон поглощающих, до:"},
       {"Семейство уничтожаемых:"},
       {"Мощность:"}}}},
    {ItemKind::Q, "Queue детализация", {{{"Приоритет:", Priority}}}},
    {ItemKind::S,
     "Serv детализация",
     {{{"Число каналов:"},
       {"Приоритетность:", Absolute},
       {"Закон распределения:", Law},
       {"Параметр 1:"},
       {"Параметр 2:"},
       {"Параметр 3:"}}}},
    {ItemKind::AT, "Attach детализация", {{{"Количество:"}, {"Приоритетность:", Priority}}}},
    {ItemKind::SND,
     "Send детализация",
     {{{"Приемник:"}, {"Сумма:"}, {"Приоритетность:", Priority}}}},
    {ItemKind::PAY,
     "Pay детализация",
     {{{"Приемник:"}, {"Сумма:"}, {"Источник:"}, {"Приоритет:", Priority}}}},
    {ItemKind::RNT,
     "Rent детализация",
     {{{"Количество:"}, {"Источник:"}, {"Приоритет:", Priority}}}},
};

} // namespace

const TParamLayout* ParamLayout(ItemKind kind) {
    for (const TParamLayout& layout : ParamLayouts)
        if (layout.Kind == kind)
            return &layout;
    return nullptr;
}

std::string ParamDialogCaption(ItemKind kind) {
    const TParamLayout* layout = ParamLayout(kind);
    return layout ? Utf8ToCp1251(layout->Caption) : std::string();
}

// Slot numbers 1..6 index Slots[slot - 1]. For Q, slot 1 gives "Приоритет" with its colon removed,
// while slot 2 (no caption), slot 0 and slot 7 all give an empty string.
std::string ParamName(ItemKind kind, int slot) {
    const TParamLayout* layout = ParamLayout(kind);
    if (!layout || slot < 1 || slot > static_cast<int>(layout->Slots.size()))
        return {};
    const char* caption = layout->Slots[static_cast<std::size_t>(slot - 1)].Caption;
    if (!caption)
        return {};
    std::string name = Utf8ToCp1251(caption);
    if (name.ends_with(':'))
        name.pop_back();
    return name;
}

} // namespace korvald
