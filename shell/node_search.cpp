/*
 * Finds the model's nodes that match a query, either by number or by a part of the name with an
 * optional kind. It keeps the query so that Repeat can run it again on the changed model. Go
 * stores the query and runs it, and Run clears and refills Found by scanning every slot.
 * ResultLine and LineNode turn a found slot into a list line and back.
 */
#include "shell/node_search.h"

#include "base/cp1251.h"
#include "base/integer_text.h"

namespace korvald {

std::string TNodeSearch::Go(const TModel& model, TQuery query) {
    Last = std::move(query);
    // Run fails only when the number field holds no integer; the error text is returned then, and
    // Found stays empty because Run cleared it first.
    return Run(model) ? std::string() : Utf8ToCp1251("Значение надо указывать!!!.");
}

void TNodeSearch::Repeat(const TModel& model) {
    // Before any Go there is no query, and Found is left as it is.
    if (Last)
        Run(model);
}

bool TNodeSearch::Run(const TModel& model) {
    // Cleared first, so every early return leaves an empty result.
    Found.clear();
    const TQuery& query = *Last;
    std::optional<std::int32_t> number;
    if (query.ByNumber) {
        number = ParseInteger(query.Number);
        if (!number)
            return false;
    } else if (!Cp1251Holds(query.Name)) {
        // A name part that Windows-1251 cannot hold ends the search with no error and no nodes.
        return true;
    }
    const std::string name = Utf8ToCp1251(query.Name);
    // Slots run from 1 to LastSlot inclusive and free slots are skipped, so Found comes out in
    // slot order.
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n))
            continue;
        const TItemRec& rec = model[n];
        // An empty name part matches every name, since find of an empty string returns 0.
        const bool match = query.ByNumber ? rec.Number == *number
                                          : rec.Name.find(name) != std::string::npos &&
                                                (!query.Kind || rec.Kind == *query.Kind);
        if (match)
            Found.push_back(n);
    }
    return true;
}

std::string TNodeSearch::ResultLine(const TModel& model, int slot) {
    const TItemRec& rec = model[slot];
    return std::to_string(slot) + ":" + rec.Name + ", " + KindToCode(rec.Kind);
}

std::optional<int> TNodeSearch::LineNode(const std::string& line) {
    // The first colon is taken, so for "12:A:B, Q" a colon inside the name does no harm and "12"
    // gives 12.
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    return ParseInteger(std::string_view(line).substr(0, colon));
}

} // namespace korvald
