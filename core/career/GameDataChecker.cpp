/*
 * Walks a loaded career record and mends it in place, adding a line to the Checker's list for each
 * repair or group of dropped items; Repair hands that list back. Within each part the order
 * matters: missing records are created and null items dropped first, because the later steps
 * dereference them, count them or use their values as bounds. GameDataController::FinishLoad calls
 * Repair before Data->Fix, so Fix already works on repaired values.
 */
#include "core/career/GameDataChecker.h"

#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/HackerEmailData.h"
#include "core/career/MarketingAcceptOffsetEmailData.h"
#include "core/career/MarketingOfferEmailData.h"
#include "core/career/RecordLayout.h"
#include "core/career/SuccessBribeEmailData.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace Core {
namespace {

using Layouts::EnumLayout;

// Counters beyond any career, with room left for the matches to come: a larger one would overflow.
constexpr int32_t MaxCount = 1'000'000'000;
constexpr int32_t MaxYear = 9999;

// Serves one pass over one record. The methods change what they are given by reference and share
// only Repairs, which therefore lists the repairs in the order they were made.
class Checker {
public:
    std::vector<std::string> Repairs;

    void Note(const std::string& what) { Repairs.push_back("Repaired saved data: " + what); }

    // The fallback is E{}, the enumerator with value 0, whatever the enumeration calls it.
    template <class E> void Enum(E& value, const std::string& where) {
        if (EnumLayout<E>::IsDefined(value)) return;
        // Noted before the assignment, since the line quotes the bad number.
        Note(where + " " + std::to_string(static_cast<int32_t>(value)) + " is not a " +
             std::string(EnumLayout<E>::Name) + "; set to " + std::string(EnumLayout<E>::NameOf(E{})));
        value = E{};
    }

    // The record is never null afterwards, and callers dereference it without a check of their
    // own.
    template <class T> void Present(std::shared_ptr<T>& record, const std::string& where) {
        if (record) return;
        Note(where + " was missing; a new one is used");
        record = std::make_shared<T>();
    }

    template <class T> void Present(std::optional<std::vector<T>>& list, const std::string& where) {
        if (list) return;
        Note(where + " was missing; an empty one is used");
        list.emplace();
    }

    template <class T> void DropNulls(std::optional<std::vector<std::shared_ptr<T>>>& list, const std::string& where) {
        // An absent list stays absent. For a playoff round that is a valid state, the one
        // RoundSize resets it to.
        if (!list) return;
        auto removed = std::erase(*list, nullptr);
        if (removed) Note(std::to_string(removed) + " empty items dropped from " + where);
    }

    // Drops the items that keep fails for, naming each.
    template <class T, class F> void DropIf(std::optional<std::vector<T>>& list, const std::string& where, F&& bad) {
        if (!list) return;
        // Items for which bad returns true are removed, and a single line reports how many.
        auto removed = std::erase_if(*list, [&](const T& item) { return bad(item); });
        if (removed) Note(std::to_string(removed) + " items of " + where + " dropped for an unknown kind");
    }

    // Needs low <= high, as std::clamp is undefined otherwise. A value within the bounds leaves no
    // line.
    void Clamp(int32_t& value, int32_t low, int32_t high, const std::string& where) {
        if (value >= low && value <= high) return;
        int32_t fixed = std::clamp(value, low, high);
        Note(where + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
             std::to_string(high) + "; set to " + std::to_string(fixed));
        value = fixed;
    }

    void Player(PlayerData& player) {
        Enum(player.Region, "Player.Region");
        Enum(player.Status, "Player.Status");
        Enum(player.JudgeKind, "Player.JudgeKind");
        Clamp(player.Level, 1, 5, "Player.Level");
        // Must follow the clamp of Level, which is the lower bound here. A Level of 9 first
        // becomes 5, and a MaxAchievedLevel of 3 is then raised to 5; with Level still 9 the
        // bounds would be reversed.
        Clamp(player.MaxAchievedLevel, player.Level, 5, "Player.MaxAchievedLevel");
        // Has to come before the three colour and type checks, which go through the pointer.
        Present(player.NextGameInfo, "Player.NextGameInfo");
        Enum(player.NextGameInfo->HomeTeamColor, "Player.NextGameInfo.HomeTeamColor");
        Enum(player.NextGameInfo->AwayTeamColor, "Player.NextGameInfo.AwayTeamColor");
        Enum(player.NextGameInfo->Type, "Player.NextGameInfo.Type");
    }

    void Achievements(AchievementsData& achievements) {
        // A default record supplies the name that belongs to each field, so the names need not be
        // repeated here.
        const AchievementsData fresh;
        // Each entry by its field, so that a missing one is recreated under the key it is known by.
        auto entry = [&](std::shared_ptr<Achievement>& item, const std::shared_ptr<Achievement>& original,
                         const char* name) {
            std::string where = std::string("Achievements.") + name;
            if (!item) {
                Note(where + " was missing; a locked one is used");
                item = std::make_shared<Achievement>(*original->Name);
            } else if (!item->Name) {
                Note(where + ".Name was missing; set to " + *original->Name);
                // Only the name is filled in, so the rest of the entry, such as its progress, is
                // kept.
                item->Name = original->Name;
            }
        };
        entry(achievements.FirstGame, fresh.FirstGame, "FirstGame");
        entry(achievements.PerfectGame, fresh.PerfectGame, "PerfectGame");
        entry(achievements.BestInTheWorld, fresh.BestInTheWorld, "BestInTheWorld");
        entry(achievements.NoMistake, fresh.NoMistake, "NoMistake");
        entry(achievements.PersonalFoul, fresh.PersonalFoul, "PersonalFoul");
        entry(achievements.TechnicalFoul, fresh.TechnicalFoul, "TechnicalFoul");
        entry(achievements.DisqualifyingFoul, fresh.DisqualifyingFoul, "DisqualifyingFoul");
        entry(achievements.Pulse, fresh.Pulse, "Pulse");
        entry(achievements.TopBlogger, fresh.TopBlogger, "TopBlogger");
        entry(achievements.Charity, fresh.Charity, "Charity");
        entry(achievements.NoCorruption, fresh.NoCorruption, "NoCorruption");
        entry(achievements.CompleteSeason, fresh.CompleteSeason, "CompleteSeason");
        entry(achievements.WorldCup, fresh.WorldCup, "WorldCup");
    }

    void Statistics(StatisticsData& statistics) {
        Present(statistics.Rates, "Statistics.Rates");
        // A negative balance becomes 0, so no debt survives loading.
        Clamp(statistics.Money, 0, StatisticsData::MaxMoney, "Statistics.Money");
        // The upper bound is the largest int32_t, so only a negative number is ever changed.
        Clamp(statistics.SocialNetworkSubscribers, 0, INT32_MAX, "Statistics.SocialNetworkSubscribers");
        Clamp(statistics.TotalGames, 0, MaxCount, "Statistics.TotalGames");
        Clamp(statistics.TotalPersonalFouls, 0, MaxCount, "Statistics.TotalPersonalFouls");
        Clamp(statistics.TotalTechnicalFouls, 0, MaxCount, "Statistics.TotalTechnicalFouls");
        Clamp(statistics.TotalDisqualifyingFouls, 0, MaxCount, "Statistics.TotalDisqualifyingFouls");
        Clamp(statistics.CorrectDecisions, 0, MaxCount, "Statistics.CorrectDecisions");
        Clamp(statistics.WrongDecisions, 0, MaxCount, "Statistics.WrongDecisions");
    }

    // A playoff round drawn with another number of series than the playoffs have is drawn again, with the rounds
    // after it, from the round before (or the table).
    template <class Round, class... Later>
    void RoundSize(std::optional<Round>& round, size_t size, const std::string& where, Later&... later) {
        // An absent round has not been drawn and is left alone, and so are the rounds after it.
        if (!round || round->size() == size) return;
        Note(where + " has " + std::to_string(round->size()) + " games instead of " + std::to_string(size) +
             "; the round is drawn again");
        // The later rounds go even when their own sizes are right, because they were drawn from
        // this one.
        round.reset();
        (later.reset(), ...);
    }

    // The sums that the e-mails add to or take from the money.
    void Email(EmailData& email, const std::string& where) {
        // A negative sum would reverse the effect of the e-mail, so -500 becomes 0.
        auto sum = [&](int32_t& value, const char* field) {
            Clamp(value, 0, StatisticsData::MaxMoney, where + "." + field);
        };
        // EmailData itself has no sums, so the concrete class is looked up for each kind that has
        // them. An e-mail of none of these classes passes through unchanged.
        if (auto* e = dynamic_cast<CharityEmailData*>(&email)) sum(e->Money, "Money");
        if (auto* e = dynamic_cast<MarketingOfferEmailData*>(&email)) {
            sum(e->Cost, "Cost");
            sum(e->Earn, "Earn");
        }
        if (auto* e = dynamic_cast<MarketingAcceptOffsetEmailData*>(&email)) sum(e->Earn, "Earn");
        if (auto* e = dynamic_cast<BribeEmailData*>(&email)) sum(e->Money, "Money");
        if (auto* e = dynamic_cast<SuccessBribeEmailData*>(&email)) sum(e->Money, "Money");
        if (auto* e = dynamic_cast<HackerEmailData*>(&email)) sum(e->Money, "Money");
    }

    void Season(SeasonData& season) {
        Present(season.TeamPoints, "Season.TeamPoints");
        std::unordered_set<std::string> seen;
        // insert reports false for a name already seen, so the first entry of a team stays: A 3, B
        // 1, A 7 becomes A 3, B 1. The set is captured by reference because the algorithm may copy
        // the predicate.
        auto repeated =
            std::erase_if(*season.TeamPoints, [&](const auto& entry) { return !seen.insert(entry.first).second; });
        if (repeated) Note(std::to_string(repeated) + " repeated teams dropped from Season.TeamPoints");
        Clamp(season.Year, 0, MaxYear, "Season.Year");
        // Runs after the repeats are gone, so a dropped entry gets no line about its points.
        for (auto& [team, points] : *season.TeamPoints)
            Clamp(points, 0, MaxCount, "Season.TeamPoints[" + team + "]");
        // Nulls go first, so that the size checks count real series only and the loop below can
        // dereference each one.
        DropNulls(season.QuoterFinalSeries, "Season.QuoterFinalSeries");
        DropNulls(season.SemiFinalSeries, "Season.SemiFinalSeries");
        // Earlier rounds are checked first. A wrong quarter-final round also resets the
        // semi-finals and the final, and the next check then finds no round and adds no second
        // line.
        RoundSize(season.QuoterFinalSeries, SeasonData::PlayoffTeams / 2, "Season.QuoterFinalSeries",
                  season.SemiFinalSeries, season.FinalSeries);
        RoundSize(season.SemiFinalSeries, SeasonData::PlayoffTeams / 4, "Season.SemiFinalSeries", season.FinalSeries);
        // Wins a series cannot have: below none, or past the four that end it.
        auto wins = [&](PlayoffRoundSeries& series, const std::string& where) {
            Clamp(series.FirstTeamWins, 0, PlayoffRoundSeries::WinsToComplete, where + ".FirstTeamWins");
            Clamp(series.SecondTeamWins, 0, PlayoffRoundSeries::WinsToComplete, where + ".SecondTeamWins");
        };
        // The loop runs over pointers to the two lists, so the address tells which name to report.
        for (auto* round : {&season.QuoterFinalSeries, &season.SemiFinalSeries})
            if (*round)
                for (auto& series : **round)
                    wins(*series,
                         round == &season.QuoterFinalSeries ? "Season.QuoterFinalSeries" : "Season.SemiFinalSeries");
        if (season.FinalSeries) wins(*season.FinalSeries, "Season.FinalSeries");
    }

    void Group(std::shared_ptr<WorldCupGroup>& group, const std::string& where) {
        Present(group, where);
        // Both lists must exist before their sizes are compared.
        Present(group->Teams, where + ".Teams");
        Present(group->Points, where + ".Points");
        Clamp(group->TotalGames, 0, MaxCount, where + ".TotalGames");
        if (group->Points->size() != group->Teams->size()) {
            Note(where + " has " + std::to_string(group->Teams->size()) + " teams but " +
                 std::to_string(group->Points->size()) + " points; points matched to the teams");
            // The teams decide the length. With 4 teams, 3 points gain a 0 at the end, and 6
            // points lose the last two; a Teams list that was missing is now empty, so all points
            // go.
            group->Points->resize(group->Teams->size(), 0);
        }
        // Comes after the resize, so points without a team are not reported one by one.
        for (size_t i = 0; i < group->Points->size(); ++i)
            Clamp((*group->Points)[i], 0, MaxCount, where + ".Points[" + std::to_string(i) + "]");
    }

    void WorldCup(WorldCupData& cup) {
        Clamp(cup.Year, 0, MaxYear, "WorldCup.Year");
        Group(cup.GroupA, "WorldCup.GroupA");
        Group(cup.GroupB, "WorldCup.GroupB");
        // As in Season, the nulls must go before the games are counted: two games and a null are a
        // whole round.
        DropNulls(cup.SemiFinalRound, "WorldCup.SemiFinalRound");
        RoundSize(cup.SemiFinalRound, 2, "WorldCup.SemiFinalRound", cup.BronzeMedalGame, cup.FinalGame);
    }

    void SocialNetwork(SocialNetworkData& network) {
        Present(network.Posts, "SocialNetwork.Posts");
        DropNulls(network.Posts, "SocialNetwork.Posts");
        // The test reads post->Kind, so it relies on the null posts being gone.
        DropIf(network.Posts, "SocialNetwork.Posts",
               [](const auto& post) { return !EnumLayout<PostKind>::IsDefined(post->Kind); });
        for (auto& post : *network.Posts)
            DropNulls(post->Comments, "the comments of a post");
    }
};

} // namespace

std::vector<std::string> GameDataChecker::Repair(GameData& data) {
    Checker check;
    // Settings is the only top-level part created here. The others are checked when present and
    // otherwise stay null or absent.
    check.Present(data.Settings, "Settings");
    if (data.Player) check.Player(*data.Player);
    if (data.Statistics) check.Statistics(*data.Statistics);
    check.DropNulls(data.News, "News");
    // Must precede the loop below, which dereferences each e-mail.
    check.DropNulls(data.Emails, "Emails");
    if (data.Emails)
        for (size_t i = 0; i < data.Emails->size(); ++i) {
            // The index is the position after the nulls were dropped: if the first saved item was
            // null, the second is reported as Emails[0].
            const std::string where = "Emails[" + std::to_string(i) + "]";
            check.Enum((*data.Emails)[i]->SelectedAction, where + ".SelectedAction");
            check.Email(*(*data.Emails)[i], where);
        }
    if (data.Achievements) check.Achievements(*data.Achievements);
    // An unknown kind drops the whole interview. Enum would instead give it the kind with value 0
    // and so turn it into another interview.
    if (data.Interview && !Layouts::EnumLayout<InterviewKind>::IsDefined(data.Interview->Kind)) {
        check.Note("Interview.Kind " + std::to_string(static_cast<int32_t>(data.Interview->Kind)) +
                   " is not an interview; the interview is dropped");
        data.Interview.reset();
    }
    // The history is treated the same way: unknown kinds are removed, and the order of the rest is
    // kept.
    check.DropIf(data.AllGeneratedInterviews, "AllGeneratedInterviews",
                 [](InterviewKind kind) { return !Layouts::EnumLayout<InterviewKind>::IsDefined(kind); });
    if (data.Season) check.Season(*data.Season);
    if (data.WorldCup) check.WorldCup(*data.WorldCup);
    if (data.SocialNetwork) check.SocialNetwork(*data.SocialNetwork);
    // Repairs is a member of a local object, so a plain return would copy the list.
    return std::move(check.Repairs);
}

} // namespace Core
