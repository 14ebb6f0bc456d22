/*
 * For each variable position, lists in ascending order and without repeats the nodes whose texts
 * name the variable as a whole identifier. Names are mapped to their positions, and one TUserScan
 * then scans each node's parameters, the conditions and sources of its used out-links, its global
 * source and its code. The result is indexed by variable position, and entry 0 is unused.
 */
#include "model/variable_users.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace korvald {
namespace {

bool IsIdentifierByte(unsigned char c) {
    // Bytes from 0x80 up join identifiers, so a Windows-1251 letter right after a name makes it a
    // different word: "xЖ" does not match x.
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c >= 0x80;
}

// Positions of the variables by name; two variables may share a name.
using TVariablesByName = std::unordered_map<std::string_view, std::vector<int>>;

class TUserScan {
public:
    TUserScan(const TVariablesByName& byName, std::vector<std::vector<int>>& users)
        : ByName(byName), Users(users) {}

    void Scan(int node, std::string_view text) {
        // "a+b1" yields the words "a" and "b1". Since digits are identifier bytes, "1a" is one
        // word.
        std::size_t at = 0;
        while (at < text.size()) {
            if (!IsIdentifierByte(static_cast<unsigned char>(text[at]))) {
                ++at;
                continue;
            }
            const std::size_t start = at;
            while (at < text.size() && IsIdentifierByte(static_cast<unsigned char>(text[at])))
                ++at;
            // The lookup key is a view into the scanned text and is only used for the search.
            const auto found = ByName.find(text.substr(start, at - start));
            if (found == ByName.end())
                continue;
            // Nodes are scanned in ascending order, so a node already listed is the last one.
            for (const int v : found->second)
                if (Users[v].empty() || Users[v].back() != node)
                    Users[v].push_back(node);
        }
    }

    void Scan(int node, const std::optional<TTextList>& text) {
        // An absent text has nothing to scan.
        if (text)
            Scan(node, text->Joined());
    }

private:
    const TVariablesByName& ByName;
    std::vector<std::vector<int>>& Users;
};

} // namespace

std::vector<std::vector<int>> VariableUsers(const TModel& model) {
    // A VarCount outside 0..MaxVars is clamped, so the table lookups stay in range.
    const int count = std::clamp(model.VarCount, 0, MaxVars);
    std::vector<std::vector<int>> users(static_cast<std::size_t>(count) + 1);
    // The keys are views into model.VarNames, which stays alive for the whole call.
    TVariablesByName byName;
    for (int v = 1; v <= count; ++v)
        if (!model.VarNames[v].empty())
            byName[model.VarNames[v]].push_back(v);
    if (byName.empty())
        return users;
    TUserScan scan(byName, users);
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n))
            continue;
        const TItemRec& rec = model[n];
        const TItemTexts& texts = model.ItemTexts[n];
        for (int k = 1; k <= 6; ++k)
            scan.Scan(n, rec.Params[k]);
        // Only the out-link positions in use are scanned; anything left past LinkEnd is ignored.
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            scan.Scan(n, rec.Conditions[j]);
            scan.Scan(n, texts.LinkSources[j]);
        }
        scan.Scan(n, texts.GlobalSource);
        scan.Scan(n, texts.ClCode);
    }
    return users;
}

} // namespace korvald
