#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Core::Localization {

// One argument of a formatted text: a whole number, a real number (float keeps its own shortest spelling),
// a truth value or a string.
class FormatArg {
public:
    using Value = std::variant<long long, float, double, bool, std::string>;

    FormatArg(int v) : value((long long)v) {}
    FormatArg(long v) : value((long long)v) {}
    FormatArg(long long v) : value(v) {}
    FormatArg(unsigned v) : value((long long)v) {}
    FormatArg(unsigned long v) : value((long long)v) {}
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(bool v) : value(v) {}
    FormatArg(const char* v) : value(std::string(v)) {}
    FormatArg(std::string v) : value(std::move(v)) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}

    const Value& Get() const { return value; }

private:
    Value value;
};

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Composite formatting as the text tables write it: "{0}", "{1,5}", "{0:D2}", "{0:0.0}", "{0:N0}", "{0:F1}",
// "{0:#,##0}", and "{{" "}}" for braces. Numbers always use "." for decimals and "," for groups, and round
// half away from zero on the exact value as stored (4.25 gives "4.3", 2.95f gives "3.0"). Throws FormatError
// when a placeholder is malformed, names a missing argument or has a format its argument does not take.
std::string Format(std::string_view pattern, std::span<const FormatArg> args);

// Format, but a text whose placeholders do not fit its arguments comes back as it stands, and the error is
// logged with the given context, so filling a label never throws.
std::string FormatOrKeep(std::string_view pattern, std::span<const FormatArg> args, std::string_view context);

// One value with one format string ("D2", "0.0", ...), as inside a placeholder.
std::string FormatValue(const FormatArg& arg, std::string_view format);

} // namespace Core::Localization
