#include "core/career/GameData.h"

#include "core/progress/LevelManager.h"
#include "engine/Log.h"

namespace Core {
namespace {

template <class T> void AppendTrimmed(std::optional<std::vector<T>>& list, T item, size_t limit) {
    if (!list) list.emplace();
    list->push_back(std::move(item));
    if (list->size() > limit) list->erase(list->begin(), list->end() - static_cast<std::ptrdiff_t>(limit));
}

} // namespace

bool GameData::IsDefault() const {
    return !Player || !Player->Name || Player->Name->empty();
}

bool GameData::IsGameFinished() const {
    return WorldCup && WorldCup->IsCompleted();
}

void GameData::AddEmail(std::shared_ptr<EmailData> email) {
    AppendTrimmed(Emails, std::move(email), MaxEmails);
}

void GameData::AddNews(std::shared_ptr<NewspaperData> news) {
    AppendTrimmed(News, std::move(news), MaxNews);
}

void GameData::CreateNewPlayer(const std::string& playerName, int32_t personIndex, Region region,
                               std::shared_ptr<GameInfo> firstGame) {
    auto player = std::make_shared<PlayerData>();
    player->Name = playerName;
    player->TypeIndex = personIndex;
    player->Region = region;
    player->Level = 1;
    player->Points = 0;
    player->Status = RefereeStatus::NoName;
    player->JudgeKind = RefereeJudgeKind::Calm;
    player->IsLevelProgressViewed = false;
    player->NextGameInfo = std::move(firstGame);
    Player = std::move(player);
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
