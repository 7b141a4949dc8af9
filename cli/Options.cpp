/*
 * Splits a command's arguments into positionals and options in a single pass, matching each option
 * by its exact name against the command's rule table. ParseArgs records options in the order
 * given, with their values taken after "=" or from the next argument. OnePositional and
 * NoPositionals then check the positional count. Every mistake goes through Fail, which throws
 * TUsageError instead of returning.
 */
#include "cli/Options.h"

#include "cli/Messages.h"

#include <algorithm>

namespace cli {

// "-" alone is a positional, but "--" and "-5" both count as options, so a text starting with "-"
// needs "--" in front of it.
bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

TParsedArgs ParseArgs(std::string_view command, std::span<const std::string> args,
                      std::span<const TOptionRule> rules) {
    TParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--", every argument is a positional, including a second "--".
        if (optionsEnded || !LooksLikeOption(arg)) {
            parsed.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The name runs up to the first "=", or is the whole argument if there is none. So
        // "--max=16" gives "--max" with the value "16", and "--glyph=a=x" gives the value "a=x".
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        // Names must match exactly, so abbreviations are unknown options.
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const TOptionRule& s) { return s.name == name; });
        if (rule == rules.end())
            Fail(std::string(command) + ": unknown option " + Quoted(name));
        // Has looks only at the options collected so far, so it is the second occurrence that
        // fails.
        if (!rule->repeatable && parsed.Has(rule->name))
            Fail(std::string(command) + ": option " + std::string(rule->name) + " is given twice");

        std::string value;
        // The next argument is taken as the value even if it looks like an option, and ++i keeps
        // it from being parsed again.
        if (rule->takesValue) {
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                Fail(std::string(command) + ": option " + std::string(rule->name) +
                     " needs a value");
        } else if (equals != std::string::npos) {
            Fail(std::string(command) + ": option " + std::string(rule->name) + " takes no value");
        }
        // The stored name is the rule's string_view, so the rules' storage must outlive the
        // result. A flag is stored with an empty value.
        parsed.options.emplace_back(rule->name, std::move(value));
    }
    return parsed;
}

const std::string& OnePositional(std::string_view command, std::string_view what,
                                 const TParsedArgs& parsed) {
    if (parsed.positionals.empty())
        Fail(std::string(command) + ": missing " + std::string(what));
    if (parsed.positionals.size() > 1)
        Fail(std::string(command) + ": unexpected argument " + Quoted(parsed.positionals[1]) +
             " (one " + std::string(what) + " only; quote it if it holds spaces)");
    return parsed.positionals.front();
}

void NoPositionals(std::string_view command, const TParsedArgs& parsed) {
    if (!parsed.positionals.empty())
        Fail(std::string(command) + ": unexpected argument " + Quoted(parsed.positionals.front()));
}

} // namespace cli
