#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// The options of one command line (the game's, or one of the simulator's commands), each declared once with
// its help line. Every value is checked as it is read, so "--seed abc" is an error rather than a silent 0.
class CommandLine {
public:
    // What Parse throws: a message for the person who typed the command.
    class Error : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    CommandLine& Flag(const std::string& name, bool& target, const std::string& help = "");
    CommandLine& Action(const std::string& name, std::function<void()> action, const std::string& help = "");
    CommandLine& Text(const std::string& name, std::string& target, const std::string& valueName,
                      const std::string& help = "");
    CommandLine& Text(const std::string& name, std::optional<std::string>& target, const std::string& valueName,
                      const std::string& help = "");
    // One of the given words.
    CommandLine& Choice(const std::string& name, std::string& target, std::vector<std::string> choices,
                        const std::string& help = "");
    // A value read by the caller, which throws Error (or std::invalid_argument) for a bad one.
    CommandLine& Custom(const std::string& name, const std::string& valueName,
                        std::function<void(const std::string&)> read, const std::string& help = "");

    template <std::integral T>
    CommandLine& Number(const std::string& name, T& target, const std::string& help = "",
                        T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max()) {
        return Custom(
            name, "N",
            [name, &target, low, high](const std::string& text) { target = ToNumber(name, text, low, high); }, help);
    }
    template <std::integral T>
    CommandLine& Number(const std::string& name, std::optional<T>& target, const std::string& help = "",
                        T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max()) {
        return Custom(
            name, "N",
            [name, &target, low, high](const std::string& text) { target = ToNumber(name, text, low, high); }, help);
    }

    // Reads the arguments in order. An option not declared is an error, unless keepUnknown: then it is returned
    // (with nothing taken after it), for a caller that reads it itself.
    std::vector<std::string> Parse(const std::vector<std::string>& args, bool keepUnknown = false);
    // Whether Parse met the option.
    bool Seen(const std::string& name) const { return seen.count(name) > 0; }
    // One line per option: name, value and help.
    std::string Help(const std::string& indent = "  ") const;

    // A whole decimal number within [low, high]; anything else (letters, a sign on an unsigned number, nothing,
    // out of range) throws Error naming the option.
    template <std::integral T> static T ToNumber(const std::string& option, const std::string& text, T low, T high) {
        T value{};
        const char* end = text.data() + text.size();
        auto [stop, failure] = std::from_chars(text.data(), end, value);
        if (text.empty() || failure != std::errc() || stop != end || value < low || value > high)
            throw Error(option + " takes a whole number" +
                        RangeText(std::intmax_t(low), std::uintmax_t(high), low == std::numeric_limits<T>::lowest(),
                                  high == std::numeric_limits<T>::max()) +
                        ", not '" + text + "'");
        return value;
    }

private:
    static std::string RangeText(std::intmax_t low, std::uintmax_t high, bool anyLow, bool anyHigh);

    struct Option {
        std::string name;
        std::string valueName; // empty for an option without a value
        std::string help;
        std::function<void(const std::string&)> read;
    };
    std::vector<Option> options;
    std::set<std::string> seen;
};

} // namespace Engine
