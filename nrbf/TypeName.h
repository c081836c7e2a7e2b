#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Type names as .NET spells them inside a stream, and the collection layouts of its runtime library.
namespace Nrbf::TypeName {

inline constexpr std::string_view Mscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view List = "System.Collections.Generic.List`1";
inline constexpr std::string_view Dictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view KeyValuePair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view EqualityComparer = "System.Collections.Generic.GenericEqualityComparer`1";

struct Argument {
    std::string_view name;     // full name, e.g. "System.Int32"
    std::string_view assembly; // display name of its library
};

// "Definition[[Arg1, Assembly1],[Arg2, Assembly2]]".
std::string Generic(std::string_view definition, std::initializer_list<Argument> arguments);

// The name without the assembly of any generic argument, so that names written by other builds and runtimes
// compare equal: "List`1[[Core.X, Lib, Version=1.2.3.4]]" becomes "List`1[[Core.X]]". An unparsable name is
// returned unchanged.
std::string Canonical(std::string_view name);

// True for array type names: "Core.X[]", "T[,]".
bool IsArray(std::string_view name);

// The bucket count that the .NET dictionary reports for this many entries inserted one by one.
int32_t DictionaryHashSize(size_t count);

} // namespace Nrbf::TypeName
