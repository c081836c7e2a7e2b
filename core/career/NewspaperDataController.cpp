/*
 * Picks at most one newspaper article for a finished game and adds it to the career.
 * RememberMatchResult must run before the result is applied, because it records the player's level
 * and works out the knocked-out team from the standings as they were. After the result is applied,
 * GenerateNewsAfterGame collects the fitting articles, using that record for the debut and
 * knock-out news, and draws one at random.
 */
#include "core/career/NewspaperDataController.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Team.h"
#include "core/util/Utils.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Core {

namespace {

using Simulation::FoulKind;

constexpr int BigWinMargin = 11;
// Compared as a double: a float holding 3.7f widens to about 3.70000005 and so lies just above
// this limit.
constexpr double GoodRateForKnockOut = 3.7;
constexpr float SuperStarScandalRate = 4.0f;

std::shared_ptr<NewspaperData> Article(std::string titleKey, std::string contentKey) {
    auto news = std::make_shared<NewspaperData>();
    news->TitleKey = std::move(titleKey);
    news->ContentKey = std::move(contentKey);
    return news;
}

template <class F> bool AnyDecision(const Simulation::GameStatus& status, F&& holds) {
    return std::any_of(status.FoulDecisions.begin(), status.FoulDecisions.end(), holds);
}

// Both names must be present, since two empty optionals compare equal and an unfilled pairing
// would otherwise match a game without team keys. Order matters too: the first team has to be the
// home side.
bool Plays(const std::optional<std::string>& first, const std::optional<std::string>& second, const GameInfo& info) {
    return first && second && first == info.HomeTeam && second == info.AwayTeam;
}

// The loser of a knock-out game that the user's result decides.
std::optional<std::string> CupLoser(const WorldCupPlayoffRound& game, const Simulation::GameStatus& status,
                                    const GameInfo& info) {
    // A completed pairing was decided earlier, so this result cannot knock anyone out of it.
    if (game.IsCompleted() || !Plays(game.FirstTeam, game.SecondTeam, info)) return std::nullopt;
    if (status.HomeTeamGoals == status.AwayTeamGoals) return std::nullopt; // a tie decides nothing
    return status.GetLooser(info);
}

} // namespace

// A second instance destroys itself and returns before looking up the career store, leaving the
// first one in charge.
void NewspaperDataController::OnCreate() {
    if (!ClaimSingleton<NewspaperDataController>()) {
        Destroy();
        return;
    }
    gameDataController = Find<GameDataController>(true);
}

// Reports a missing store as a logic error instead of dereferencing null. The store's Data itself
// must be set.
GameData& NewspaperDataController::Data() const {
    if (!gameDataController) throw std::logic_error("NewspaperDataController: no career store");
    return *gameDataController->Data;
}

// Works on the standings before this result is counted. Gives no value when the game is not a
// knock-out game of the current stage or when its result leaves both teams in.
std::optional<std::string> NewspaperDataController::FindKnockedOutTeam(const GameData& data,
                                                                       const Simulation::GameStatus& status,
                                                                       const GameInfo& info) {
    // The stage the result goes to is the one the season or the cup plays now, as when the result is applied.
    if (info.Type == GameType::WorldCup) {
        const WorldCupData* cup = data.WorldCup.get();
        if (!cup) return std::nullopt;
        if (cup->FinalGame) return CupLoser(*cup->FinalGame, status, info);
        if (cup->BronzeMedalGame) return CupLoser(*cup->BronzeMedalGame, status, info);
        if (cup->SemiFinalRound)
            for (const auto& game : *cup->SemiFinalRound)
                if (game && Plays(game->FirstTeam, game->SecondTeam, info)) return CupLoser(*game, status, info);
        return std::nullopt;
    }
    const SeasonData* season = data.Season.get();
    // Playoff series matter only after the regular championship; until then a league game knocks
    // nobody out.
    if (!season || !season->IsRegularChampionshipCompleted()) return std::nullopt;
    std::vector<std::shared_ptr<PlayoffRoundSeries>> stage;
    // Only the latest existing stage is searched, so a series of an earlier round cannot match the
    // same two teams.
    if (season->FinalSeries)
        stage = {season->FinalSeries};
    else if (season->SemiFinalSeries)
        stage = *season->SemiFinalSeries;
    else if (season->QuoterFinalSeries)
        stage = *season->QuoterFinalSeries;
    for (const auto& series : stage) {
        // Passing this test means the first team is present and equals the home team, which is why
        // HomeTeam can be dereferenced below.
        if (!series || series->IsComplete() || !Plays(series->FirstTeam, series->SecondTeam, info)) continue;
        // The home side of the user's game is the series' first team.
        const bool homeWins = status.GetWinner(info) == *info.HomeTeam;
        const int32_t winnerWins = homeWins ? series->FirstTeamWins : series->SecondTeamWins;
        // The stored wins do not include this game, hence the + 1. If WinsToComplete were 2, a
        // winner with 1 earlier win reaches 2 and the opponent is out, while one with 0 reaches 1
        // and the series goes on.
        if (winnerWins + 1 < PlayoffRoundSeries::WinsToComplete) return std::nullopt;
        return homeWins ? info.AwayTeam : info.HomeTeam;
    }
    return std::nullopt;
}

// Must be called before the result changes the level, the series or the cup. Each call replaces
// the previous record, so only the latest game is remembered.
void NewspaperDataController::RememberMatchResult(const Simulation::GameStatus& gameStatus, const GameInfo& gameInfo) {
    const GameData& data = Data();
    // The status is stored by address and serves only as an identity: the later calls must pass
    // the same object, as a copy would not be recognised.
    remembered = MatchResult{&gameStatus, data.Player->Level, FindKnockedOutTeam(data, gameStatus, gameInfo)};
}

const NewspaperDataController::MatchResult*
NewspaperDataController::Remembered(const Simulation::GameStatus& gameStatus) const {
    return remembered && remembered->status == &gameStatus ? &*remembered : nullptr;
}

// True only when this very game raised the level from 1 to 2, so it can hold only after the result
// has been applied to the player.
bool NewspaperDataController::IsDebut(const Simulation::GameStatus& gameStatus) const {
    const MatchResult* result = Remembered(gameStatus);
    return result && result->levelBefore == 1 && Data().Player->Level == 2;
}

std::optional<std::string> NewspaperDataController::GetKnockedOutTeam(const Simulation::GameStatus& gameStatus) const {
    const MatchResult* result = Remembered(gameStatus);
    return result ? result->knockedOutTeam : std::nullopt;
}

// Collects every article that fits, in a fixed order that carries no priority. The early returns
// come first: no news at level 1, the debut article alone after the debut, and nothing for a game
// without decisions.
std::vector<std::shared_ptr<NewspaperData>> NewspaperDataController::GetCandidates(const Simulation::GameStatus& status,
                                                                                   bool withSuperStars) const {
    const GameData& data = Data();
    if (data.Player->Level == 1) return {};
    if (IsDebut(status)) return {Article("NEWS_DEBUT_TITLE", "NEWS_DEBUT_CONTENT")};
    const auto kinds = status.GetAllDecisionKinds();
    // Without this, the all_of test below would be true for an empty list and praise a referee who
    // decided nothing.
    if (kinds.empty()) return {};

    std::vector<std::shared_ptr<NewspaperData>> candidates;
    if (std::all_of(kinds.begin(), kinds.end(), [](const auto& kind) { return kind.IsCorrect; }))
        candidates.push_back(Article("NEWS_PERFECT_JUDGE_TITLE", "NEWS_PERFECT_JUDGE_CONTENT"));
    if (status.AllFoulsIgnored())
        candidates.push_back(Article("NEWS_TOO_MANY_IGNORED_FOULS_TITLE", "NEWS_TOO_MANY_IGNORED_FOULS_CONTENT"));
    if (std::abs(status.HomeTeamGoals - status.AwayTeamGoals) >= BigWinMargin)
        candidates.push_back(Article("NEWS_BIG_WIN_TITLE", "NEWS_BIG_WIN_CONTENT"));
    if (AnyDecision(status, [](const auto& decision) {
            return std::any_of(decision.PlayerDecisions.begin(), decision.PlayerDecisions.end(),
                               [](const auto& player) { return player.second.IsDisqualifyingFoul; });
        }))
        candidates.push_back(Article("INCORRECT_DISQUALIFYING_FOUL_TITLE", "INCORRECT_DISQUALIFYING_FOUL_CONTENT"));
    if (GetKnockedOutTeam(status))
        candidates.push_back(
            Article("TOURNAMENT_CUP_LOOSE_TEAM_TITLE", double(status.RefereeRate) > GoodRateForKnockOut
                                                           ? "TOURNAMENT_CUP_LOOSE_TEAM_GOOD_REFEREE_RATE_DESCRIPTION"
                                                           : "TOURNAMENT_CUP_LOOSE_TEAM_BAD_REFEREE_RATE_DESCRIPTION"));
    // Ignored and handled injuries are tested separately, so a game with one of each adds both
    // articles.
    if (AnyDecision(status, [](const auto& d) { return d.FoulKind == FoulKind::Injury && d.IsIgnored; }))
        candidates.push_back(Article("INJURY_TITLE", "IGNORED_INJURY_DESCRIPTION"));
    if (AnyDecision(status, [](const auto& d) { return d.FoulKind == FoulKind::Injury && !d.IsIgnored; }))
        candidates.push_back(Article("INJURY_TITLE", "PROCESSED_INJURY_DESCRIPTION"));
    // The limit is strict: a rate of exactly 4.0 causes no scandal, and neither does a low rate
    // without a superstar on the court.
    if (status.RefereeRate < SuperStarScandalRate && withSuperStars)
        candidates.push_back(Article("SUPERSTAR_SCANDAL_TITLE", "SUPERSTAR_SCANDAL_DESCRIPTION"));
    if (AnyDecision(status, [](const auto& d) { return d.FoulKind == FoulKind::Fight; }))
        candidates.push_back(Article("FIGHT_NEWS_TITLE", "FIGHT_NEWS_DESCRIPTION"));
    return candidates;
}

void NewspaperDataController::GenerateNews(const Simulation::GameStatus& gameStatus, bool withSuperStars) {
    auto candidates = GetCandidates(gameStatus, withSuperStars);
    // The check keeps the random draw from running on an empty list; in that case the career gets
    // no article for this game.
    if (!candidates.empty()) Data().AddNews(Util::Utils::TakeRandom(candidates));
}

void NewspaperDataController::GenerateNewsAfterGame(const Simulation::Team& homeTeam, const Simulation::Team& awayTeam,
                                                    const GameInfo&, const Simulation::GameStatus& gameStatus) {
    // One superstar in either team is enough.
    GenerateNews(gameStatus, homeTeam.HasSuperStars() || awayTeam.HasSuperStars());
}

} // namespace Core
