/*
 * Creates the player of a new career, tells whether a career exists or is finished, and keeps the
 * news and e-mail lists bounded. Both lists go through AppendTrimmed, so they share one rule for a
 * missing list and for overflow.
 */
#include "core/career/GameData.h"

#include "engine/Log.h"

namespace Core {
namespace {

template <class T> void AppendTrimmed(std::optional<std::vector<T>>& list, T item, size_t limit) {
    if (!list) list.emplace();
    list->push_back(std::move(item));
    // Cuts from the front to exactly limit: a loaded list of 12 with limit 10 grows to 13 and
    // loses its first 3.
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
    // Only Player is replaced; the other parts of the record keep what they held.
    Player = std::move(player);
}

} // namespace Core
