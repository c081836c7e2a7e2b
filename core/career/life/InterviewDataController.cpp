/*
 * Picks the topic of the interview that follows a match and leaves it in the career data as the
 * pending one. GenerateInterview clears the old interview, lets a debut take precedence, and
 * otherwise draws one entry from the list that GetCandidates builds from the match's decisions,
 * the shop, the season and the inbox. Chosen topics go into the stored history, which later calls
 * read to keep some topics from coming back. The debut test relies on what the newspaper
 * controller remembered before the career step.
 */
#include "core/career/life/InterviewDataController.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/career/MatchResult.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/career/life/NewspaperDataController.h"
#include "core/util/Percent.h"
#include "core/util/Utils.h"

#include <algorithm>
#include <stdexcept>

namespace Core {

namespace {

constexpr float PerfectGameRate = 4.9f;
constexpr float BadGameRate = 3.0f;

// Returns the first conflict in inbox order, so a later one that has been viewed does not count
// while the first is still unviewed. The inbox keeps ownership.
const RefereeConflictEmailData* FirstConflict(const GameData& data) {
    for (const auto& email : *data.Emails)
        if (auto* conflict = dynamic_cast<const RefereeConflictEmailData*>(email.get())) return conflict;
    return nullptr;
}

} // namespace

void InterviewDataController::OnCreate() {
    // A second instance leaves before it looks up the store, so it never holds one.
    if (!ClaimSingleton<InterviewDataController>()) {
        Destroy();
        return;
    }
    gameDataController = Find<GameDataController>(true);
}

GameData& InterviewDataController::Data() const {
    if (!gameDataController) throw std::logic_error("InterviewDataController: no career store");
    return *gameDataController->Data;
}

bool InterviewDataController::DeletedCoach(const MatchResult& matchResult) {
    return std::any_of(matchResult.Decisions.begin(), matchResult.Decisions.end(),
                       [](const MatchDecision& decision) { return decision.CoachDeleted; });
}

bool InterviewDataController::GeneratedInterview(InterviewKind kind) const {
    const auto& history = *Data().AllGeneratedInterviews;
    return std::find(history.begin(), history.end(), kind) != history.end();
}

bool InterviewDataController::HasLastInterview(InterviewKind kind) const {
    const auto& history = *Data().AllGeneratedInterviews;
    return !history.empty() && history.back() == kind;
}

// True only if the newspaper controller was given this same matchResult object before the career
// step; without that controller there is no debut.
bool InterviewDataController::IsDebut(const MatchResult& matchResult) const {
    // The newspaper remembers the level the career had before this match's career step.
    const auto* newspaper = Find<NewspaperDataController>(true);
    return newspaper && newspaper->IsDebut(matchResult);
}

std::vector<InterviewKind> InterviewDataController::GetCandidates(const MatchResult& result) const {
    const GameData& data = Data();
    const GameInfo* next = data.Player->NextGameInfo.get();
    std::vector<InterviewKind> candidates;
    auto any = [&](auto&& holds) { return std::any_of(result.Decisions.begin(), result.Decisions.end(), holds); };

    // Both rate limits are strict: a rate of exactly 4.9 or 3.0 offers neither topic.
    if (result.RefereeRate > PerfectGameRate && Percent::TakeChance(25))
        candidates.push_back(InterviewKind::PerfectGame);
    if (result.RefereeRate < BadGameRate && Percent::TakeChance(25)) candidates.push_back(InterviewKind::BadGame);
    if (DeletedCoach(result)) candidates.push_back(InterviewKind::DeleteCoach);
    const LotteryItem* ticket = data.Shop ? data.Shop->Lottery.get() : nullptr;
    if (ticket && ticket->IsBought && ticket->IsWon && !GeneratedInterview(InterviewKind::Lottery))
        candidates.push_back(InterviewKind::Lottery);
    // The chance is drawn before the history is searched, so a draw is spent even after the topic
    // has been used.
    if (Percent::TakeChance(20) && !GeneratedInterview(InterviewKind::MatchFixingGames))
        candidates.push_back(InterviewKind::MatchFixingGames);
    // Only a repeat straight after itself is barred here; once another topic has been recorded,
    // this one may return.
    if (next && next->Type != GameType::WorldCup && data.Season && data.Season->MatchDay == 1 &&
        !HasLastInterview(InterviewKind::NextSeasonExpectation))
        candidates.push_back(InterviewKind::NextSeasonExpectation);
    // However many decisions match, the topic is added once, so two ignored injuries do not make
    // it more likely.
    if (any([](const MatchDecision& d) { return d.Kind == SituationKind::Injury && d.IsIgnored; }))
        candidates.push_back(InterviewKind::IgnoredInjury);
    if (any([](const MatchDecision& d) { return d.Kind == SituationKind::Fight && !d.IsIgnored; }))
        candidates.push_back(InterviewKind::FightOpinion);
    const RefereeConflictEmailData* conflict = FirstConflict(data);
    if (conflict && conflict->IsViewed && !GeneratedInterview(InterviewKind::RefereeConflict))
        candidates.push_back(InterviewKind::RefereeConflict);
    return candidates;
}

void InterviewDataController::GenerateInterview(const MatchResult& matchResult) {
    GameData& data = Data();
    // Cleared first, so that every early return below leaves no interview pending rather than the
    // previous match's.
    data.Interview.reset();
    // Tests the highest level reached, so a referee at level 1 whose maximum is 2 gets past this
    // line.
    if (data.Player->MaxAchievedLevel == 1) return;
    if (IsDebut(matchResult)) {
        // Not recorded in the history: it comes with every promotion to the second level.
        data.Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind::Debut});
        return;
    }
    // Called once and kept, because the chances are drawn inside and a second call could give
    // another list.
    const auto candidates = GetCandidates(matchResult);
    if (candidates.empty()) return;
    const InterviewKind kind = Util::Utils::TakeRandom(candidates);
    data.Interview = std::make_shared<InterviewData>(InterviewData{kind});
    // GeneratedInterview and HasLastInterview read this history, so a topic left out here could be
    // offered again at once.
    data.AllGeneratedInterviews->push_back(kind);
}

} // namespace Core
