#pragma once

#include "model/store.h"

#include <optional>
#include <string>
#include <vector>

namespace korvald {

// The node search: by number, or by a part of the name together with a kind. It keeps what it
// was last asked, so that its results can follow the model as it changes.
class TNodeSearch {
public:
    struct TQuery {
        bool ByNumber = true;
        std::string Number; // the number field
        // A part of the name as typed (UTF-8), case-sensitive; empty finds any name. A
        // character that Windows-1251 cannot hold stands in no name, so such a part finds none.
        std::string Name;
        std::optional<ItemKind> Kind;
    };

    // The nodes found, in slot order.
    const std::vector<int>& Results() const { return Found; }

    // Runs a search; the error to show (Windows-1251), empty when there is none. A number field
    // that holds no number finds nothing.
    std::string Go(const TModel& model, TQuery query);
    // The last search once more, on the model as it is now.
    void Repeat(const TModel& model);

    // "12:Name, Q": the slot, the name and the kind code.
    static std::string ResultLine(const TModel& model, int slot);
    // The node a result line names: the number before its first ":".
    static std::optional<int> LineNode(const std::string& line);

private:
    std::optional<TQuery> Last;
    std::vector<int> Found;

    bool Run(const TModel& model);
};

} // namespace korvald
