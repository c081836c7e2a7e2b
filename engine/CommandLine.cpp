/*
 * Stores each declared option as a name, a value name and a reader function; Parse finds options
 * by exact name and calls the reader, which writes into the caller's variable. Targets are
 * captured by reference, so they must outlive Parse. An empty value name marks an option that
 * takes no value.
 */
#include "engine/CommandLine.h"

#include <algorithm>

namespace Engine {

CommandLine& CommandLine::Flag(const std::string& name, bool& target, const std::string& help) {
    options.push_back({name, "", help, [&target](const std::string&) { target = true; }});
    return *this;
}

CommandLine& CommandLine::Action(const std::string& name, std::function<void()> action, const std::string& help) {
    // The action runs inside Parse, at its place among the arguments, so targets of later options
    // still hold their old values.
    options.push_back({name, "", help, [action = std::move(action)](const std::string&) { action(); }});
    return *this;
}

CommandLine& CommandLine::Text(const std::string& name, std::string& target, const std::string& valueName,
                               const std::string& help) {
    return Custom(
        name, valueName, [&target](const std::string& text) { target = text; }, help);
}

CommandLine& CommandLine::Text(const std::string& name, std::optional<std::string>& target,
                               const std::string& valueName, const std::string& help) {
    return Custom(
        name, valueName, [&target](const std::string& text) { target = text; }, help);
}

CommandLine& CommandLine::Choice(const std::string& name, std::string& target, std::vector<std::string> choices,
                                 const std::string& help) {
    std::string names;
    // "low" and "high" become "low|high", used both in the help line and in the error.
    for (const std::string& choice : choices)
        names += (names.empty() ? "" : "|") + choice;
    return Custom(
        name, names,
        [name, names, &target, choices = std::move(choices)](const std::string& text) {
            if (std::find(choices.begin(), choices.end(), text) == choices.end())
                throw Error(name + " is one of " + names + ", not '" + text + "'");
            target = text;
        },
        help);
}

CommandLine& CommandLine::Custom(const std::string& name, const std::string& valueName,
                                 std::function<void(const std::string&)> read, const std::string& help) {
    // An empty value name would make Parse treat the option as a flag and pass it no text.
    options.push_back({name, valueName.empty() ? "VALUE" : valueName, help, std::move(read)});
    return *this;
}

std::vector<std::string> CommandLine::Parse(const std::vector<std::string>& args, bool keepUnknown) {
    std::vector<std::string> unknown;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The whole argument must match, so "--seed=5" does not find "--seed".
        auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == arg; });
        if (option == options.end()) {
            if (!keepUnknown) throw Error("unknown option '" + arg + "'");
            unknown.push_back(arg);
            continue;
        }
        seen.insert(arg);
        if (option->valueName.empty()) {
            option->read("");
            continue;
        }
        if (i + 1 >= args.size()) throw Error(arg + " needs a value");
        try {
            // The next argument is taken as the value whatever it looks like, even when it is
            // another option's name.
            option->read(args[++i]);
        } catch (const Error&) {
            // Error is a std::exception too, so it is let through first; the handler below wraps
            // the others, and a caller need only catch Error for a bad value.
            throw;
        } catch (const std::exception& e) {
            throw Error(e.what());
        }
    }
    return unknown;
}

std::string CommandLine::Help(const std::string& indent) const {
    std::vector<std::string> heads;
    std::size_t width = 0;
    for (const Option& option : options) {
        heads.push_back(option.valueName.empty() ? option.name : option.name + " " + option.valueName);
        width = std::max(width, heads.back().size());
    }
    std::string out;
    for (std::size_t i = 0; i < options.size(); ++i) {
        out += indent + heads[i];
        // The width is that of the longest head, so the padding is at least 2: heads of 6 and 10
        // characters get 6 and 2 spaces.
        if (!options[i].help.empty()) out += std::string(width + 2 - heads[i].size(), ' ') + options[i].help;
        out += '\n';
    }
    return out;
}

// A bound equal to the type's own limit is left out: low 1 with no upper limit gives " of at least
// 1".
std::string CommandLine::RangeText(std::intmax_t low, std::uintmax_t high, bool anyLow, bool anyHigh) {
    if (anyLow && anyHigh) return "";
    if (anyHigh) return " of at least " + std::to_string(low);
    if (anyLow) return " of at most " + std::to_string(high);
    return " from " + std::to_string(low) + " to " + std::to_string(high);
}

} // namespace Engine
