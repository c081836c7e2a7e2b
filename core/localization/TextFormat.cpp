/*
 * Fills numbered placeholders in a text and turns numbers into digits without depending on the
 * system's locale settings for grouping or rounding. Format parses the pattern and hands each
 * argument to FormatValue, which picks the whole-number or real-number path by the stored type.
 * Formats with a set number of decimals expand the value to its exact decimal digits, then round,
 * trim, pad and group them as strings, so no binary rounding creeps in. Reals without such a
 * format take another path, which searches for the shortest digits that read back as the same
 * value.
 */
#include "core/localization/TextFormat.h"

#include "engine/Log.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace Core::Localization {

namespace {

// The exact decimal digits of a number: no rounding has happened yet.
struct Decimal {
    // Kept apart from the digits, so rounding works on the magnitude and the sign is decided at
    // the very end.
    bool Negative = false;
    std::string Integer = "0";
    std::string Fraction;
};

Decimal FromInteger(long long v) {
    Decimal d;
    d.Negative = v < 0;
    // Negating the lowest long long would overflow, while unsigned subtraction wraps to the right
    // magnitude, 9223372036854775808.
    unsigned long long magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v) : v;
    d.Integer = std::to_string(magnitude);
    return d;
}

// Expects a finite value; FormatReal deals with NaN and infinity before calling it.
Decimal FromReal(double v) {
    Decimal d;
    d.Negative = std::signbit(v);
    v = std::fabs(v);
    int fractionDigits = 0;
    if (v != 0) {
        // A double is M * 2^e exactly; its decimal expansion has as many fraction digits as -e after dropping
        // the trailing zero bits of M, so printing that many digits loses nothing.
        int exponent = 0;
        // For 4.25 frexp gives 0.53125 and exponent 3. Scaled by 2^53 that is 17 * 2^48, so 48
        // trailing zero bits make the lowest power 3 - 53 + 48 = -2, and two fraction digits print
        // "4.25" in full.
        double mantissa = std::frexp(v, &exponent);
        auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
        int lowest = exponent - 53 + std::countr_zero(bits);
        fractionDigits = lowest < 0 ? -lowest : 0;
    }
    // The largest double has 309 integer digits, so 320 extra characters also cover the point and
    // the terminator.
    std::string buffer(std::size_t(fractionDigits) + 320, '\0');
    int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", fractionDigits, v);
    std::string text(buffer.data(), std::size_t(std::max(length, 0)));
    auto dot = text.find('.');
    d.Integer = text.substr(0, dot);
    if (dot != std::string::npos) d.Fraction = text.substr(dot + 1);
    return d;
}

// Half away from zero: the digit after the last kept one decides, and the digits are exact.
void RoundTo(Decimal& d, std::size_t decimals) {
    // Nothing to drop. A fraction that is too short is left for Render to pad.
    if (d.Fraction.size() <= decimals) return;
    bool up = d.Fraction[decimals] >= '5';
    d.Fraction.resize(decimals);
    if (!up) return;
    // The parts are joined so that a carry can cross the decimal point. Rounding 9.96 to one
    // decimal starts from "99", turns both digits to 0 and puts a 1 in front; "100" is then split
    // again into "10" and "0".
    std::string digits = d.Integer + d.Fraction;
    std::size_t i = digits.size();
    while (i > 0) {
        --i;
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            break;
        }
        if (i == 0) digits.insert(digits.begin(), '1');
    }
    d.Integer = digits.substr(0, digits.size() - decimals);
    d.Fraction = digits.substr(digits.size() - decimals);
}

bool IsZero(const Decimal& d) {
    return d.Integer.find_first_not_of('0') == std::string::npos &&
           d.Fraction.find_first_not_of('0') == std::string::npos;
}

std::string Group(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits left are a multiple of three: "1234567" gets one with 6
        // left and one with 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The limits that a format string sets on the output. MinFraction must not exceed MaxFraction,
// since Render rounds to the larger and pads to the smaller.
struct NumberShape {
    std::size_t MinInteger = 1;
    bool Grouping = false;
    std::size_t MinFraction = 0;
    std::size_t MaxFraction = 0;
};

std::string Render(Decimal d, const NumberShape& shape) {
    RoundTo(d, shape.MaxFraction);
    // Trimming follows rounding because rounding can create new zeros. With "0.##" the value 1.5
    // stays "1.5", while "0.00" keeps "1.50".
    while (d.Fraction.size() > shape.MinFraction && d.Fraction.back() == '0')
        d.Fraction.pop_back();
    while (d.Fraction.size() < shape.MinFraction)
        d.Fraction += '0';
    std::string integer = d.Integer;
    std::size_t firstDigit = integer.find_first_not_of('0');
    // A zero integer part becomes empty here and only MinInteger brings zeros back, so 0.5 is ".5"
    // under "#.0" and "0.5" under "0.0".
    integer = firstDigit == std::string::npos ? "" : integer.substr(firstDigit);
    while (integer.size() < shape.MinInteger)
        integer.insert(integer.begin(), '0');
    if (shape.Grouping) integer = Group(integer);
    // Tested after rounding, so -0.04 with one decimal reads "0.0" and not "-0.0".
    std::string text = d.Negative && !IsZero(d) ? "-" : "";
    text += integer;
    if (!d.Fraction.empty()) text += "." + d.Fraction;
    return text;
}

// Reads the number after a format letter: at most two digits, so 0 to 99, with the fallback when
// there are none. No value means the format is malformed.
std::optional<int> Precision(std::string_view digits, int fallback) {
    if (digits.empty()) return fallback;
    if (digits.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "0.0", "#,##0", "0.##": digits around a decimal point, with literal text before and after.
std::optional<std::string> RenderCustom(const Decimal& d, std::string_view format) {
    // The number runs from the first digit mark or point to the last digit mark; whatever lies
    // outside is copied as literal text. In "+0.0 pts" the number is "0.0", with "+" before it and
    // " pts" after it.
    auto first = format.find_first_of("0#.");
    auto last = format.find_last_of("0#");
    if (first == std::string_view::npos || last == std::string_view::npos || last < first) return std::nullopt;
    std::string_view number = format.substr(first, last - first + 1);
    auto dot = number.find('.');
    std::string_view integerPart = number.substr(0, dot);
    std::string_view fractionPart = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
    NumberShape shape;
    // Starts at zero because each '0' in the pattern adds one required digit: "#,##0" ends with
    // one and grouping on.
    shape.MinInteger = 0;
    for (char c : integerPart) {
        if (c == '0')
            ++shape.MinInteger;
        else if (c == ',')
            shape.Grouping = true;
        else if (c != '#')
            return std::nullopt;
    }
    for (char c : fractionPart) {
        if (c == '0') {
            if (shape.MaxFraction != shape.MinFraction) return std::nullopt; // "0.#0"
            ++shape.MinFraction;
        } else if (c != '#') {
            return std::nullopt;
        }
        ++shape.MaxFraction;
    }
    return std::string(format.substr(0, first)) + Render(d, shape) + std::string(format.substr(last + 1));
}

// A float must be parsed directly as a float. Going through double would round twice and could
// land on a neighbouring value.
template <class Real> Real ReadBack(const char* text) {
    if constexpr (std::is_same_v<Real, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// The fewest significant digits that read back as v (the closest such digits when several do), as a whole
// number of digits and the power of ten of its last digit.
template <class Real> std::pair<unsigned long long, int> ShortestDigits(Real v) {
    char buffer[64];
    unsigned long long digits = 0;
    int last = 0;
    // max_digits10 significant digits are enough to identify a value of the type, so the loop
    // tries fewer first and stops at the first match.
    for (int precision = 1; precision <= std::numeric_limits<Real>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, double(v));
        digits = 0;
        for (const char* p = buffer; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9') digits = digits * 10 + unsigned(*p - '0');
        // Moves the exponent from the first digit to the last. 12.5 at precision 3 prints as
        // "1.25e+01", so the digits are 125 and the last one has power 1 - 2 = -1.
        last = std::atoi(std::strchr(buffer, 'e') + 1) - (precision - 1);
        // printf rounds to the nearest; at a power of two the gap below is half the gap above, so the nearest
        // may miss below while the digits above read back.
        for (unsigned long long candidate : {digits, digits + 1}) {
            std::snprintf(buffer, sizeof buffer, "%llue%d", candidate, last);
            if (ReadBack<Real>(buffer) == v) return {candidate, last};
        }
    }
    return {digits, last};
}

// The shortest spelling that reads back as v: the fewest digits, in fixed or scientific notation, whichever
// is shorter (fixed on a tie); a whole number beyond the mantissa's exact range is spelled out exactly.
// Written with printf and strtod rather than std::to_chars, which not every standard library has for reals.
template <class Real> std::string Shortest(Real v) {
    // Taken from the sign bit, so negative zero comes out as "-0".
    std::string sign = std::signbit(v) ? "-" : "";
    v = std::fabs(v);
    if (v == 0) return sign + "0";
    auto [number, last] = ShortestDigits(v);
    // Adding one to a candidate can leave a trailing zero, as 9 becoming 10. The loop ends because
    // zero has already returned and the number is positive.
    while (number % 10 == 0) {
        number /= 10;
        ++last;
    }
    const std::string digits = std::to_string(number);
    const int count = int(digits.size());
    // The power of ten of the first digit: 125 with last power -1 has exponent -1 + 3 - 1 = 1.
    const int exponent = last + count - 1;

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;

    std::string fixed;
    if (last >= 0) {
        // From 2^24 for float or 2^53 for double, neighbouring whole numbers may share one stored
        // value, so padding the short digits with zeros could spell a different number than the
        // stored one.
        if (v >= std::ldexp(Real(1), std::numeric_limits<Real>::digits)) {
            char exact[400];
            std::snprintf(exact, sizeof exact, "%.0f", double(v));
            fixed = exact;
        } else {
            fixed = digits + std::string(std::size_t(last), '0');
        }
    } else if (exponent >= 0) {
        fixed = digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
    } else {
        // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the 5.
        fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    // 10000 and "1e+04" are equally long, so the fixed form is kept; 100000 is longer than
    // "1e+05", so the scientific form is returned.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

// The fixed ("F2"), grouped ("N0") and custom ("0.0") forms, shared by whole and real numbers.
std::string FormatNumber(const Decimal& d, std::string_view format) {
    // The format must not be empty; both callers handle that case beforehand.
    char kind = format[0];
    if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
        auto precision = Precision(format.substr(1), 2);
        if (!precision) throw FormatError("unknown format '" + std::string(format) + "'");
        // Equal minimum and maximum give a constant number of decimals: "N" falls back to 2, so
        // 1234.5 becomes "1,234.50".
        NumberShape shape{1, kind == 'N' || kind == 'n', std::size_t(*precision), std::size_t(*precision)};
        return Render(d, shape);
    }
    if (auto custom = RenderCustom(d, format)) return *custom;
    throw FormatError("unknown format '" + std::string(format) + "'");
}

template <class Real> std::string FormatReal(Real v, std::string_view format) {
    // NaN and the infinities have no decimal expansion, so they return before the format is looked
    // at, even an unknown one.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    // The value is still in its own type here: 0.1f gives "0.1", whereas widened to double it
    // would need many more digits.
    if (format.empty() || format == "G" || format == "g" || format == "R" || format == "r") return Shortest(v);
    if (format[0] == 'D' || format[0] == 'd')
        throw FormatError("format '" + std::string(format) + "' needs a whole number");
    return FormatNumber(FromReal(double(v)), format);
}

std::string FormatInteger(long long v, std::string_view format) {
    if (format.empty() || format == "G" || format == "g") return std::to_string(v);
    Decimal d = FromInteger(v);
    if (format[0] == 'D' || format[0] == 'd') {
        auto width = Precision(format.substr(1), 0);
        if (!width) throw FormatError("unknown format '" + std::string(format) + "'");
        // The width counts digits without the sign: -5 with "D3" is "-005".
        std::string digits = d.Integer;
        while (digits.size() < std::size_t(*width))
            digits.insert(digits.begin(), '0');
        return (v < 0 ? "-" : "") + digits;
    }
    return FormatNumber(d, format);
}

} // namespace

std::string FormatValue(const FormatArg& arg, std::string_view format) {
    // Strings and truth values ignore the format, so no format makes them fail.
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, long long>)
                return FormatInteger(v, format);
            else
                return FormatReal(v, format);
        },
        arg.Get());
}

std::string Format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    const std::size_t n = pattern.size();
    // Throws and never returns, and the checks below rely on that. While a placeholder is being
    // read i stays on its '{', so the reported position is where it begins.
    auto fail = [&](const std::string& why) { throw FormatError(why + " at position " + std::to_string(i)); };
    while (i < n) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail("a '}' without its '{'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = 0;
        std::size_t indexDigits = 0;
        // The digit limit keeps the index from overflowing. A seventh digit is left unread and
        // fails the check for the closing brace.
        while (j < n && pattern[j] >= '0' && pattern[j] <= '9' && indexDigits < 6) {
            index = index * 10 + std::size_t(pattern[j] - '0');
            ++j;
            ++indexDigits;
        }
        if (indexDigits == 0) fail("a placeholder without an argument number");
        while (j < n && pattern[j] == ' ')
            ++j;
        int alignment = 0;
        if (j < n && pattern[j] == ',') {
            ++j;
            while (j < n && pattern[j] == ' ')
                ++j;
            // A minus sign aligns left: 42 is padded in front under "{0,5}" and behind under
            // "{0,-5}", three spaces each time.
            bool left = j < n && pattern[j] == '-';
            if (left) ++j;
            std::size_t digits = 0;
            while (j < n && pattern[j] >= '0' && pattern[j] <= '9' && digits < 4) {
                alignment = alignment * 10 + (pattern[j] - '0');
                ++j;
                ++digits;
            }
            if (digits == 0) fail("a placeholder with an empty alignment");
            if (left) alignment = -alignment;
            while (j < n && pattern[j] == ' ')
                ++j;
        }
        std::string_view format;
        if (j < n && pattern[j] == ':') {
            std::size_t start = ++j;
            // Stops at either brace, so a '{' within a format is reported as an unclosed
            // placeholder.
            while (j < n && pattern[j] != '}' && pattern[j] != '{')
                ++j;
            format = pattern.substr(start, j - start);
        }
        if (j >= n || pattern[j] != '}') fail("an unclosed placeholder");
        if (index >= args.size())
            fail("placeholder {" + std::to_string(index) + "} with " + std::to_string(args.size()) + " argument(s)");
        std::string value = FormatValue(args[index], format);
        std::size_t width = std::size_t(alignment < 0 ? -alignment : alignment);
        // Width is counted in code points because a Cyrillic letter takes two bytes in UTF-8, and
        // a byte count would pad Russian text too little. A longer value is never cut.
        if (std::size_t length = Engine::Utf8::CodePointCount(value); length < width) {
            if (alignment > 0)
                value.insert(0, width - length, ' ');
            else
                value.append(width - length, ' ');
        }
        out += value;
        i = j + 1;
    }
    return out;
}

std::string FormatOrKeep(std::string_view pattern, std::span<const FormatArg> args, std::string_view context) {
    try {
        return Format(pattern, args);
    } catch (const FormatError& e) {
        Engine::Log::Error("Failed to format text '" + std::string(context) + "': " + e.what());
        return std::string(pattern);
    }
}

} // namespace Core::Localization
