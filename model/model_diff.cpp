/*
 * Compares two models and lists node changes and model-wide field and text changes, with every
 * caption in Windows-1251. DiffModels first pairs vacated slots with newly filled ones that look
 * alike, treating each pair as a renumbered node. It then walks every slot, comparing nodes
 * present on both sides and marking the rest as added or removed, and finally compares the model
 * name, options, variables and model texts. DescribeModel reuses the comparison against a blank
 * model, and WithoutPositions filters the result afterwards.
 */
#include "model/model_diff.h"

#include "base/cp1251.h"
#include "model/param_layout.h"
#include "model/text_diff.h"

#include <map>

namespace korvald {
namespace {

std::string Text(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

std::string Place(TPoint point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// Both NoNode and 0 print as the same "none" word.
std::string NodeRef(int number) {
    return number == NoNode || number == 0 ? Text("нет") : std::to_string(number);
}

// Node numbers of `before` under the numbers they have in `after`: the same but for renumbered
// nodes.
using TRenumbering = std::map<int, int>;

// A number that is absent from the map keeps its own value.
int Renumbered(const TRenumbering& renumbering, int number) {
    const auto found = renumbering.find(number);
    return found == renumbering.end() ? number : found->second;
}

// Nearly every value of two versions of a model is equal: a field's name is made only for a
// value that differs.
template <typename TName>
void Compare(std::vector<TFieldChange>& fields, const TName& name, const std::string& old,
             const std::string& now, bool position = false) {
    // `name` is a callable, so the caption is built only for a value that changed.
    if (old != now)
        fields.push_back({name(), old, now, position});
}

auto Named(const char* utf8) {
    return [utf8] { return Text(utf8); };
}

// An absent text counts as empty, so nullopt against an empty list is no change.
const TTextList& Lines(const std::optional<TTextList>& text) {
    static const TTextList none;
    return text ? *text : none;
}

// The views point into `lines`, which must outlive the diff built from them.
std::vector<std::string_view> Views(const TTextList& lines) {
    return {lines.begin(), lines.end()};
}

template <typename TName>
void CompareText(std::vector<TTextChange>& texts, const TName& name,
                 const std::optional<TTextList>& old, const std::optional<TTextList>& now) {
    if (Lines(old) != Lines(now))
        texts.push_back({name(), UnifiedDiff(Views(Lines(old)), Views(Lines(now)))});
}

// One output link: its target under the numbering of `after`, bends, condition and text.
struct TLink {
    // For links read from `before`, the target is already renumbered, so it matches the same
    // node's target in `after`.
    int Target;
    TPoint Bend1;
    TPoint Bend2;
    // Points into the model the link was read from and stays valid only while that model does.
    const std::string* Condition;
    const std::optional<TTextList>* Source;
};

std::vector<TLink> Links(const TModel& model, int node, const TRenumbering& renumbering) {
    const TItemRec& rec = model[node];
    std::vector<TLink> links;
    for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j)
        links.push_back({Renumbered(renumbering, rec.OutLinks[j]), rec.OutXY1[j], rec.OutXY2[j],
                         &rec.Conditions[j], &model.ItemTexts[node].LinkSources[j]});
    return links;
}

// Links are matched by target, the n-th link to a target with the n-th: their order in the list
// carries no meaning.
void CompareLinks(TNodeDiff& diff, const std::vector<TLink>& old, const std::vector<TLink>& now) {
    // Matching is greedy: each old link takes the first unmatched new link to the same target. For
    // example, old targets [5, 5, 7] against new [7, 5] match the first 5 and the 7, so the second
    // old 5 is reported removed.
    std::vector<bool> matched(now.size(), false);
    for (const TLink& link : old) {
        const auto field = [&](const char* what) {
            return Text("связь на ") + NodeRef(link.Target) + Text(what);
        };
        std::size_t k = 0;
        while (k < now.size() && (matched[k] || now[k].Target != link.Target))
            ++k;
        if (k == now.size()) {
            diff.Fields.push_back({field(""), *link.Condition, std::nullopt});
            continue;
        }
        matched[k] = true;
        Compare(
            diff.Fields, [&] { return field(", условие"); }, *link.Condition, *now[k].Condition);
        // Bend changes carry Position true, so MovedOnly and WithoutPositions treat them like a
        // moved node.
        if (link.Bend1 != now[k].Bend1 || link.Bend2 != now[k].Bend2)
            diff.Fields.push_back({field(", изгибы"), Place(link.Bend1) + " " + Place(link.Bend2),
                                   Place(now[k].Bend1) + " " + Place(now[k].Bend2), true});
        CompareText(
            diff.Texts, [&] { return Text("текст связи на ") + NodeRef(link.Target); },
            *link.Source, *now[k].Source);
    }
    for (std::size_t k = 0; k < now.size(); ++k)
        if (!matched[k])
            diff.Fields.push_back(
                {Text("связь на ") + NodeRef(now[k].Target), std::nullopt, *now[k].Condition});
}

TNodeDiff CompareNodes(const TModel& before, int oldNumber, const TModel& after, int number,
                       const TRenumbering& renumbering) {
    const TItemRec& old = before[oldNumber];
    const TItemRec& now = after[number];
    // Built as Changed; DiffModels decides whether a node with no differences is kept.
    TNodeDiff diff{
        TNodeDiffKind::Changed, number, oldNumber, now.Name, now.Kind, now.Level, {}, {}};
    Compare(diff.Fields, Named("вид"), KindToCode(old.Kind), KindToCode(now.Kind));
    Compare(diff.Fields, Named("уровень"), std::to_string(old.Level), std::to_string(now.Level));
    Compare(diff.Fields, Named("положение"), Place({old.X, old.Y}), Place({now.X, now.Y}), true);
    Compare(diff.Fields, Named("имя"), old.Name, now.Name);
    // A parameter is named as its dialog names it, by the kind the node has now, or had; a
    // slot neither kind uses holds nothing the model means.
    for (int k = 1; k <= 6; ++k) {
        // Covers parameters 1 to 6. A change is named by the current kind's caption, or else by
        // the old kind's, and it is dropped when neither kind uses that slot.
        if (old.Params[k] == now.Params[k])
            continue;
        std::string name = ParamName(now.Kind, k);
        if (name.empty())
            name = ParamName(old.Kind, k);
        if (!name.empty())
            diff.Fields.push_back({std::move(name), old.Params[k], now.Params[k]});
    }
    Compare(diff.Fields, Named("подуровень"), std::to_string(old.SubLevel),
            std::to_string(now.SubLevel));
    // The old sublevel ends are renumbered into the numbering of `after` before they are compared.
    Compare(diff.Fields, Named("вход подуровня"), NodeRef(Renumbered(renumbering, old.SubInput)),
            NodeRef(now.SubInput));
    Compare(diff.Fields, Named("выход подуровня"), NodeRef(Renumbered(renumbering, old.SubOutput)),
            NodeRef(now.SubOutput));
    // The new side passes an empty renumbering, since its numbers are already those of `after`.
    CompareLinks(diff, Links(before, oldNumber, renumbering), Links(after, number, {}));
    const TItemTexts& oldTexts = before.ItemTexts[oldNumber];
    const TItemTexts& nowTexts = after.ItemTexts[number];
    CompareText(diff.Texts, Named("глобальный текст"), oldTexts.GlobalSource,
                nowTexts.GlobalSource);
    CompareText(diff.Texts, Named("текст узла"), oldTexts.ClCode, nowTexts.ClCode);
    return diff;
}

TNodeDiff Lone(const TModel& model, int number, TNodeDiffKind change) {
    const TItemRec& rec = model[number];
    return {change, number, number, rec.Name, rec.Kind, rec.Level, {}, {}};
}

// Compares only kind, level, position and name; parameters, links and texts may differ.
bool SameAppearance(const TItemRec& a, const TItemRec& b) {
    return a.Kind == b.Kind && a.Level == b.Level && a.X == b.X && a.Y == b.Y && a.Name == b.Name;
}

// A node gone from `before` and one new in `after` that look the same are one node renumbered.
TRenumbering FindRenumbering(const TModel& before, const TModel& after) {
    TRenumbering renumbering;
    std::vector<bool> taken(MaxSlot + 1, false);
    for (int old = 1; old <= MaxSlot; ++old) {
        if (!before.IsNode(old) || after.IsNode(old))
            continue;
        for (int now = 1; now <= MaxSlot; ++now)
            if (!taken[now] && after.IsNode(now) && !before.IsNode(now) &&
                SameAppearance(before[old], after[now])) {
                taken[now] = true;
                renumbering[old] = now;
                break;
            }
    }
    return renumbering;
}

void CompareVariables(std::vector<TFieldChange>& fields, const TModel& before,
                      const TModel& after) {
    const auto variables = [](const TModel& model) {
        std::map<std::string, std::string> found;
        // Indexes are capped at MaxVars. Variables are keyed by name, so reordering them is no
        // change, and a name that appears twice keeps its later entry.
        for (int v = 1; v <= std::min(model.VarCount, MaxVars); ++v)
            found[model.VarNames[v]] = Text("вид ") + std::to_string(model.VarKinds[v]) + ", " +
                                       Text("значение «") + model.VarValues[v] + Text("»");
        return found;
    };
    const auto old = variables(before);
    const auto now = variables(after);
    for (const auto& variable : old) {
        const std::string& name = variable.first;
        const auto other = now.find(name);
        if (other == now.end())
            fields.push_back({Text("переменная ") + name, variable.second, std::nullopt});
        else
            Compare(
                fields, [&] { return Text("переменная ") + name; }, variable.second, other->second);
    }
    for (const auto& [name, value] : now)
        if (!old.contains(name))
            fields.push_back({Text("переменная ") + name, std::nullopt, value});
}

} // namespace

// A renumbered node is never moved-only, and the node needs at least one field, every one of them
// a position.
bool TNodeDiff::MovedOnly() const {
    return Change == TNodeDiffKind::Changed && OldNumber == Number && Texts.empty() &&
           !Fields.empty() &&
           std::all_of(Fields.begin(), Fields.end(),
                       [](const TFieldChange& field) { return field.Position; });
}

TModelDiff DiffModels(const TModel& before, const TModel& after) {
    TModelDiff diff;
    const TRenumbering renumbering = FindRenumbering(before, after);
    std::map<int, int> renumberedTo; // new number -> old
    for (const auto& [old, now] : renumbering)
        renumberedTo[now] = old;
    for (int n = 1; n <= MaxSlot; ++n) {
        // An old number that was renumbered does not count as being in `before`, so it is not
        // reported as removed.
        const bool inBefore = before.IsNode(n) && !renumbering.contains(n);
        const auto from = renumberedTo.find(n);
        const int oldNumber = from != renumberedTo.end() ? from->second : n;
        const bool inAfter = after.IsNode(n);
        // A node is compared when slot n is filled in `after` and either received a renumbered
        // node or already held one.
        if (inAfter && (from != renumberedTo.end() || before.IsNode(n))) {
            TNodeDiff node = CompareNodes(before, oldNumber, after, n, renumbering);
            // An unchanged node is kept only when it was renumbered.
            if (!node.Fields.empty() || !node.Texts.empty() || oldNumber != n)
                diff.Nodes.push_back(std::move(node));
        } else if (inAfter) {
            diff.Nodes.push_back(Lone(after, n, TNodeDiffKind::Added));
        }
        // A slot that empties is reported after the slot's own check, so every entry appears in
        // slot order.
        if (inBefore && !after.IsNode(n))
            diff.Nodes.push_back(Lone(before, n, TNodeDiffKind::Removed));
    }
    Compare(diff.ModelFields, Named("имя модели"), before.ModelName, after.ModelName);
    for (std::size_t k = 1; k < before.ModBegOptions.size(); ++k)
        Compare(
            diff.ModelFields, [k] { return Text("параметр начала ") + std::to_string(k); },
            before.ModBegOptions[k], after.ModBegOptions[k]);
    for (std::size_t k = 1; k < before.ModEndOptions.size(); ++k)
        Compare(
            diff.ModelFields, [k] { return Text("параметр окончания ") + std::to_string(k); },
            before.ModEndOptions[k], after.ModEndOptions[k]);
    CompareVariables(diff.ModelFields, before, after);
    CompareText(diff.ModelTexts, Named("предварительные описания"), before.ModelForward,
                after.ModelForward);
    CompareText(diff.ModelTexts, Named("начальные действия"), before.ModelBegin, after.ModelBegin);
    return diff;
}

// Against a blank model, every node first comes out as Added. Each one is then rebuilt as Changed
// against a blank slot that has its kind, level and name, so those are left out and every other
// value appears as a change from the blank one.
TModelDiff DescribeModel(const TModel& model) {
    TModel blank = NewModel(0);
    TModelDiff description = DiffModels(blank, model);
    for (TNodeDiff& node : description.Nodes) {
        // The line that names a node gives its kind, level and name.
        TItemRec& free = blank[node.Number];
        free.Kind = node.Kind;
        free.Level = node.Level;
        free.Name = node.Name;
        node = CompareNodes(blank, node.Number, model, node.Number, {});
    }
    return description;
}

// After position changes are dropped, a Changed node is kept only when it was renumbered or still
// has a field or text left.
TModelDiff WithoutPositions(TModelDiff diff) {
    std::vector<TNodeDiff> nodes;
    for (TNodeDiff& node : diff.Nodes) {
        std::erase_if(node.Fields, [](const TFieldChange& field) { return field.Position; });
        if (node.Change != TNodeDiffKind::Changed || node.OldNumber != node.Number ||
            !node.Fields.empty() || !node.Texts.empty())
            nodes.push_back(std::move(node));
    }
    diff.Nodes = std::move(nodes);
    return diff;
}

} // namespace korvald
