#pragma once

#include "core/career/AchievementsData.h"
#include "core/career/EmailData.h"
#include "core/career/InterviewData.h"
#include "core/career/InterviewKind.h"
#include "core/career/NewspaperData.h"
#include "core/career/PlayerData.h"
#include "core/career/SeasonData.h"
#include "core/career/SettingsData.h"
#include "core/career/ShopData.h"
#include "core/career/SocialNetworkData.h"
#include "core/career/StatisticsData.h"
#include "core/career/WorldCupData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core {

class LevelManager;

struct MatchResult;

// The career record: everything a career remembers, saved as one graph. A record read from a save holds exactly
// what the file held; a part missing there is null until the repairs after loading fill it.
struct GameData {
    static constexpr size_t MaxEmails = 10;
    static constexpr size_t MaxNews = 100;

    std::shared_ptr<SettingsData> Settings = std::make_shared<SettingsData>();
    std::shared_ptr<PlayerData> Player = std::make_shared<PlayerData>();
    std::shared_ptr<StatisticsData> Statistics = std::make_shared<StatisticsData>();
    std::optional<std::vector<std::shared_ptr<NewspaperData>>> News{std::in_place}; // oldest first
    std::optional<std::vector<std::shared_ptr<EmailData>>> Emails{std::in_place};   // oldest first
    std::shared_ptr<AchievementsData> Achievements = std::make_shared<AchievementsData>();
    std::shared_ptr<InterviewData> Interview;                                        // the pending one, if any
    std::optional<std::vector<InterviewKind>> AllGeneratedInterviews{std::in_place}; // in order of generation
    std::shared_ptr<SeasonData> Season = std::make_shared<SeasonData>();
    std::shared_ptr<WorldCupData> WorldCup = std::make_shared<WorldCupData>();
    std::shared_ptr<ShopData> Shop = std::make_shared<ShopData>();
    std::shared_ptr<SocialNetworkData> SocialNetwork = std::make_shared<SocialNetworkData>();

    // No career exists: the referee has no name.
    bool IsDefault() const;
    // The cup final has a winner: the career's goal is reached.
    bool IsGameFinished() const;
    // Appends the e-mail and drops the oldest ones beyond MaxEmails.
    void AddEmail(std::shared_ptr<EmailData> email);
    // Appends the item and drops the oldest ones beyond MaxNews.
    void AddNews(std::shared_ptr<NewspaperData> news);
    void CreateNewPlayer(const std::string& playerName, int32_t personIndex, Region region,
                         std::shared_ptr<GameInfo> firstGame);
    // Fills the parts that records of earlier builds lack.
    void Fix(LevelManager* levelManager);

    // Levels and points. A null level manager reads the level table without its texts.
    void UpdateProgress(int32_t pointsDelta, LevelManager* levelManager, bool changeLevel);
    bool IsLevelUp(LevelManager* levelManager) const;
    bool IsLevelDown() const;
    void LevelUp(LevelManager* levelManager);
    void LevelDown(LevelManager* levelManager);
    RefereeStatus UpdatePlayerStatus() const;
    RefereeJudgeKind UpdateJudgeKind() const;
    // The earnings of what the referee owns in the shop, after a match.
    void UpdateShop();
    // The achievements tested at the end of every match; gameInfo is not used.
    void UpdateAchievements(const MatchResult& matchResult, const GameInfo* gameInfo = nullptr);
    // The career part of the end of a match: points, status, judging style, achievements, shop earnings.
    void ProcessGameEnd(const MatchResult& matchResult, LevelManager* levelManager);
};

} // namespace Core
