/*
 * Backs the shared helpers: the bounds check under the random picks, rounding and digit grouping,
 * and the sprite lookup for national teams. Grouping depends on one process-wide separator that is
 * read at each call, so text already formatted keeps its old mark after a change.
 */
#include "core/util/Utils.h"

#include "core/util/TextUtils.h"

#include <array>
#include <climits>
#include <stdexcept>
#include <string_view>

namespace Core::Util {

std::ptrdiff_t Utils::RandomIndex(std::ptrdiff_t count) {
    if (count <= 0) throw std::out_of_range("TakeRandom: the list is empty");
    // Checked before the cast, because a count above INT_MAX would change its value when narrowed
    // to int.
    if (count > INT_MAX) throw std::out_of_range("TakeRandom: the list is too long");
    return Engine::Random::Range(0, int(count));
}

int Utils::Round(int value, int round) {
    if (round == 0) return 0;
    // INT_MIN / -1 overflows; a step of +-1 keeps every value.
    if (round == 1 || round == -1) return value;
    // Integer division drops the remainder: with a step of 5, 17 gives 15 and -17 gives -15.
    return value / round * round;
}

namespace {
std::string& GroupSeparator() {
    // Built on first use, so it exists even for a call made during static initialisation
    // elsewhere.
    static std::string separator = ",";
    return separator;
}
} // namespace

void Utils::SetDigitGroupSeparator(std::string separator) {
    GroupSeparator() = std::move(separator);
}

const std::string& Utils::DigitGroupSeparator() {
    return GroupSeparator();
}

std::string Utils::ToPrettyNumber(long long value) {
    // The magnitude in unsigned arithmetic, so the most negative number has one too.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    std::string digits = std::to_string(magnitude);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) text += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A mark goes where the digits still to come are a multiple of three: 1234567 gets one at
        // i = 1 (six left) and i = 4 (three left). The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += GroupSeparator();
        text += digits[i];
    }
    return text;
}

std::string Utils::ToColor(const std::string& text, const std::string& color) {
    return TextUtils::ToColor(text, color);
}

Engine::SpriteRef Utils::LoadSprite(const std::string& relativePath) {
    return Engine::Resources::LoadSprite(relativePath);
}

std::string Utils::GetCountryIconPath(const std::string& countryName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Flags{{
        {"USA_TEAM", "Sprites/Flags/USA"},
        {"CHINA_TEAM", "Sprites/Flags/China"},
        {"FRANCE_TEAM", "Sprites/Flags/France"},
        {"AUSTRALIA_TEAM", "Sprites/Flags/Australia"},
        {"ARGENTINA_TEAM", "Sprites/Flags/Argentina"},
        {"SERBIA_TEAM", "Sprites/Flags/Serbia"},
        {"GREECE_TEAM", "Sprites/Flags/Greece"},
        {"SPAIN_TEAM", "Sprites/Flags/Spain"},
    }};
    for (const auto& [key, path] : Flags)
        if (key == countryName) return std::string(path);
    return {};
}

Engine::SpriteRef Utils::GetCountryIcon(const std::string& countryName) {
    std::string path = GetCountryIconPath(countryName);
    // An empty path means the key is not in the table, and no load is attempted.
    return path.empty() ? nullptr : LoadSprite(path);
}

} // namespace Core::Util
