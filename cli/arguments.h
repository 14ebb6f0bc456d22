#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// One option of a command: a switch ("--force") or one with a value, given as "--level N" or
// "--level=N".
struct TOption {
    std::string_view Name;
    bool TakesValue = false;
    // After it, an argument that is none of the command's options is an operand, whatever it
    // looks like: the files git hands a diff driver are never options.
    bool OperandsAfter = false;
};

// A command's arguments taken apart: "--" ends the options, and "-" (standard input or output)
// is an operand.
struct TArguments {
    std::vector<std::string> Operands;
    // The options given, in their order, each with its value (empty for a switch).
    std::vector<std::pair<std::string, std::string>> Options;

    bool Has(std::string_view name) const;
    // The value the option was given last.
    std::optional<std::string> Value(std::string_view name) const;
    // Which of the names was given last; empty when none was.
    std::string_view Last(std::initializer_list<std::string_view> names) const;
};

// nullopt, with what is wrong in `problem` ("неизвестный ключ «--frce»"), for an option the
// command does not take or one without its value.
std::optional<TArguments> ParseArguments(const std::vector<std::string>& args,
                                         const std::vector<TOption>& options, std::string& problem);

} // namespace korvald
