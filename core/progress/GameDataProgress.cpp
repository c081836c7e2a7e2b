// The career operations of the career record that levels, statistics and achievements own.
#include "core/career/GameData.h"
#include "core/career/LotteryEmailData.h"
#include "core/career/MatchResult.h"
#include "core/progress/GameDataUtil.h"
#include "core/progress/LevelManager.h"

#include <algorithm>
#include <climits>

namespace Core {

namespace {

constexpr int32_t TestRefereePoints = 500;

LevelInfo GetLevel(const LevelManager* levelManager, int32_t level) {
    return levelManager ? levelManager->GetLevelInfo(level) : LevelManager::GetLevelTable(level);
}

template <class Flag> bool AnyDecision(const MatchResult& matchResult, Flag flag) {
    return std::any_of(matchResult.Decisions.begin(), matchResult.Decisions.end(), flag);
}

void Unlock(const std::shared_ptr<Achievement>& achievement, bool condition = true) {
    if (achievement && condition) achievement->IsUnlocked = true;
}

// A new table for the level's league. The year moves on only when the season it replaces was played out, so a
// level change in the middle of a season does not skip a year.
void RestartSeason(GameData& data, LevelManager* levelManager) {
    if (!data.Season) {
        data.Season = std::make_shared<SeasonData>();
        data.Season->StartNewSeason(data, levelManager);
        return;
    }
    const bool completed = data.Season->IsSeasonCompleted();
    const int32_t year = data.Season->Year;
    data.Season->StartNewSeason(data, levelManager);
    if (!completed) data.Season->Year = year;
}

} // namespace

void GameData::UpdateProgress(int32_t pointsDelta, LevelManager* levelManager, bool changeLevel) {
    if (IsGameFinished() || !Player) return;
    const LevelInfo info = GetLevel(levelManager, Player->Level);
    const int64_t delta = GameDataUtil::IsTestReferee(*this) ? TestRefereePoints : pointsDelta;
    Player->Points = int32_t(std::clamp<int64_t>(int64_t(Player->Points) + delta, INT32_MIN, INT32_MAX));
    if (IsLevelUp(levelManager)) {
        if (changeLevel) {
            LevelUp(levelManager);
            return;
        }
        // Within a season the points stop at the goal; the level changes only in the step after a match.
        Player->Points = std::min(Player->Points, info.PointsToNextLevel);
    } else if (Player->Points < 0 && changeLevel) {
        LevelDown(levelManager);
    }
}

bool GameData::IsLevelUp(LevelManager* levelManager) const {
    if (!Player) return false;
    const LevelInfo info = GetLevel(levelManager, Player->Level);
    return !info.IsHighestLevel() && Player->Points >= info.PointsToNextLevel;
}

bool GameData::IsLevelDown() const {
    return Player && Player->Points < 0;
}

void GameData::LevelUp(LevelManager* levelManager) {
    if (!Player) return;
    if (!GetLevel(levelManager, Player->Level).IsHighestLevel()) {
        Player->Points = 0;
        Player->Level += 1;
        Player->IsLevelProgressViewed = false;
        Player->MaxAchievedLevel = std::max(Player->MaxAchievedLevel, Player->Level);
        Player->Status = UpdatePlayerStatus();
    }
    RestartSeason(*this, levelManager);
    if (!WorldCup) WorldCup = std::make_shared<WorldCupData>();
    WorldCup->StartWorldCup(Season->Year);
}

void GameData::LevelDown(LevelManager* levelManager) {
    if (!Player) return;
    const bool drops = Player->Level > LevelManager::MinLevel;
    if (drops) Player->Level -= 1;
    Player->IsLevelProgressViewed = false;
    Player->Points = 0;
    // At the lowest level there is no league to drop to: the season goes on unless it is over.
    if (drops || !Season || Season->IsSeasonCompleted()) RestartSeason(*this, levelManager);
}

RefereeStatus GameData::UpdatePlayerStatus() const {
    switch (Player ? Player->MaxAchievedLevel : 1) {
    case 2:
        return RefereeStatus::Novice;
    case 3:
        return RefereeStatus::Experienced;
    case 4:
        return RefereeStatus::Professional;
    case 5:
        return RefereeStatus::Legend;
    default:
        return RefereeStatus::NoName;
    }
}

RefereeJudgeKind GameData::UpdateJudgeKind() const {
    if (!Statistics || Statistics->TotalGames <= 0) return RefereeJudgeKind::Calm;
    // Whole numbers, so that exactly one disqualification in ten games (or six technical fouls in ten) stays on
    // the calmer side of the bound.
    const int64_t games = Statistics->TotalGames;
    if (int64_t(Statistics->TotalDisqualifyingFouls) * 10 > games) return RefereeJudgeKind::Harsh;
    if (int64_t(Statistics->TotalTechnicalFouls) * 10 > games * 6) return RefereeJudgeKind::Firm;
    return RefereeJudgeKind::Calm;
}

void GameData::UpdateShop() {
    if (!Shop || !Statistics) return;
    const bool ticketWaits = Shop->Lottery && Shop->Lottery->IsBought && !Shop->Lottery->IsProcessed;
    Shop->ApplyEarnings(*Statistics);
    // The result is announced with the draw itself: a drawn ticket is never drawn again, so it is told once, even
    // after its e-mail has left the inbox or the career was reloaded.
    if (ticketWaits && Shop->Lottery->IsProcessed && Emails)
        AddEmail(std::make_shared<LotteryEmailData>(Shop->Lottery->IsWon));
}

void GameData::UpdateAchievements(const MatchResult& matchResult, const GameInfo*) {
    if (!Achievements) return;
    AchievementsData& a = *Achievements;
    const StatisticsData stats = Statistics ? *Statistics : StatisticsData{};
    const bool manyGames = stats.TotalGames > 10;
    Unlock(a.FirstGame);
    Unlock(a.PerfectGame, matchResult.RefereeRate > 4.95f);
    Unlock(a.BestInTheWorld, IsGameFinished());
    // At least 90 % correct, in whole numbers; no decisions at all count as 0 %.
    const int64_t decisions = int64_t(stats.CorrectDecisions) + stats.WrongDecisions;
    Unlock(a.NoMistake, manyGames && decisions > 0 && int64_t(stats.CorrectDecisions) * 10 >= decisions * 9);
    if (a.Pulse) a.Pulse->IsUnlocked = manyGames;
    Unlock(a.TopBlogger, stats.SocialNetworkSubscribers > 999'999);
    Unlock(a.WorldCup, WorldCup && WorldCup->IsCompleted());
    Unlock(a.PersonalFoul, AnyDecision(matchResult, [](const MatchDecision& d) { return d.AnyPersonalFoul; }));
    Unlock(a.TechnicalFoul, AnyDecision(matchResult, [](const MatchDecision& d) { return d.AnyTechnicalFoul; }));
    Unlock(a.DisqualifyingFoul,
           AnyDecision(matchResult, [](const MatchDecision& d) { return d.AnyDisqualifyingFoul; }));
}

void GameData::ProcessGameEnd(const MatchResult& matchResult, LevelManager* levelManager) {
    UpdateProgress(matchResult.PointsDelta, levelManager, false);
    if (Player) {
        Player->Status = UpdatePlayerStatus();
        Player->JudgeKind = UpdateJudgeKind();
    }
    UpdateAchievements(matchResult);
    UpdateShop();
}

} // namespace Core
