/*
 * Splits a command's arguments into operands and options in one pass. An argument starting with
 * '-' and longer than one character is looked up among the command's options, split at its first
 * '=' or given the next argument as its value, and recorded in order. Everything else, and all
 * that follows "--", becomes an operand. Value and Last search the recorded options from the end,
 * so the latest occurrence wins.
 */
#include "cli/arguments.h"

#include <algorithm>

namespace korvald {
namespace {

constexpr std::string_view EndOfOptions = "--";

// A lone "-" is only one character long, so it stays an operand, as does an empty argument.
bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

} // namespace

bool TArguments::Has(std::string_view name) const {
    return std::any_of(Options.begin(), Options.end(),
                       [name](const auto& option) { return option.first == name; });
}

// Searches from the end, so "--level 2 --level 5" gives "5"; a switch found here yields an empty
// string, not nullopt.
std::optional<std::string> TArguments::Value(std::string_view name) const {
    const auto last = std::find_if(Options.rbegin(), Options.rend(),
                                   [name](const auto& option) { return option.first == name; });
    return last == Options.rend() ? std::nullopt : std::optional(last->second);
}

// The outer loop walks the options from the latest, so given "--a --b --a" and names {--a, --b}
// the answer is "--a"; the view returned is one of `names`, not the stored option text.
std::string_view TArguments::Last(std::initializer_list<std::string_view> names) const {
    for (auto option = Options.rbegin(); option != Options.rend(); ++option)
        for (const std::string_view name : names)
            if (option->first == name)
                return name;
    return {};
}

std::optional<TArguments> ParseArguments(const std::vector<std::string>& args,
                                         const std::vector<TOption>& options,
                                         std::string& problem) {
    TArguments parsed;
    bool literal = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == EndOfOptions) {
            // Everything after the first "--" is an operand, even another "--" or anything that
            // looks like an option.
            parsed.Operands.insert(parsed.Operands.end(), args.begin() + static_cast<long>(i) + 1,
                                   args.end());
            break;
        }
        if (!LooksLikeOption(arg)) {
            parsed.Operands.push_back(arg);
            continue;
        }
        // With no '=', equals is npos and substr takes the whole argument as the name; with one,
        // "--level=3" looks up "--level".
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [name](const TOption& o) { return o.Name == name; });
        // A switch given a value, such as "--force=1", is refused like an unknown option; once an
        // option with OperandsAfter has been seen, such an argument becomes an operand instead.
        if (option == options.end() || (!option->TakesValue && equals != std::string::npos)) {
            if (literal) {
                parsed.Operands.push_back(arg);
                continue;
            }
            problem = "неизвестный ключ «" + arg + "»";
            return std::nullopt;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (option->TakesValue) {
            if (i + 1 == args.size()) {
                problem = "после " + arg + " ожидалось значение";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, so "--level --force" gives
            // --level the value "--force".
            value = args[++i];
        }
        parsed.Options.emplace_back(name, std::move(value));
        // Once set, this stays set for all the arguments that follow.
        literal = literal || option->OperandsAfter;
    }
    return parsed;
}

} // namespace korvald
