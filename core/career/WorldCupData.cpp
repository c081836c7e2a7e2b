/*
 * Runs a cup from the draw to the final as a chain of stages, where the latest stage that exists
 * is the current one. StartWorldCup fills the groups; after that the calls alternate:
 * GenerateNextGame names the user's teams, and SimulateRound books that result and plays the other
 * games of the round. GenerateNextGame also creates the knock-out stages, so it changes state and
 * belongs once before each SimulateRound. Scores stored in the games decide who moves on.
 */
#include "core/career/WorldCupData.h"

#include "core/career/GameInfo.h"
#include "core/career/MatchResult.h"
#include "core/util/Utils.h"
#include "engine/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Core {

namespace {

using Util::Utils;

// The first team becomes the home side, an order IsUserGame relies on later.
WorldCupData::TeamPair TeamsOf(const WorldCupPlayoffRound& round) {
    return {round.FirstTeam.value_or(""), round.SecondTeam.value_or("")};
}

std::shared_ptr<WorldCupPlayoffRound> NewGame(const std::string& first, const std::string& second) {
    return std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{first, second, 0, 0});
}

} // namespace

// Two groups take two teams each, so the four names here are used up exactly by one draw; the same
// holds for the weak pot.
std::vector<std::string> WorldCupData::StrongTeams() {
    return {"USA_TEAM", "SPAIN_TEAM", "ARGENTINA_TEAM", "FRANCE_TEAM"};
}

std::vector<std::string> WorldCupData::WeakTeams() {
    return {"AUSTRALIA_TEAM", "SERBIA_TEAM", "GREECE_TEAM", "CHINA_TEAM"};
}

// The group objects exist even in a new record, so their team lists have to be checked too.
bool WorldCupData::IsDrawn() const {
    return GroupA && GroupB && !GroupA->GetTeams().empty() && !GroupB->GetTeams().empty();
}

void WorldCupData::StartWorldCup(int32_t year) {
    Year = year;
    GroupA = std::make_shared<WorldCupGroup>();
    GroupB = std::make_shared<WorldCupGroup>();
    // The knock-out games of the last cup must go, because SimulateRound would otherwise play them
    // instead of the groups.
    SemiFinalRound.reset();
    BronzeMedalGame.reset();
    FinalGame.reset();
    // Both groups draw from the same two lists, and each draw removes the team, so no team can
    // land in both groups.
    std::vector<std::string> strong = StrongTeams();
    std::vector<std::string> weak = WeakTeams();
    FillGroup(*GroupA, strong, weak);
    FillGroup(*GroupB, strong, weak);
}

// Needs a drawn cup: a group without teams never counts as complete, and the at() calls below then
// throw std::out_of_range.
WorldCupData::TeamPair WorldCupData::GenerateNextGame(const GameInfo*) {
    if (!GroupA || !GroupB) throw std::logic_error("The cup has no groups");
    if (GroupA->IsCompleted() && GroupB->IsCompleted()) {
        GeneratePlayoffRounds();
        // The bronze game is played before the final, so the final is returned only once bronze
        // has a score.
        if (BronzeMedalGame && !BronzeMedalGame->IsCompleted()) return TeamsOf(*BronzeMedalGame);
        if (FinalGame) return TeamsOf(*FinalGame);
        if (!SemiFinalRound || SemiFinalRound->empty()) throw std::logic_error("Invalid Playoff Round Value");
        // The user gets one of the two semi-finals at random; SimulateRound plays the other.
        return TeamsOf(*Utils::TakeRandom(*SemiFinalRound));
    }
    // Either group will do, as SimulateRound advances the round count of both together.
    const WorldCupGroup& group = *Utils::TakeRandom({GroupA.get(), GroupB.get()});
    const std::vector<std::string> teams = group.GetTeams();
    // The user's games of a group: T0-T1, then T1-T3, then T0-T2.
    switch (group.TotalGames) {
    // FillGroup adds the strong teams first, so T0 and T1 are strong and T2 and T3 weak: the
    // opening game is strong against strong, the next two strong against weak.
    case 0:
        return {teams.at(0), teams.at(1)};
    case 1:
        return {teams.at(1), teams.at(3)};
    default:
        return {teams.at(0), teams.at(2)};
    }
}

// Tests the stages from last to first, because earlier ones stay stored after they are played.
// Testing the semi-finals first would keep the cup there and leave the later games without a
// score.
void WorldCupData::SimulateRound(const MatchResult& matchResult, const GameInfo& gameInfo) {
    if (FinalGame) {
        SimulatePlayoffGame(*FinalGame, matchResult, gameInfo);
    } else if (BronzeMedalGame) {
        SimulatePlayoffGame(*BronzeMedalGame, matchResult, gameInfo);
    } else if (SemiFinalRound) {
        SimulatePlayoffRound(*SemiFinalRound, matchResult, gameInfo);
    } else {
        if (GroupA) SimulateGroupRound(*GroupA, matchResult, gameInfo);
        if (GroupB) SimulateGroupRound(*GroupB, matchResult, gameInfo);
    }
}

// Bronze and final wait for the same semi-finals. The first call after them creates the bronze
// game, and the next call finds it present and creates the final.
void WorldCupData::GeneratePlayoffRounds() {
    if (!BronzeMedalGame && IsRoundComplete(SemiFinalRound)) {
        std::vector<std::string> losers = GetPlayoffRoundLooseTeams(SemiFinalRound);
        BronzeMedalGame = NewGame(losers.at(0), losers.at(1));
    } else if (!FinalGame && IsRoundComplete(SemiFinalRound)) {
        std::vector<std::string> winners = GetPlayoffRoundWinners(SemiFinalRound);
        FinalGame = NewGame(winners.at(0), winners.at(1));
    } else if (!SemiFinalRound && GroupA && GroupB && GroupA->IsCompleted() && GroupB->IsCompleted()) {
        SemiFinalRound = GeneratePlayoffRound(GetTeamsAfterGroupRound(2));
    }
}

// GeneratePlayoffRound pairs these by index, so the order of the result is part of the contract.
// Fewer than two teams in a group throws std::out_of_range.
std::vector<std::string> WorldCupData::GetTeamsAfterGroupRound(int32_t) const {
    const auto a = GroupA->GetOrderedTeams();
    const auto b = GroupB->GetOrderedTeams();
    return {a.at(0).first, a.at(1).first, b.at(0).first, b.at(1).first};
}

// With A1, A2, B1, B2 as input the games are A1-B2 and A2-B1, so teams of one group cannot meet
// again before the bronze game or the final.
WorldCupData::Round WorldCupData::GeneratePlayoffRound(const std::vector<std::string>& teams) {
    return {NewGame(teams.at(0), teams.at(3)), NewGame(teams.at(1), teams.at(2))};
}

// An absent round is not complete, and a null game keeps its round open.
bool WorldCupData::IsRoundComplete(const std::optional<Round>& round) {
    return round && std::all_of(round->begin(), round->end(), [](const auto& g) { return g && g->IsCompleted(); });
}

// Winners come in the order of the games, so the first semi-final supplies the first team of the
// final.
std::vector<std::string> WorldCupData::GetPlayoffRoundWinners(const std::optional<Round>& round) {
    std::vector<std::string> winners;
    if (round)
        for (const auto& game : *round)
            if (game) winners.push_back(game->GetWinner());
    return winners;
}

std::vector<std::string> WorldCupData::GetPlayoffRoundLooseTeams(const std::optional<Round>& round) {
    std::vector<std::string> losers;
    if (round)
        for (const auto& game : *round)
            if (game) losers.push_back(game->GetLooser());
    return losers;
}

void WorldCupData::SimulatePlayoffRound(Round& rounds, const MatchResult& matchResult, const GameInfo& gameInfo) {
    for (const auto& game : rounds)
        if (game) SimulatePlayoffGame(*game, matchResult, gameInfo);
}

// Plays two games in which each of the four teams appears once. In the user's group the real
// result counts and the other two teams meet; in the other group both pairings are random.
void WorldCupData::SimulateGroupRound(WorldCupGroup& group, const MatchResult& matchResult, const GameInfo& gameInfo) {
    std::vector<std::string> teams = group.GetTeams();
    const std::string home = gameInfo.HomeTeam.value_or("");
    const std::string away = gameInfo.AwayTeam.value_or("");
    const bool userGroup = std::find(teams.begin(), teams.end(), home) != teams.end() &&
                           std::find(teams.begin(), teams.end(), away) != teams.end();
    // Taking the user's teams out leaves the two that still have to play this round.
    if (userGroup) {
        std::erase(teams, home);
        std::erase(teams, away);
        group.AddPoints(matchResult.GetWinner(gameInfo), WorldCupGroup::WinPoints);
    } else if (teams.size() >= 2) {
        std::string first = Utils::TakeRandomAndRemove(teams);
        std::string second = Utils::TakeRandomAndRemove(teams);
        SimulateGroupGame(group, first, second);
    }
    // Shared by both branches: of four teams, two are left here either way.
    if (teams.size() >= 2) {
        std::string first = Utils::TakeRandomAndRemove(teams);
        std::string second = Utils::TakeRandomAndRemove(teams);
        SimulateGroupGame(group, first, second);
    }
    // Counts rounds, not single games; the third increment completes a group of four.
    group.TotalGames += 1;
}

// Only the winner gets points. The comparison has no branch for equal scores and relies on
// SimulateGame never giving a tie.
void WorldCupData::SimulateGroupGame(WorldCupGroup& group, const std::string& firstTeam,
                                     const std::string& secondTeam) {
    auto [first, second] = SimulateGame(firstTeam, secondTeam);
    group.AddPoints(first > second ? firstTeam : secondTeam, WorldCupGroup::WinPoints);
}

void WorldCupData::SimulatePlayoffGame(WorldCupPlayoffRound& round, const MatchResult& matchResult,
                                       const GameInfo& gameInfo) {
    // A game with a score is left alone, so its result cannot be overwritten by a later call.
    if (round.IsCompleted()) return;
    if (IsUserGame(round.FirstTeam.value_or(""), round.SecondTeam.value_or(""), gameInfo)) {
        // The home side is the first team here. Example: a home score of 88 to 91 makes the second
        // team the winner.
        round.FirstTeamGoals = matchResult.HomeTeamGoals;
        round.SecondTeamGoals = matchResult.AwayTeamGoals;
        return;
    }
    std::tie(round.FirstTeamGoals, round.SecondTeamGoals) =
        SimulateGame(round.FirstTeam.value_or(""), round.SecondTeam.value_or(""));
}

// The order of the teams matters: the same pair with home and away swapped does not match.
bool WorldCupData::IsUserGame(const std::string& firstTeam, const std::string& secondTeam, const GameInfo& info) {
    return info.HomeTeam == firstTeam && info.AwayTeam == secondTeam;
}

void WorldCupData::FillGroup(WorldCupGroup& group, std::vector<std::string>& strongTeams,
                             std::vector<std::string>& weakTeams) {
    group.AddTeam(Utils::TakeRandomAndRemove(strongTeams));
    group.AddTeam(Utils::TakeRandomAndRemove(strongTeams));
    group.AddTeam(Utils::TakeRandomAndRemove(weakTeams));
    group.AddTeam(Utils::TakeRandomAndRemove(weakTeams));
}

} // namespace Core
