/*
 * Prints model differences for people, for tools and for git. A TModelDiff is printed as a
 * reader's text, as JSON, or as a one-model listing. The raw text of files that cannot be read as
 * models is printed as is, or as a line-by-line unified diff. Model strings are Windows-1251 and
 * are converted to UTF-8 as they are printed, and JSON escaping works on the converted text.
 */
#include "cli/diff_output.h"

#include "base/cp1251.h"
#include "model/text_diff.h"

#include <algorithm>
#include <cstdio>

namespace korvald {
namespace {

std::string U(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

// A present value is printed in guillemets, an absent one as a dash.
std::string Quoted(const std::optional<std::string>& value) {
    return value ? "«" + U(*value) + "»" : "—";
}

// Changed falls out of the switch to the last return, so any kind other than Added or Removed
// prints as changed.
std::string KindName(TNodeDiffKind change) {
    switch (change) {
    case TNodeDiffKind::Added:
        return "добавлен";
    case TNodeDiffKind::Removed:
        return "удалён";
    case TNodeDiffKind::Changed:
        break;
    }
    return "изменён";
}

void PrintTexts(const std::vector<TTextChange>& texts, std::ostream& out) {
    for (const TTextChange& text : texts) {
        out << "  " << U(text.Text) << ":\n";
        for (const std::string& line : text.Diff)
            out << "    " << U(line) << '\n';
    }
}

void PrintFields(const std::vector<TFieldChange>& fields, std::ostream& out) {
    for (const TFieldChange& field : fields) {
        out << "  " << U(field.Field) << ": ";
        // No old value means the field was added, and no new value means it was removed; only with
        // both present is an arrow printed, for example «a» → «b».
        if (!field.Old)
            out << "добавлена " << Quoted(field.New) << '\n';
        else if (!field.New)
            out << "удалена " << Quoted(field.Old) << '\n';
        else
            out << Quoted(field.Old) << " → " << Quoted(field.New) << '\n';
    }
}

// The values of one node or of the model, one a line.
void PrintValues(const std::vector<TFieldChange>& fields, const std::vector<TTextChange>& texts,
                 std::ostream& out) {
    // Only the New side is printed, an absent value as a dash.
    for (const TFieldChange& field : fields)
        out << "  " << U(field.Field) << ": " << Quoted(field.New) << '\n';
    for (const TTextChange& text : texts) {
        out << "  " << U(text.Text) << ":\n";
        // Only lines that start with '+' are kept, without the sign, so a text given as an
        // all-added diff prints as its plain lines.
        for (const std::string& line : text.Diff)
            if (line.starts_with('+'))
                out << "    " << U(line.substr(1)) << '\n';
    }
}

std::string Json(const std::string& cp1251) {
    std::string text = "\"";
    // Bytes are compared as unsigned, so UTF-8 bytes of 0x80 and up pass unchanged instead of
    // being taken as negative and escaped.
    for (const char c : Cp1251ToUtf8(cp1251)) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            text += escape;
        } else {
            text += c;
        }
    }
    return text + '"';
}

std::string Json(const std::optional<std::string>& value) {
    return value ? Json(*value) : "null";
}

// Writes the items comma-separated in brackets; an empty vector gives "[]".
template <typename T, typename F>
void JsonList(const std::vector<T>& items, std::ostream& out, F item) {
    out << '[';
    for (std::size_t k = 0; k < items.size(); ++k) {
        out << (k ? "," : "");
        item(items[k]);
    }
    out << ']';
}

void JsonChanges(const std::vector<TFieldChange>& fields, const std::vector<TTextChange>& texts,
                 std::ostream& out) {
    out << "\"fields\":";
    JsonList(fields, out, [&](const TFieldChange& field) {
        out << "{\"field\":" << Json(field.Field) << ",\"old\":" << Json(field.Old)
            << ",\"new\":" << Json(field.New)
            << ",\"position\":" << (field.Position ? "true" : "false") << '}';
    });
    out << ",\"texts\":";
    JsonList(texts, out, [&](const TTextChange& text) {
        out << "{\"text\":" << Json(text.Text) << ",\"diff\":";
        JsonList(text.Diff, out, [&](const std::string& line) { out << Json(line); });
        out << '}';
    });
}

// The lines of a file's text in UTF-8, without their ends.
std::vector<std::string> Lines(std::string_view cp1251) {
    std::vector<std::string> lines;
    // Each LF ends a line, a final line without LF is kept, a trailing LF adds no empty line, and
    // a CR before the LF is dropped: "a\r\nb" gives "a","b" and "\n\n" gives "","".
    while (!cp1251.empty()) {
        const std::size_t lf = cp1251.find('\n');
        std::string_view line = cp1251.substr(0, lf);
        // Without a further LF, the rest is the last line and is removed whole.
        cp1251.remove_prefix(lf == std::string_view::npos ? cp1251.size() : lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(U(std::string(line)));
    }
    return lines;
}

} // namespace

void PrintDiffText(const TModelDiff& diff, std::ostream& out) {
    for (const TNodeDiff& node : diff.Nodes) {
        out << "Узел " << node.Number << " «" << U(node.Name) << "» (" << KindToCode(node.Kind)
            << ", уровень " << node.Level << "): ";
        if (node.MovedOnly()) {
            // A moved node is one line: its place, or that only its links' bends moved.
            const auto place = std::find_if(node.Fields.begin(), node.Fields.end(),
                                            [](const TFieldChange& f) { return f.Old && f.New; });
            out << "перемещён " << U(*place->Old) << " → " << U(*place->New) << '\n';
            continue;
        }
        out << KindName(node.Change);
        // The old number is printed only when the node was renumbered.
        if (node.OldNumber != node.Number)
            out << ", прежний номер " << node.OldNumber;
        out << '\n';
        PrintFields(node.Fields, out);
        PrintTexts(node.Texts, out);
    }
    // The model paragraph is printed only when the model's own values changed.
    if (!diff.ModelFields.empty() || !diff.ModelTexts.empty()) {
        out << "Модель:\n";
        PrintFields(diff.ModelFields, out);
        PrintTexts(diff.ModelTexts, out);
    }
}

void PrintListing(const TModelDiff& description, std::ostream& out) {
    for (const TNodeDiff& node : description.Nodes) {
        out << "Узел " << node.Number << " «" << U(node.Name) << "» (" << KindToCode(node.Kind)
            << ", уровень " << node.Level << ")\n";
        PrintValues(node.Fields, node.Texts, out);
    }
    // Unlike PrintDiffText, the listing always has the model heading, even with nothing under it.
    out << "Модель:\n";
    PrintValues(description.ModelFields, description.ModelTexts, out);
}

void PrintDiffJson(const TModelDiff& diff, std::ostream& out) {
    out << "{\"equal\":" << (diff.Empty() ? "true" : "false") << ",\"nodes\":";
    JsonList(diff.Nodes, out, [&](const TNodeDiff& node) {
        // A node that only moved is called "moved" whatever its kind of change.
        const std::string change = node.MovedOnly()                        ? "moved"
                                   : node.Change == TNodeDiffKind::Added   ? "added"
                                   : node.Change == TNodeDiffKind::Removed ? "removed"
                                                                           : "changed";
        // old_number is always written, equal to number when the node kept it.
        out << "{\"change\":\"" << change << "\",\"number\":" << node.Number
            << ",\"old_number\":" << node.OldNumber << ",\"name\":" << Json(node.Name)
            << ",\"kind\":" << Json(KindToCode(node.Kind)) << ",\"level\":" << node.Level << ',';
        JsonChanges(node.Fields, node.Texts, out);
        out << '}';
    });
    out << ",\"model\":{";
    JsonChanges(diff.ModelFields, diff.ModelTexts, out);
    out << "}}\n";
}

void PrintPlainText(std::string_view cp1251, std::ostream& out) {
    for (const std::string& line : Lines(cp1251))
        out << line << '\n';
}

void PrintPlainDiff(std::string_view before, std::string_view after, const std::string& oldName,
                    const std::string& newName, std::ostream& out) {
    const std::vector<std::string> old = Lines(before);
    const std::vector<std::string> now = Lines(after);
    // The diff works on the converted lines, so a CR LF against an LF ending is no difference.
    const std::vector<std::string> hunks =
        UnifiedDiff({old.begin(), old.end()}, {now.begin(), now.end()});
    // Equal texts print nothing, not even the two header lines.
    if (hunks.empty())
        return;
    out << "--- " << oldName << "\n+++ " << newName << '\n';
    for (const std::string& line : hunks)
        out << line << '\n';
}

} // namespace korvald
