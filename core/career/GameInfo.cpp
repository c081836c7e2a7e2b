/*
 * Turns a game's type and the current state of the career into the labels shown for it, and tells
 * who won or lost a playoff game. League and street labels depend on the type alone, while cup
 * labels also read the stages stored in the career's cup. The playoff queries first look for a
 * completed stage in the season or the cup, then leave the choice of team to the match result, so
 * the career must already include that result when they are called.
 */
#include "core/career/GameInfo.h"

#include "core/career/GameData.h"
#include "core/career/MatchResult.h"
#include "core/localization/LocalizationManager.h"

#include <stdexcept>

namespace Core {

namespace {

// The division number of a league game type.
int Division(GameType type) {
    // Street and WorldCup have no division and end in the throw; SeasonKind handles Street before
    // it calls this.
    switch (type) {
    case GameType::Division3:
        return 3;
    case GameType::Division2:
        return 2;
    case GameType::Division1:
        return 1;
    default:
        throw std::out_of_range("Type");
    }
}

std::string SeasonKind(const Localization::LocalizationManager& texts, GameType type) {
    if (type == GameType::Street) return texts.GetText("STREET_GAME_KIND_LABEL");
    return texts.GetText("LEAGUE_GAME_KIND_LABEL", Division(type));
}

// Stages are tested from the final backwards, since earlier ones may stay set once later ones
// exist. An empty string means no knock-out label applies, which GetGameKind turns into the group
// stage text.
std::string CupRoundLabel(const Localization::LocalizationManager& texts, const WorldCupData* cup) {
    if (!cup) return "";
    if (cup->FinalGame && !cup->FinalGame->IsCompleted()) return texts.GetText("FINAL_LABEL");
    if (cup->BronzeMedalGame && !cup->BronzeMedalGame->IsCompleted()) return texts.GetText("BRONZE_FINAL_ROUND_LABEL");
    if (cup->SemiFinalRound) return texts.GetText("SEMI_FINAL_ROUND_LABEL");
    return "";
}

// A stage that is not set counts as undecided, so a season without playoff series gives false.
bool IsStageDecided(const SeasonData& season) {
    return (season.FinalSeries && season.FinalSeries->IsComplete()) ||
           (season.SemiFinalSeries && SeasonData::IsComplete(season.SemiFinalSeries)) ||
           (season.QuoterFinalSeries && SeasonData::IsComplete(season.QuoterFinalSeries));
}

bool IsStageDecided(const WorldCupData& cup) {
    return (cup.FinalGame && cup.FinalGame->IsCompleted()) ||
           (cup.BronzeMedalGame && cup.BronzeMedalGame->IsCompleted()) ||
           (cup.SemiFinalRound && WorldCupData::IsRoundComplete(cup.SemiFinalRound));
}

} // namespace

std::string GameInfo::GetGameKind(const Localization::LocalizationManager& localizationManager,
                                  const GameData& gameData) const {
    switch (Type) {
    case GameType::Street:
    case GameType::Division3:
    case GameType::Division2:
    case GameType::Division1:
        return SeasonKind(localizationManager, Type);
    case GameType::WorldCup: {
        const std::string round = CupRoundLabel(localizationManager, gameData.WorldCup.get());
        if (round.empty()) return localizationManager.GetText("CUP_GROUP_STAGE_GAME_KIND_LABEL");
        return localizationManager.GetText("CUP_ROUND_GAME_KIND_LABEL", round);
    }
    }
    // Reached only when Type holds a value outside the enumerators, for example one read from a
    // save, because each case above returns.
    throw std::out_of_range("Type");
}

std::string GameInfo::GetTournamentKind(const Localization::LocalizationManager& localizationManager,
                                        const GameData& gameData) const {
    if (Type == GameType::WorldCup)
        return localizationManager.GetText("NATIONAL_TEAMS_CUP_LABEL", gameData.WorldCup ? gameData.WorldCup->Year : 0);
    return GetGameKind(localizationManager, gameData);
}

// Gives no value when the season or cup is missing. A present value can still be an empty string,
// because GetWinner returns that for a team without a key.
std::optional<std::string> GameInfo::GetPlayoffWinner(const MatchResult& matchResult, const GameData& gameData) const {
    const bool decided = Type == GameType::WorldCup ? gameData.WorldCup && IsStageDecided(*gameData.WorldCup)
                                                    : gameData.Season && IsStageDecided(*gameData.Season);
    if (!decided) return std::nullopt;
    return matchResult.GetWinner(*this);
}

// Uses GetPlayoffWinner purely as the gate, so winner and loser are either both present or both
// absent for the same arguments.
std::optional<std::string> GameInfo::GetPlayoffLooser(const MatchResult& matchResult, const GameData& gameData) const {
    if (!GetPlayoffWinner(matchResult, gameData)) return std::nullopt;
    return matchResult.GetLooser(*this);
}

} // namespace Core
