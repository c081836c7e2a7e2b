// The records' operations that need the level tables: a new season of the referee's league, and the repair of a
// record that lacks what its level needs.
#include "core/career/GameData.h"
#include "core/career/SeasonData.h"
#include "core/progress/LevelManager.h"
#include "engine/Log.h"

namespace Core {

void SeasonData::StartNewSeason(GameData& data, LevelManager* levelManager) {
    const PlayerData defaultPlayer;
    const PlayerData& player = data.Player ? *data.Player : defaultPlayer;
    // A record reset or repaired outside a scene has no level manager; the league comes from the same tables.
    std::vector<std::string> teams = levelManager ? levelManager->GetAllTeamsInLeague(player.Level, player.Region)
                                                  : LevelManager().GetAllTeamsInLeague(player.Level, player.Region);
    Year += 1;
    MatchDay = 1;
    TeamPoints.emplace();
    for (auto& team : teams)
        TeamPoints->emplace_back(std::move(team), 0);
    QuoterFinalSeries.reset();
    SemiFinalSeries.reset();
    FinalSeries.reset();
}

void GameData::Fix(LevelManager* levelManager) {
    // A career's league table with fewer teams than its playoffs take (cut short, or from a league that has
    // changed since) cannot go on: the season starts again.
    const bool shortTable = Season && !IsDefault() &&
                            (!Season->TeamPoints || Season->TeamPoints->size() < size_t(SeasonData::PlayoffTeams));
    if (!Season || shortTable) {
        Engine::Log::Info("Fixing Season data");
        if (!Season) Season = std::make_shared<SeasonData>();
        Season->StartNewSeason(*this, levelManager);
    }
    if (!Shop) Shop = std::make_shared<ShopData>();
    if (!SocialNetwork) SocialNetwork = std::make_shared<SocialNetworkData>();
    if (!AllGeneratedInterviews) AllGeneratedInterviews.emplace();
    if (!WorldCup) WorldCup = std::make_shared<WorldCupData>();
    // At the top level the next game is a cup game, so its cup must be drawn, each group with all its teams.
    const size_t groupTeams = (WorldCupData::StrongTeams().size() + WorldCupData::WeakTeams().size()) / 2;
    auto whole = [groupTeams](const std::shared_ptr<WorldCupGroup>& group) {
        return group && group->Teams && group->Teams->size() >= groupTeams;
    };
    if (Player && Player->Level >= 5 && (!whole(WorldCup->GroupA) || !whole(WorldCup->GroupB)))
        WorldCup->StartWorldCup(Season->Year);
    // A next game that names no teams (lost from the save) is chosen anew.
    const GameInfo* next = Player ? Player->NextGameInfo.get() : nullptr;
    if (!IsDefault() && (!next || !next->HomeTeam || !next->AwayTeam)) {
        Engine::Log::Info("Fixing the next game");
        Player->NextGameInfo = LevelManager::GenerateNextGame(*this, nullptr);
    }
}

} // namespace Core
