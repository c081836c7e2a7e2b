/*
 * Decides whether a foul situation arises and builds the matching event with its text and court
 * zone. Most generators first pass CanGenerateFoul, which looks at queued events, injuries, past
 * decisions and the clock, and then a random draw; null means that no foul happens. Back-court and
 * injury events skip both steps and are always built. The past comes from
 * Match.Status->FoulDecisions, while foulKindToLastMinuteCheck limits how often a kind may be
 * tried.
 */
#include "core/simulation/fouls/FoulEventProvider.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/BackCourtFoulEvent.h"
#include "core/simulation/fouls/FightEvent.h"
#include "core/simulation/fouls/InjuryEvent.h"
#include "core/simulation/fouls/OffensiveFoul.h"
#include "core/simulation/fouls/PersonalDefensiveFoul.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"
#include "core/simulation/fouls/ShootingFoul.h"
#include "core/simulation/fouls/TechnicalFoulEvent.h"
#include "core/simulation/fouls/TechnicalOffensiveFoulEvent.h"
#include "core/simulation/fouls/TravellingFoulEvent.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Percent.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <optional>
#include <stdexcept>

namespace Core::Simulation {

namespace {

// Turns a difference in periods into clock minutes when two decisions lie in different periods.
constexpr int MinutesPerPeriod = 12;
// No situation within this many clock minutes after the last decision of the same period.
constexpr int GeneralWindowMinutes = 2;

// How long a kind of foul stays blocked, and whose last decision starts that wait. LookedUpKind
// can differ from the kind being asked about.
struct FrequencyRule {
    int WindowMinutes = 0;
    FoulKind LookedUpKind = FoulKind::Travelling;
};

// A kind without a case throws, so a new FoulKind needs its own window here before it can pass
// CanGenerateFoul.
FrequencyRule GetFrequencyRule(FoulKind foulKind) {
    switch (foulKind) {
    case FoulKind::Travelling:
        return {30, FoulKind::Travelling};
    case FoulKind::Injury:
        return {30, FoulKind::Injury};
    case FoulKind::PersonalOffensive:
        return {15, FoulKind::PersonalOffensive};
    case FoulKind::PersonalDefensive:
        return {5, FoulKind::PersonalDefensive};
    case FoulKind::PersonalShootingFoul:
        return {3, FoulKind::PersonalShootingFoul};
    case FoulKind::TechnicalDefensive:
        return {30, FoulKind::TechnicalDefensive};
    case FoulKind::TechnicalOffensive:
        return {20, FoulKind::TechnicalOffensive};
    case FoulKind::Fight:
        return {60, FoulKind::Fight};
    case FoulKind::BackCourt:
        // A back-court violation waits for the last travelling call, not for the last back-court one.
        return {30, FoulKind::Travelling};
    }
    throw std::out_of_range("foulKind");
}

// A missing player gives no person at all, while a player without a team still gives his name with
// an empty team name.
std::optional<Util::FoulTextPerson> TextPerson(const Player* player) {
    if (!player) return std::nullopt;
    return Util::FoulTextPerson{player->Team ? player->Team->GetColoredTeamName() : std::string(), player->GetName()};
}

} // namespace

// Gaps in the text tables are logged at creation, before a foul needs them; play goes on, because
// GetFoulText can fall back to the tag.
void FoulEventProvider::OnCreate() {
    localizationManager = Find<Localization::LocalizationManager>(true);
    if (localizationManager)
        for (const std::string& tag : FindMissingFoulTags(localizationManager->Tables()))
            Engine::Log::Error("Foul text tag without entries: " + tag);
}

void FoulEventProvider::OnSceneStart() {
    // Minutes start again within a period. A remembered minute 11 would refuse the first check at
    // minute 0, so the memory is emptied here.
    if (Match.Time) Match.Time->OnHalftime.Subscribe([this] { foulKindToLastMinuteCheck.clear(); });
}

// A tag passes only if it has at least one key and each key has a text in both languages. One
// missing Russian entry is enough to report the whole tag.
std::vector<std::string> FoulEventProvider::FindMissingFoulTags(const Localization::TextTables& tables) {
    std::vector<std::string> missing;
    for (const char* tag : FoulTextTags) {
        const std::vector<std::string>* keys = tables.KeysOfTag(tag);
        bool complete = keys && !keys->empty();
        if (complete)
            for (const std::string& key : *keys)
                for (Localization::LanguageKind language :
                     {Localization::LanguageKind::English, Localization::LanguageKind::Russian})
                    complete = complete && tables.Find(language, key);
        if (!complete) missing.emplace_back(tag);
    }
    return missing;
}

// The order matters. AlreadyCheckFoulDuringMinute stores the minute as a side effect, so it runs
// after IsTooFrequent, and an attempt blocked there does not use up the minute. An attempt that
// gets past it does, even if CanGenerateEvent or the later draw then fails. Match.Time and
// Match.Status must be set.
bool FoulEventProvider::CanGenerateFoul(FoulKind foulKind) {
    if (IsTooFrequent(foulKind)) return false;
    if (AlreadyCheckFoulDuringMinute(foulKind)) return false;
    return GameUtil::CanGenerateEvent(*Match.Time);
}

// Misses are counted as well as hits, so the hit rate of a kind can be compared with its
// percentage.
bool FoulEventProvider::DrawChance(FoulKind foulKind, int percent) {
    bool hit = Percent::TakeChance(percent);
    Count(foulKind, hit);
    return hit;
}

// The odds are below one percent, which the whole-number percentage of DrawChance could not
// express.
bool FoulEventProvider::DrawFight() {
    constexpr int FightNumber = 75;
    bool hit = Engine::Random::Range(1, 150) == FightNumber;
    Count(FoulKind::Fight, hit);
    return hit;
}

// Each draw is entered twice, in this provider's counters and in those shared by the process. The
// kind serves as the index, so its value must lie from 0 to 8; at() throws otherwise.
void FoulEventProvider::Count(FoulKind foulKind, bool hit) {
    for (ChanceCounter* counter :
         {&chanceCounters.at(std::size_t(foulKind)), &ProcessChanceCounters().at(std::size_t(foulKind))}) {
        ++counter->Draws;
        if (hit) ++counter->Hits;
    }
}

// The function-local static gives all providers the same array, zeroed at first use, and the
// reference lets Count write to it.
std::array<FoulEventProvider::ChanceCounter, 9>& FoulEventProvider::ProcessChanceCounters() {
    static std::array<ChanceCounter, 9> counters{};
    return counters;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateTravellingEvent(Player* forward) {
    // The draw comes second and is skipped when the foul is blocked, so the counters hold real
    // draws only. The other generators that draw keep the same order.
    if (!CanGenerateFoul(FoulKind::Travelling) || !DrawChance(FoulKind::Travelling, 3)) return nullptr;
    return std::make_shared<TravellingFoulEvent>(GetFoulText(nullptr, forward, nullptr, "travelling"), forward,
                                                 GetFoulArea(forward), Match);
}

// The zone is taken from the forward's cell, not the defender's, as in the other two personal
// fouls.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateOffensiveFoul(Player* defender, Player* forward) {
    if (!CanGenerateFoul(FoulKind::PersonalOffensive) || !DrawChance(FoulKind::PersonalOffensive, 10)) return nullptr;
    return std::make_shared<OffensiveFoul>(GetFoulText(defender, forward, nullptr, "personal_offensive"), defender,
                                           forward, FoulKind::PersonalOffensive, GetFoulArea(forward), Match);
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GeneratePersonalDefensiveFoul(Player* defender, Player* forward) {
    if (!CanGenerateFoul(FoulKind::PersonalDefensive) || !DrawChance(FoulKind::PersonalDefensive, 5)) return nullptr;
    return std::make_shared<PersonalDefensiveFoul>(GetFoulText(defender, forward, nullptr, "personal_defensive"),
                                                   defender, forward, FoulKind::PersonalDefensive, GetFoulArea(forward),
                                                   Match);
}

// At 35 percent this is the likeliest draw, and its window of 3 minutes is the shortest, so
// shooting fouls can recur soonest.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateShootingFoul(Player* defender, Player* forward) {
    if (!CanGenerateFoul(FoulKind::PersonalShootingFoul) || !DrawChance(FoulKind::PersonalShootingFoul, 35))
        return nullptr;
    return std::make_shared<ShootingFoul>(GetFoulText(defender, forward, nullptr, "personal_defensive_shoot"), defender,
                                          forward, FoulKind::PersonalShootingFoul, GetFoulArea(forward), Match);
}

// The player fills the defender's place in the text and the draw counts as TechnicalDefensive,
// whichever side he is on.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateTechnicalFoul(Player* player) {
    if (!CanGenerateFoul(FoulKind::TechnicalDefensive) || !DrawChance(FoulKind::TechnicalDefensive, 2)) return nullptr;
    return std::make_shared<TechnicalFoulEvent>(GetFoulText(player, nullptr, nullptr, "technical"), player,
                                                GetFoulArea(player), Match);
}

// The forward comes first here but second in the text and the event. Both are Player pointers, so
// the compiler would not notice a swap. The zone follows the defender.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateTechnicalOffensiveFoulEvent(Player* forward,
                                                                                      Player* defender) {
    if (!CanGenerateFoul(FoulKind::TechnicalOffensive) || !DrawChance(FoulKind::TechnicalOffensive, 1)) return nullptr;
    return std::make_shared<TechnicalOffensiveFoulEvent>(GetFoulText(defender, forward, nullptr, "technical_offensive"),
                                                         defender, forward, GetFoulArea(defender), Match);
}

// Draws through DrawFight instead of a percentage, and takes the zone from the defender, at whose
// cell FightEvent also shows the whistle.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateFightEvent(Player* defender, Player* forward) {
    if (!CanGenerateFoul(FoulKind::Fight) || !DrawFight()) return nullptr;
    return std::make_shared<FightEvent>(GetFoulText(defender, forward, nullptr, "fight"), defender, forward,
                                        GetFoulArea(defender), Match);
}

// There is no frequency check and no draw, so the caller has to have settled that the violation
// took place.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateBackCourtEvent(Player* player) {
    return std::make_shared<BackCourtFoulEvent>(GetFoulText(player, nullptr, nullptr, "backcourt"), player,
                                                GetFoulArea(player), Match);
}

// Always gives an event, since the injury is already a fact when this is called.
std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateInjuryEvent(Player* playerWithInjury) {
    return std::make_shared<InjuryEvent>(GetFoulText(playerWithInjury, nullptr, nullptr, "injury"), playerWithInjury,
                                         GetFoulArea(playerWithInjury), Match);
}

// Joins the block common to all kinds with the window of this one; either is enough to refuse.
bool FoulEventProvider::IsTooFrequent(FoulKind foulKind) const {
    FrequencyRule rule = GetFrequencyRule(foulKind);
    if (IsTooFrequent()) return true;
    return AlreadyGeneratedFoulKindRecently(rule.WindowMinutes, rule.LookedUpKind);
}

// Blocks every kind alike while a foul or shot is queued, a player is injured or a decision is
// still fresh. Without a processor the queue test is skipped.
bool FoulEventProvider::IsTooFrequent() const {
    if (Match.Processor &&
        (GameUtil::IsFoulEventInQueue(*Match.Processor) || GameUtil::IsShotEventInQueue(*Match.Processor)))
        return true;
    return IsInjuryEventInQueue() || AlreadyGeneratedFoulRecently();
}

bool FoulEventProvider::AlreadyGeneratedFoulRecently() const {
    if (Match.Status->FoulDecisions.empty()) return false;
    const FoulDecisionOverview& last = Match.Status->FoulDecisions.back();
    // After a decision at minute 5, minute 7 is still blocked (5 >= 5) and minute 8 is free (5 >=
    // 6 fails). A decision from an earlier period does not block here, however close it was.
    return last.Period == Match.Time->PeriodNumber && last.Minute >= Match.Time->Minutes - GeneralWindowMinutes;
}

// Walks back from the newest record and lets the first match decide, as older ones of that kind
// lie further back. For a 30-minute window and a decision in period 1, minute 10, period 3, minute
// 5 gives 24 + 5 - 10 = 19 and is blocked; period 4, minute 5 gives 31 and is free.
bool FoulEventProvider::AlreadyGeneratedFoulKindRecently(int minutes, FoulKind targetFoulKind) const {
    const auto& decisions = Match.Status->FoulDecisions;
    for (auto it = decisions.rbegin(); it != decisions.rend(); ++it) {
        if (it->FoulKind != targetFoulKind) continue;
        // Overtime periods count as twelve minutes too, as the regular ones.
        int elapsed = (Match.Time->PeriodNumber - it->Period) * MinutesPerPeriod + Match.Time->Minutes - it->Minute;
        return elapsed <= minutes;
    }
    return false;
}

// Allows one check of a kind per clock minute: the first at minute 4 passes, a second at minute 4
// is refused, and one at minute 5 passes again. It changes the map, so it must not be called just
// to look.
bool FoulEventProvider::AlreadyCheckFoulDuringMinute(FoulKind foulKind) {
    int minute = Match.Time->Minutes;
    auto [it, inserted] = foulKindToLastMinuteCheck.try_emplace(foulKind, minute);
    if (inserted) return false;
    int remembered = it->second;
    // Stored even when the answer is a refusal, so after the clock drops from 11 to 0 only one
    // check is lost and minute 1 passes.
    it->second = minute;
    return remembered >= minute;
}

// Asks IsInjured(), whereas the GameUtil function of the same name looks for InjuryKind::Hard.
// Without teams nobody counts as injured.
bool FoulEventProvider::IsInjuryEventInQueue() const {
    if (!Match.Teams) return false;
    for (Team* team : Match.Teams->GetTeams()) {
        if (!team) continue;
        for (const Player* player : team->Players)
            if (player->IsInjured()) return true;
    }
    return false;
}

std::string FoulEventProvider::GetFoulText(const Player* defender, const Player* forward, const Coach* coach,
                                           const std::string& tagName) const {
    // The tag stands in as the text until a lookup succeeds, so it is also what remains without a
    // localization manager.
    std::string text = tagName;
    if (localizationManager) {
        try {
            // Several keys can share a tag, and one is picked at random to vary the wording. Only
            // out_of_range is caught below; other exceptions pass on to the caller.
            const std::vector<std::string>& keys = localizationManager->GetTextKeysByTag(tagName);
            text = localizationManager->GetText(Util::Utils::TakeRandom(keys));
        } catch (const std::out_of_range& e) {
            // A broken table must not stop the match: the situation is shown with its tag.
            Engine::Log::Error("No foul text for tag " + tagName + ": " + e.what());
        }
    }
    // Stays empty without a coach or his team; the generators above all pass null for the coach.
    std::optional<std::string> coachTeam;
    if (coach && coach->Team) coachTeam = coach->Team->GetColoredTeamName();
    return Util::TextUtils::GetFoulText(TextPerson(defender), TextPerson(forward), coachTeam, std::move(text));
}

// A player without a cell or team, or no player at all, counts as being in the defensive zone.
FoulAreaZone FoulEventProvider::GetFoulArea(const Player* forward) const {
    if (!forward || !forward->Cell || !forward->Team) return FoulAreaZone::DefensiveZone;
    int x = forward->Cell->X;
    // A team placed Right attacks towards low X: at X 8 it is in its offensive zone, at X 20 in
    // its defensive one, and the reverse holds for the other placement. The middle column, 15, is
    // defensive for both.
    bool offensive = forward->Team->Placement == TeamPlacement::Right ? x < 15 : x > 15;
    return offensive ? FoulAreaZone::OffensiveZone : FoulAreaZone::DefensiveZone;
}

} // namespace Core::Simulation
