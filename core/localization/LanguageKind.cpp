/*
 * Converts languages to and from the two spellings in use, full names and short codes, by exact,
 * case-sensitive comparison.
 */
#include "core/localization/LanguageKind.h"

#include <stdexcept>

namespace Core::Localization {

std::string ToString(LanguageKind language) {
    switch (language) {
    case LanguageKind::English:
        return "English";
    case LanguageKind::Russian:
        return "Russian";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    throw std::out_of_range("language: " + std::to_string(int(language)) + " is not a language");
}

std::optional<LanguageKind> ParseLanguage(std::string_view name) {
    if (name == "English") return LanguageKind::English;
    if (name == "Russian") return LanguageKind::Russian;
    return std::nullopt;
}

std::optional<LanguageKind> LanguageFromCode(std::string_view code) {
    if (code == "en") return LanguageKind::English;
    if (code == "ru") return LanguageKind::Russian;
    // "EN" or "en-US" ends here too, since no case folding or prefix matching is done.
    return std::nullopt;
}

} // namespace Core::Localization
