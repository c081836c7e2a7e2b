/*
 * Loads a list of names for each nationality at creation and draws random names from them. A
 * request is first turned into a nationality, by team in the World Cup and by region otherwise,
 * and that nationality is the key into the loaded lists. GetUniquePlayerNames adds redraws on top,
 * checking every name against the match's registry and entering it there.
 */
#include "core/competitions/PlayerNameController.h"

#include "core/competitions/PlayerNameRegistry.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <sstream>
#include <stdexcept>

namespace Core {

namespace {
// The values must equal the nationalities passed to LoadPlayerNames in OnCreate, or GetNames
// throws for that team.
const std::map<std::string, std::string>& NationalTeams() {
    static const std::map<std::string, std::string> teams = {
        {"USA_TEAM", "AMERICA"},         {"SPAIN_TEAM", "SPAIN"},   {"AUSTRALIA_TEAM", "AUSTRALIA"},
        {"ARGENTINA_TEAM", "ARGENTINA"}, {"FRANCE_TEAM", "FRANCE"}, {"SERBIA_TEAM", "SERBIA"},
        {"GREECE_TEAM", "GREECE"},       {"CHINA_TEAM", "CHINA"},
    };
    return teams;
}

// Also removes the carriage return that getline leaves on files with Windows line ends; text of
// nothing but white space becomes empty.
std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}
} // namespace

void PlayerNameController::OnCreate() {
    if (!ClaimSingleton<PlayerNameController>()) {
        Destroy();
        return;
    }
    // A missing or empty list throws out of OnCreate, and the lists after it are then not loaded.
    LoadPlayerNames(America, "AMERICA");
    LoadPlayerNames(Argentina, "ARGENTINA");
    LoadPlayerNames(Australia, "AUSTRALIA");
    LoadPlayerNames(China, "CHINA");
    LoadPlayerNames(France, "FRANCE");
    LoadPlayerNames(Greece, "GREECE");
    LoadPlayerNames(Serbia, "SERBIA");
    LoadPlayerNames(Spain, "SPAIN");
}

std::string PlayerNameController::GetRandomPlayerName() const {
    return Util::Utils::TakeRandom(GetNames(GetNationalityFromRegion(Util::Utils::GetRandomEnumValue<Region>())));
}

std::string PlayerNameController::GetRandomPlayerName(const std::string& teamKey, const GameInfo& gameInfo,
                                                      Region region) const {
    std::string nationality = gameInfo.Type == GameType::WorldCup ? GetNationalityFromTeam(teamKey, region)
                                                                  : GetNationalityFromRegion(region);
    return Util::Utils::TakeRandom(GetNames(nationality));
}

std::vector<std::string> PlayerNameController::GetUniquePlayerNames(const std::string& teamKey,
                                                                    const GameInfo& gameInfo, Region region,
                                                                    int count) const {
    // Looked up on every call, because this controller outlives the match scene that holds the
    // registry. Without a registry the names may repeat.
    auto* used = Find<PlayerNameRegistry>(true);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = GetRandomPlayerName(teamKey, gameInfo, region);
        // The first draw and up to 100 redraws make at most 101 tries. If the last name is still
        // taken, it is logged and used all the same, so the caller gets count names even from a
        // short list.
        for (int redraw = 0; used && used->IsNameUsed(name) && redraw < MAX_ITERATIONS; ++redraw)
            name = GetRandomPlayerName(teamKey, gameInfo, region);
        if (used && used->IsNameUsed(name)) Engine::Log::Error("Failed to generate unique name: limit exceeded");
        // Entered before the next draw, so names within this one call are kept apart as well.
        if (used) used->UseName(name);
        names.push_back(std::move(name));
    }
    return names;
}

// A team without an entry in the table falls back to the nationality of the region.
std::string PlayerNameController::GetNationalityFromTeam(const std::string& teamKey, Region region) {
    if (auto it = NationalTeams().find(teamKey); it != NationalTeams().end()) return it->second;
    return GetNationalityFromRegion(region);
}

std::string PlayerNameController::GetNationalityFromRegion(Region region) {
    switch (region) {
    case Region::America:
        return "AMERICA";
    }
    throw std::out_of_range("region");
}

void PlayerNameController::LoadPlayerNames(const std::string& asset, const std::string& nationality) {
    std::vector<std::string> names = DoLoadPlayerNames(asset);
    // Every team of that nationality would draw its names from nowhere.
    if (names.empty()) throw std::runtime_error("Name list " + asset + " for " + nationality + " holds no names");
    // Stored only after the check, so a failed reload leaves the nationality's earlier list in
    // place.
    playersByNationality[nationality] = std::move(names);
}

std::vector<std::string> PlayerNameController::DoLoadPlayerNames(const std::string& asset) {
    std::vector<std::string> names;
    std::optional<std::string> text = Engine::Resources::LoadText(asset);
    // A missing asset gives an empty list here; it is LoadPlayerNames that turns this into a
    // failure.
    if (!text) {
        Engine::Log::Error("Name list " + asset + " is missing");
        return names;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (std::string name = Trim(line); !name.empty()) names.push_back(std::move(name));
    return names;
}

// The reference points into the map, and loading the same nationality again changes the list
// behind it.
const std::vector<std::string>& PlayerNameController::GetNames(const std::string& nationality) const {
    auto it = playersByNationality.find(nationality);
    if (it == playersByNationality.end()) throw std::out_of_range("No player names for nationality " + nationality);
    return it->second;
}

} // namespace Core
