#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Localization {

enum class LanguageKind : int32_t {
    English = 0,
    Russian = 1,
};

// "English" or "Russian"; throws std::out_of_range ("language") for other values.
std::string ToString(LanguageKind language);
// Only the exact names "English" and "Russian" are languages; a number or any other text is not.
std::optional<LanguageKind> ParseLanguage(std::string_view name);
// The element name of a language in the text tables: "en", "ru".
std::optional<LanguageKind> LanguageFromCode(std::string_view code);

} // namespace Core::Localization
