/*
 * Builds, normalizes and classifies .NET type names, and works out dictionary bucket counts.
 * Canonical runs a small recursive descent parser in which ParseType and ParseArgument call each
 * other, sharing one read position and one output string. Both copy the text they accept as they
 * go and drop assembly names. A false from either travels straight up, and Canonical then discards
 * the partial output and returns its input.
 */
#include "nrbf/TypeName.h"

#include <algorithm>
#include <array>

namespace Nrbf::TypeName {

// Each argument gets brackets of its own because an assembly display name contains commas itself.
// The result still carries the assemblies, so pass it through Canonical before comparing it with a
// canonical name.
std::string Generic(std::string_view definition, std::initializer_list<Argument> arguments) {
    std::string name(definition);
    name += '[';
    bool first = true;
    for (const auto& argument : arguments) {
        if (!first) name += ',';
        first = false;
        name += '[';
        name += argument.name;
        name += ", ";
        name += argument.assembly;
        name += ']';
    }
    name += ']';
    return name;
}

namespace {

// TypeName := Name ('[' Argument (',' Argument)* ']')? ('[' ','* ']')*
// Argument := '[' TypeName (',' Assembly)? ']' | TypeName
bool ParseType(std::string_view s, size_t& i, std::string& out, int depth);

// On success i stands just past the argument. In the bracketed form a comma starts the assembly
// name; in the bare form it ends the argument and is left for the caller.
bool ParseArgument(std::string_view s, size_t& i, std::string& out, int depth) {
    if (i < s.size() && s[i] == '[') {
        ++i;
        out += '[';
        if (!ParseType(s, i, out, depth + 1)) return false;
        if (i < s.size() && s[i] == ',') {
            // The assembly name has no brackets; skip it up to the argument's closing bracket.
            while (i < s.size() && s[i] != ']' && s[i] != '[')
                ++i;
        }
        if (i >= s.size() || s[i] != ']') return false;
        ++i;
        out += ']';
        return true;
    }
    return ParseType(s, i, out, depth + 1);
}

bool ParseType(std::string_view s, size_t& i, std::string& out, int depth) {
    // Bounds the recursion: the outermost name has depth 0 and each level of arguments adds one.
    if (depth > 16) return false;
    size_t start = i;
    while (i < s.size() && s[i] != '[' && s[i] != ']' && s[i] != ',')
        ++i;
    while (start < i && s[start] == ' ')
        ++start;
    if (start == i) return false;
    out.append(s.substr(start, i - start));
    // A bracket followed by ']' or ',' is an array rank, not an argument list, and is left to the
    // loop further down.
    if (i < s.size() && s[i] == '[' && i + 1 < s.size() && s[i + 1] != ']' && s[i + 1] != ',') {
        ++i;
        out += '[';
        for (;;) {
            if (!ParseArgument(s, i, out, depth)) return false;
            if (i < s.size() && s[i] == ',') {
                ++i;
                out += ',';
                continue;
            }
            if (i < s.size() && s[i] == ']') {
                ++i;
                out += ']';
                break;
            }
            return false;
        }
    }
    // Repeats for arrays of arrays, so "T[][,]" keeps both suffixes.
    while (i < s.size() && s[i] == '[') {
        size_t close = i + 1;
        while (close < s.size() && s[close] == ',')
            ++close;
        if (close >= s.size() || s[close] != ']') return false;
        out.append(s.substr(i, close + 1 - i));
        i = close + 1;
    }
    return true;
}

} // namespace

std::string Canonical(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    // Leftover text also counts as unparsable: "Core.X, Lib" stops at the comma and comes back
    // whole.
    if (!ParseType(name, i, out, 0) || i != name.size()) return std::string(name);
    return out;
}

// The last '[' decides: "List`1[[Core.X]]" fails on the letters after it, while
// "List`1[[Core.X]][]" passes.
bool IsArray(std::string_view name) {
    if (name.empty() || name.back() != ']') return false;
    size_t open = name.rfind('[');
    if (open == std::string_view::npos) return false;
    for (size_t i = open + 1; i + 1 < name.size(); ++i)
        if (name[i] != ',') return false;
    return true;
}

int32_t DictionaryHashSize(size_t count) {
    // The runtime's prime table; a dictionary starts at 3 buckets and grows to the first prime of at least
    // twice its size.
    static constexpr std::array<int32_t, 72> Primes = {
        3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
        131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
        1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
        108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
        968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    if (count == 0) return 0;
    auto primeAtLeast = [](int64_t min) -> int64_t {
        auto it = std::lower_bound(Primes.begin(), Primes.end(), min);
        if (it != Primes.end()) return *it;
        // Past the table, odd candidates are tried by division. Like the runtime, this passes over
        // primes that leave 1 when divided by 101.
        for (int64_t candidate = min | 1;; candidate += 2) {
            bool prime = true;
            for (int64_t d = 3; d * d <= candidate; d += 2)
                if (candidate % d == 0) {
                    prime = false;
                    break;
                }
            if (prime && (candidate - 1) % 101 != 0) return candidate;
        }
    };
    // For 20 entries the size goes 3, 7, 17, 37: the first primes at or above 6, 14 and 34.
    int64_t size = 3;
    while (static_cast<size_t>(size) < count)
        size = primeAtLeast(2 * size);
    return static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX));
}

} // namespace Nrbf::TypeName
