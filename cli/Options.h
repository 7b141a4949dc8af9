#pragma once
// The command line after the command: options by the rules of each command,
// and the positional arguments. Every mistake is a usage error.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

struct TOptionRule {
    std::string_view name; // with its dashes, e.g. "--max"
    bool takesValue;
    bool repeatable = false; // else given twice is an error
};

struct TParsedArgs {
    std::vector<std::string> positionals;
    std::vector<std::pair<std::string_view, std::string>>
        options; // option name, value ("" for a flag)

    std::optional<std::string> Value(std::string_view name) const {
        for (const auto& [option, value] : options)
            if (option == name)
                return value;
        return std::nullopt;
    }
    bool Has(std::string_view name) const { return Value(name).has_value(); }
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> Values(std::string_view name) const {
        std::vector<std::string> values;
        for (const auto& [option, value] : options)
            if (option == name)
                values.push_back(value);
        return values;
    }
};

// "-x", "--max", "--max=8"; a lone "-" is an argument.
bool LooksLikeOption(std::string_view arg);

// Parses the arguments after the command against the command's options. "--"
// ends the options; a value follows its option as the next argument or after "=".
TParsedArgs ParseArgs(std::string_view command, std::span<const std::string> args,
                      std::span<const TOptionRule> rules);

// The one positional argument, named `what` in the messages.
const std::string& OnePositional(std::string_view command, std::string_view what,
                                 const TParsedArgs& parsed);

void NoPositionals(std::string_view command, const TParsedArgs& parsed);

} // namespace cli
