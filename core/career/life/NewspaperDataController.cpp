/*
 * Writes the article that follows a match, in two phases around the career step.
 * RememberMatchResult must run first, while the level and the playoff or cup standings are still
 * those before the match; it stores them with the address of the result. GenerateNewsAfterGame
 * then collects candidates, asking IsDebut and GetKnockedOutTeam about the remembered state, and
 * one random draw selects both the story and its wording. Both phases must be given the same
 * result object, since an unknown one counts as neither a debut nor a knock-out.
 */
#include "core/career/life/NewspaperDataController.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/career/MatchResult.h"
#include "core/career/ScoreScale.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Core {

namespace {

constexpr int BigWinMargin = ScoreScale::BigWinMargin;
// Kept as a double on purpose of the comparison below: a rate of 3.7 held as a float widens to
// about 3.70000005, which is above this limit and so counts as good.
constexpr double GoodRateForKnockOut = 3.7;
constexpr float SuperStarScandalRate = 4.0f;

// Takes the base keys; the wording is worked into them only once the article has been picked.
std::shared_ptr<NewspaperData> Article(std::string titleKey, std::string contentKey) {
    auto news = std::make_shared<NewspaperData>();
    news->TitleKey = std::move(titleKey);
    news->ContentKey = std::move(contentKey);
    return news;
}

template <class F> bool AnyDecision(const MatchResult& result, F&& holds) {
    return std::any_of(result.Decisions.begin(), result.Decisions.end(), holds);
}

// The order matters: the first team must be the home side, so the same pair with sides swapped
// does not match. An unset team matches nothing.
bool Plays(const std::optional<std::string>& first, const std::optional<std::string>& second, const GameInfo& info) {
    return first && second && first == info.HomeTeam && second == info.AwayTeam;
}

// The loser of a knock-out game that the user's result decides.
std::optional<std::string> CupLoser(const WorldCupPlayoffRound& game, const MatchResult& result, const GameInfo& info) {
    if (game.IsCompleted() || !Plays(game.FirstTeam, game.SecondTeam, info)) return std::nullopt;
    if (result.HomeTeamGoals == result.AwayTeamGoals) return std::nullopt; // a tie decides nothing
    return result.GetLooser(info);
}

} // namespace

void NewspaperDataController::OnCreate() {
    if (!ClaimSingleton<NewspaperDataController>()) {
        Destroy();
        return;
    }
    gameDataController = Find<GameDataController>(true);
}

GameData& NewspaperDataController::Data() const {
    if (!gameDataController) throw std::logic_error("NewspaperDataController: no career store");
    return *gameDataController->Data;
}

std::optional<std::string> NewspaperDataController::FindKnockedOutTeam(const GameData& data, const MatchResult& result,
                                                                       const GameInfo& info) {
    // The stage the result goes to is the one the season or the cup plays now, as when the result is applied.
    if (info.Type == GameType::WorldCup) {
        const WorldCupData* cup = data.WorldCup.get();
        if (!cup) return std::nullopt;
        // The latest stage that exists answers alone: with a final present, the bronze game and
        // the semi-finals are not looked at.
        if (cup->FinalGame) return CupLoser(*cup->FinalGame, result, info);
        if (cup->BronzeMedalGame) return CupLoser(*cup->BronzeMedalGame, result, info);
        if (cup->SemiFinalRound)
            for (const auto& game : *cup->SemiFinalRound)
                if (game && Plays(game->FirstTeam, game->SecondTeam, info)) return CupLoser(*game, result, info);
        return std::nullopt;
    }
    const SeasonData* season = data.Season.get();
    // Until the regular championship is over a defeat costs only table points, so no team can be
    // knocked out.
    if (!season || !season->IsRegularChampionshipCompleted()) return std::nullopt;
    std::vector<std::shared_ptr<PlayoffRoundSeries>> stage;
    // Only the latest playoff stage that exists is searched, so series of earlier rounds cannot
    // match the same pair of teams.
    if (season->FinalSeries)
        stage = {season->FinalSeries};
    else if (season->SemiFinalSeries)
        stage = *season->SemiFinalSeries;
    else if (season->QuoterFinalSeries)
        stage = *season->QuoterFinalSeries;
    for (const auto& series : stage) {
        if (!series || series->IsComplete() || !Plays(series->FirstTeam, series->SecondTeam, info)) continue;
        // The home side of the user's game is the series' first team.
        const bool homeWins = result.GetWinner(info) == *info.HomeTeam;
        const int32_t winnerWins = homeWins ? series->FirstTeamWins : series->SecondTeamWins;
        // The wins are those before this match, hence the added one. If three wins completed a
        // series, a winner with 2 would reach 3 and knock the other side out, while one with 1
        // would reach 2 and the series would go on.
        if (winnerWins + 1 < PlayoffRoundSeries::WinsToComplete) return std::nullopt;
        return homeWins ? info.AwayTeam : info.HomeTeam;
    }
    return std::nullopt;
}

void NewspaperDataController::RememberMatchResult(const MatchResult& matchResult, const GameInfo& gameInfo) {
    const GameData& data = Data();
    // Replaces whatever was remembered for the previous match. The result is held by address and
    // not copied, so an equal copy passed later is not recognised.
    remembered = RememberedMatch{&matchResult, data.Player->Level, FindKnockedOutTeam(data, matchResult, gameInfo)};
}

const NewspaperDataController::RememberedMatch*
NewspaperDataController::Remembered(const MatchResult& matchResult) const {
    // Compares addresses only and never reads through the stored one. The returned pointer leads
    // into the member and holds until the next RememberMatchResult.
    return remembered && remembered->result == &matchResult ? &*remembered : nullptr;
}

bool NewspaperDataController::IsDebut(const MatchResult& matchResult) const {
    const RememberedMatch* match = Remembered(matchResult);
    // Before the career step the level is still 1, so this is false until the promotion has been
    // applied.
    return match && match->levelBefore == 1 && Data().Player->Level == 2;
}

// An empty answer means either that nobody was knocked out or that this match is not the
// remembered one.
std::optional<std::string> NewspaperDataController::GetKnockedOutTeam(const MatchResult& matchResult) const {
    const RememberedMatch* match = Remembered(matchResult);
    return match ? match->knockedOutTeam : std::nullopt;
}

std::vector<std::shared_ptr<NewspaperData>> NewspaperDataController::GetCandidates(const MatchResult& result) const {
    const GameData& data = Data();
    if (data.Player->Level == 1) return {};
    if (IsDebut(result)) return {Article("NEWS_DEBUT_TITLE", "NEWS_DEBUT_CONTENT")};
    const auto kinds = result.GetAllDecisionKinds();
    // Without this exit, all_of over an empty list would be true and a match with no decisions
    // would earn the perfect-judge story. It also holds back the other stories, such as a big win.
    if (kinds.empty()) return {};

    std::vector<std::shared_ptr<NewspaperData>> candidates;
    if (std::all_of(kinds.begin(), kinds.end(), [](DecisionGrade grade) { return grade == DecisionGrade::Correct; }))
        candidates.push_back(Article("NEWS_PERFECT_JUDGE_TITLE", "NEWS_PERFECT_JUDGE_CONTENT"));
    if (result.AllFoulsIgnored())
        candidates.push_back(Article("NEWS_TOO_MANY_IGNORED_FOULS_TITLE", "NEWS_TOO_MANY_IGNORED_FOULS_CONTENT"));
    // The margin counts for either side, and a difference equal to the limit is enough.
    if (std::abs(result.HomeTeamGoals - result.AwayTeamGoals) >= BigWinMargin)
        candidates.push_back(Article("NEWS_BIG_WIN_TITLE", "NEWS_BIG_WIN_CONTENT"));
    if (AnyDecision(result, [](const MatchDecision& d) { return d.AnyDisqualifyingFoul; }))
        candidates.push_back(Article("INCORRECT_DISQUALIFYING_FOUL_TITLE", "INCORRECT_DISQUALIFYING_FOUL_CONTENT"));
    if (GetKnockedOutTeam(result))
        candidates.push_back(
            Article("TOURNAMENT_CUP_LOOSE_TEAM_TITLE", double(result.RefereeRate) > GoodRateForKnockOut
                                                           ? "TOURNAMENT_CUP_LOOSE_TEAM_GOOD_REFEREE_RATE_DESCRIPTION"
                                                           : "TOURNAMENT_CUP_LOOSE_TEAM_BAD_REFEREE_RATE_DESCRIPTION"));
    // This rule and the next are independent: a match with one ignored and one treated injury
    // offers both articles under the same title.
    if (AnyDecision(result, [](const MatchDecision& d) { return d.Kind == SituationKind::Injury && d.IsIgnored; }))
        candidates.push_back(Article("INJURY_TITLE", "IGNORED_INJURY_DESCRIPTION"));
    if (AnyDecision(result, [](const MatchDecision& d) { return d.Kind == SituationKind::Injury && !d.IsIgnored; }))
        candidates.push_back(Article("INJURY_TITLE", "PROCESSED_INJURY_DESCRIPTION"));
    if (result.RefereeRate < SuperStarScandalRate && result.WithSuperStars)
        candidates.push_back(Article("SUPERSTAR_SCANDAL_TITLE", "SUPERSTAR_SCANDAL_DESCRIPTION"));
    if (AnyDecision(result, [](const MatchDecision& d) { return d.Kind == SituationKind::Fight; }))
        candidates.push_back(Article("FIGHT_NEWS_TITLE", "FIGHT_NEWS_DESCRIPTION"));
    return candidates;
}

void NewspaperDataController::GenerateNewsAfterGame(const MatchResult& matchResult) {
    auto candidates = GetCandidates(matchResult);
    if (candidates.empty()) return;
    // One draw picks the story and the wording it is told in, so the draws after it are those a story alone
    // would leave.
    constexpr int Wordings = Util::TextUtils::Wordings;
    // With 3 candidates and, say, 4 wordings, the draw runs from 0 to 11; a pick of 7 gives
    // candidate 7 / 4 = 1 and wording 7 % 4 + 1 = 4. The upper bound has to be exclusive, or the
    // index could pass the last candidate.
    const int pick = Engine::Random::Range(0, int(candidates.size()) * Wordings);
    auto article = candidates[size_t(pick / Wordings)];
    const int wording = pick % Wordings + 1;
    // GetCandidates makes new articles on every call, so changing the keys in place affects no
    // article printed earlier.
    article->TitleKey = Util::TextUtils::WordingKey(article->TitleKey.value_or(""), wording);
    article->ContentKey = Util::TextUtils::WordingKey(article->ContentKey.value_or(""), wording);
    Data().AddNews(std::move(article));
}

} // namespace Core
