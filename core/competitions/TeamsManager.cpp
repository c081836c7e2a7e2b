/*
 * Gives a team its shirt colour and its strength. Two constant tables hold the fixed values by
 * team key, and a random draw fills in for a team that a table lacks. A colour query may name one
 * colour to avoid, such as the opponent's, and both the table path and the random path respect it.
 * Nothing drawn is remembered, so a caller that needs a stable value must keep the result.
 */
#include "core/competitions/TeamsManager.h"

#include "core/util/Utils.h"
#include "engine/Random.h"

#include <map>
#include <utility>

namespace Core {

namespace {

using C = TeamColor;

// Each pair is the preferred colour and its substitute. The two must differ: a single excluded
// colour can then rule out only one of them.
const std::map<std::string, std::pair<TeamColor, TeamColor>>& Colors() {
    static const std::map<std::string, std::pair<TeamColor, TeamColor>> colors = {
        {"USA_TEAM", {C::White, C::Blue}},          {"SPAIN_TEAM", {C::Red, C::White}},
        {"AUSTRALIA_TEAM", {C::Yellow, C::Green}},  {"ARGENTINA_TEAM", {C::Blue, C::White}},
        {"FRANCE_TEAM", {C::Blue, C::White}},       {"SERBIA_TEAM", {C::Blue, C::White}},
        {"GREECE_TEAM", {C::Blue, C::White}},       {"CHINA_TEAM", {C::Red, C::White}},
        {"LA_YELLOW_TEAM", {C::Yellow, C::White}},  {"SAN_FRANCISCO_TEAM", {C::Blue, C::White}},
        {"BOSTON_TEAM", {C::Green, C::White}},      {"NY_BLACK_TEAM", {C::Black, C::White}},
        {"TORONTO_TEAM", {C::Red, C::White}},       {"DALLAS_TEAM", {C::Blue, C::White}},
        {"NY_REDS_TEAM", {C::Red, C::White}},       {"CHICAGO_TEAM", {C::Red, C::White}},
        {"PHOENIX_TEAM", {C::White, C::Red}},       {"MILWAUKEE_TEAM", {C::Green, C::White}},
        {"MIAMI_TEAM", {C::Red, C::White}},         {"PHILA_TEAM", {C::Blue, C::White}},
        {"LA_WHITES_TEAM", {C::Blue, C::White}},    {"CLEVELAND_TEAM", {C::Red, C::White}},
        {"UTAH_TEAM", {C::Blue, C::Black}},         {"SACRAMENTO_TEAM", {C::Blue, C::Black}},
        {"PORTLAND_TEAM", {C::Red, C::Black}},      {"MINNESOTA_TEAM", {C::Blue, C::White}},
        {"NEW_ORLEANS_TEAM", {C::Red, C::Black}},   {"ORLANDO_TEAM", {C::Blue, C::Black}},
        {"DETROIT_TEAM", {C::Red, C::White}},       {"HOUSTON_TEAM", {C::Red, C::White}},
        {"SAN_ANTONIO_TEAM", {C::White, C::Black}}, {"INDIANA_TEAM", {C::Yellow, C::White}},
        {"CHARLOTTE_TEAM", {C::White, C::Black}},   {"MEMPHIES_TEAM", {C::Blue, C::Black}},
        {"DENVER_TEAM", {C::Yellow, C::White}},     {"WASHINGTON_TEAM", {C::Red, C::White}},
        {"ATLANTA_TEAM", {C::Red, C::White}},       {"OKLAHOMA_TEAM", {C::White, C::Blue}},
    };
    return colors;
}

// Far fewer teams have a rating than have colours, so a team found in the other table may still
// get a random rating.
const std::map<std::string, int>& Ratings() {
    static const std::map<std::string, int> ratings = {
        {"USA_TEAM", 95},     {"SPAIN_TEAM", 90},     {"SAN_FRANCISCO_TEAM", 92}, {"LA_YELLOW_TEAM", 85},
        {"PHOENIX_TEAM", 80}, {"MILWAUKEE_TEAM", 90}, {"DENVER_TEAM", 90},        {"DALLAS_TEAM", 85},
    };
    return ratings;
}

} // namespace

int TeamsManager::GetTeamRating(const std::string& teamKey) {
    int rating = 0;
    if (TryGetPredefinedTeamRating(teamKey, rating)) return rating;
    return Engine::Random::Range(20, 30);
}

bool TeamsManager::TryGetPredefinedTeamRating(const std::string& teamKey, int& rating) {
    auto it = Ratings().find(teamKey);
    // The output is written on a miss too, so the caller's earlier value is lost and becomes 0.
    rating = it == Ratings().end() ? 0 : it->second;
    return it != Ratings().end();
}

TeamColor TeamsManager::TryGetPredefinedColor(const std::string& teamKey, std::optional<TeamColor> exceptColor) {
    if (auto it = Colors().find(teamKey); it != Colors().end()) {
        auto [first, second] = it->second;
        if (!exceptColor || first != *exceptColor) return first;
        // Reached only when an excluded colour is given and equals the first, so the dereference
        // is valid. BOSTON_TEAM without Green gives White.
        if (second != *exceptColor) return second;
    }
    return GetRandomTeamColor(exceptColor);
}

TeamColor TeamsManager::GetRandomTeamColor(std::optional<TeamColor> exceptColor) {
    TeamColor color;
    // Draws again until the colour differs from the excluded one. This ends only because TeamColor
    // has more than one value.
    do
        color = Util::Utils::GetRandomEnumValue<TeamColor>();
    while (exceptColor && color == *exceptColor);
    return color;
}

} // namespace Core
