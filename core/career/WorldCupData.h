#pragma once

#include "core/career/WorldCupGroup.h"
#include "core/career/WorldCupPlayoffRound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Core {

struct GameInfo;

struct MatchResult;

// The current national-teams cup: two groups of four (two strong and two weak teams each) play three rounds,
// then single-game semi-finals, a bronze game and the final. The user referees one game per round; the others
// are simulated with a score. A new record is not drawn (empty groups, year 0).
struct WorldCupData {
    using Round = std::vector<std::shared_ptr<WorldCupPlayoffRound>>;
    using TeamPair = std::pair<std::string, std::string>;

    int32_t Year = 0;
    std::shared_ptr<WorldCupGroup> GroupA = std::make_shared<WorldCupGroup>();
    std::shared_ptr<WorldCupGroup> GroupB = std::make_shared<WorldCupGroup>();
    std::optional<Round> SemiFinalRound;
    std::shared_ptr<WorldCupPlayoffRound> BronzeMedalGame;
    std::shared_ptr<WorldCupPlayoffRound> FinalGame;

    static std::vector<std::string> StrongTeams();
    static std::vector<std::string> WeakTeams();

    bool IsCompleted() const { return FinalGame && FinalGame->IsCompleted(); }
    // Both groups hold their teams.
    bool IsDrawn() const;

    void StartWorldCup(int32_t year);
    // Home and away team of the user's next cup game.
    TeamPair GenerateNextGame(const GameInfo* lastGameInfo);
    // Counts the user's finished game and plays the rest of its round.
    void SimulateRound(const MatchResult& matchResult, const GameInfo& gameInfo);

    // Draws the next knock-out game or round once the previous stage is played; at most one per call, in the
    // order bronze game, final, semi-finals.
    void GeneratePlayoffRounds();
    // First and second of group A, first and second of group B.
    std::vector<std::string> GetTeamsAfterGroupRound(int32_t take) const;
    // teams[0] against teams[3] and teams[1] against teams[2].
    static Round GeneratePlayoffRound(const std::vector<std::string>& teams);
    static bool IsRoundComplete(const std::optional<Round>& round);
    static std::vector<std::string> GetPlayoffRoundWinners(const std::optional<Round>& round);
    static std::vector<std::string> GetPlayoffRoundLooseTeams(const std::optional<Round>& round);
    static void SimulatePlayoffRound(Round& rounds, const MatchResult& matchResult, const GameInfo& gameInfo);
    static void SimulateGroupRound(WorldCupGroup& group, const MatchResult& matchResult, const GameInfo& gameInfo);
    static void SimulateGroupGame(WorldCupGroup& group, const std::string& firstTeam, const std::string& secondTeam);
    static void SimulatePlayoffGame(WorldCupPlayoffRound& round, const MatchResult& matchResult,
                                    const GameInfo& gameInfo);
    static bool IsUserGame(const std::string& firstTeam, const std::string& secondTeam, const GameInfo& info);
    // The points of both teams; never a tie.
    static std::pair<int32_t, int32_t> SimulateGame(const std::string& firstTeam, const std::string& secondTeam);
    // Two random teams of the strong pot, then two of the weak pot, each taken out of its pot.
    static void FillGroup(WorldCupGroup& group, std::vector<std::string>& strongTeams,
                          std::vector<std::string>& weakTeams);
};

} // namespace Core
