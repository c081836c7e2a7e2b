/*
 * Plays a run of matches with consecutive seeds and condenses their results into one report.
 * RunBatchCommand parses the options, lets a single MatchHost play match after match and feeds
 * each MatchSummary to BatchFigures::Add. BatchFigures holds raw sums, extremes and per-match
 * lists; means and shares are worked out only when ToJson or ToText writes the report. The report
 * goes to standard output and progress to standard error, so the output can be piped while a long
 * batch runs.
 */
#include "tools/sim/Command.h"
#include "tools/sim/MatchRunner.h"

#include "engine/CommandLine.h"

#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Sim {

namespace {

// Batches of at least this many matches report their progress on standard error.
constexpr int ProgressMatches = 100;

// Sums stay undivided here, so a figure can be added without knowing how many matches will follow.
// Totals that grow with every match are 64-bit, while counters and extremes that fit an int stay
// int.
struct BatchFigures {
    int Matches = 0;
    long long HomeScore = 0;
    long long AwayScore = 0;
    int Overtime = 0;
    int HomeWins = 0;
    long long Periods = 0;
    int MaxPeriods = 0;
    long long CellConflicts = 0;
    long long RunningFrames = 0;
    int MaxRunningFrames = 0;
    std::vector<int> WinnerScores;
    std::vector<int> Margins;
    long long Shots = 0;
    long long Baskets = 0;
    long long FreeThrowsMade = 0;
    long long PlaySteps = 0;
    long long Frames = 0;
    std::map<std::string, long long> SituationsByKind;
    std::map<std::string, long long> Grades;
    long long Situations = 0;
    double RatingSum = 0;
    float RatingMin = 0;
    float RatingMax = 0;
    int Ties = 0;
    int BadScoreChanges = 0;
    int StepsWithoutOneBallHolder = 0;
    double Seconds = 0;

    void Add(const MatchSummary& s) {
        // Both rating lines must run before Matches is incremented: Matches == 0 marks the first
        // summary, whose rating replaces the initial 0. Otherwise a batch rated 6.5 and 8.0 would
        // report a minimum of 0.
        RatingMin = Matches == 0 ? s.Rating : std::min(RatingMin, s.Rating);
        RatingMax = Matches == 0 ? s.Rating : std::max(RatingMax, s.Rating);
        ++Matches;
        HomeScore += s.HomeScore;
        AwayScore += s.AwayScore;
        // A match with more than four periods counts once however long it went on: 5 and 7 periods
        // each add 1 here, while Periods takes the full number.
        Overtime += s.Periods > 4 ? 1 : 0;
        HomeWins += s.HomeScore > s.AwayScore ? 1 : 0;
        Periods += s.Periods;
        MaxPeriods = std::max(MaxPeriods, s.Periods);
        CellConflicts += s.CellConflicts;
        RunningFrames += s.RunningFrames;
        MaxRunningFrames = std::max(MaxRunningFrames, s.RunningFrames);
        // The percentiles need the single values, so these two lists grow by one entry per match
        // instead of being summed.
        WinnerScores.push_back(std::max(s.HomeScore, s.AwayScore));
        Margins.push_back(std::abs(s.HomeScore - s.AwayScore));
        Shots += s.Shots;
        Baskets += s.Baskets;
        FreeThrowsMade += s.FreeThrowsMade;
        PlaySteps += s.PlaySteps;
        Frames += s.Frames;
        // Each situation is counted once by kind and once by grade, so the counts in either map
        // add up to Situations, the divisor of the grade shares.
        for (const SituationSummary& situation : s.Situations) {
            ++SituationsByKind[situation.Kind];
            ++Grades[situation.Grade];
        }
        Situations += long(s.Situations.size());
        RatingSum += s.Rating;
        Ties += s.HomeScore == s.AwayScore ? 1 : 0;
        // A change of 1, 2 or 3 points passes; 0, a negative change or 4 and more is counted. The
        // count is only reported and does not alter the exit status.
        for (int change : s.ScoreChanges)
            BadScoreChanges += change < 1 || change > 3 ? 1 : 0;
        StepsWithoutOneBallHolder += s.StepsWithoutOneBallHolder;
    }

    // Gives 0 for an empty batch instead of dividing by zero. The parameter is a double, so 7
    // baskets in 2 matches give 3.5 and not 3.
    double PerMatch(double total) const { return Matches ? total / Matches : 0; }
    // A fraction from 0 to 1 when part is a subset of whole, and 0 when there is nothing to divide
    // by. ToText multiplies it by 100 for its percentages; ToJson prints it as it is.
    double Share(double part, double whole) const { return whole > 0 ? part / whole : 0; }
};

std::string Fixed(double value, int digits = 2) {
    char buffer[64];
    // snprintf stops at the buffer's size, so an extremely large value would be cut short and not
    // written past the end.
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// The 5th, 50th and 95th percentiles, as a JSON array.
std::string Percentiles(std::vector<int> values) {
    if (values.empty()) return "[]";
    // The list came in by value, so sorting it leaves the figures in match order.
    std::sort(values.begin(), values.end());
    // Takes an element of the sorted list, without interpolation, by cutting the index down to a
    // whole number. For 100 values the indices are 4, 49 and 94 (0.95 * 99 = 94.05); for a single
    // value all three are 0.
    auto at = [&values](double share) { return values[std::size_t(share * double(values.size() - 1))]; };
    return "[" + std::to_string(at(0.05)) + "," + std::to_string(at(0.5)) + "," + std::to_string(at(0.95)) + "]";
}

// Frames are of 1/60 s.
constexpr double FrameSeconds = 1.0 / 60;

// The speed figures differ from run to run; without `timing` the JSON depends on the seeds alone.
std::string ToJson(const BatchFigures& b, const MatchOptions& options, bool timing) {
    std::ostringstream out;
    // The mean per team halves the combined mean: 80.00 at home and 70.00 away give 75.00. Running
    // time is converted from frames, so 144000 frames in one match print as 2400.0 seconds.
    out << "{\"matches\":" << b.Matches << ",\"firstSeed\":" << options.Seed
        << ",\"type\":" << JsonString(GameTypeName(options.Type)) << ",\"referee\":" << JsonString(options.Referee)
        << ",\"meanHomeScore\":" << Fixed(b.PerMatch(double(b.HomeScore)))
        << ",\"meanAwayScore\":" << Fixed(b.PerMatch(double(b.AwayScore)))
        << ",\"meanPointsPerTeam\":" << Fixed(b.PerMatch(double(b.HomeScore + b.AwayScore)) / 2)
        << ",\"winnerScorePercentiles\":" << Percentiles(b.WinnerScores)
        << ",\"marginPercentiles\":" << Percentiles(b.Margins)
        << ",\"homeWinShare\":" << Fixed(b.Share(b.HomeWins, b.Matches), 4)
        << ",\"overtimeShare\":" << Fixed(b.Share(b.Overtime, b.Matches), 4)
        << ",\"meanPeriods\":" << Fixed(b.PerMatch(double(b.Periods)), 3) << ",\"maxPeriods\":" << b.MaxPeriods
        << ",\"runningSecondsPerMatch\":" << Fixed(b.PerMatch(double(b.RunningFrames)) * FrameSeconds, 1)
        << ",\"maxRunningSeconds\":" << Fixed(b.MaxRunningFrames * FrameSeconds, 1)
        << ",\"shotsPerMatch\":" << Fixed(b.PerMatch(double(b.Shots)))
        << ",\"basketsPerMatch\":" << Fixed(b.PerMatch(double(b.Baskets)))
        << ",\"freeThrowsMadePerMatch\":" << Fixed(b.PerMatch(double(b.FreeThrowsMade)))
        << ",\"playStepsPerMatch\":" << Fixed(b.PerMatch(double(b.PlaySteps)))
        << ",\"situationsPerMatch\":" << Fixed(b.PerMatch(double(b.Situations))) << ",\"situationsPerMatchByKind\":{";
    // Is true only until the first entry is written, which keeps a comma from leading the list.
    // The maps iterate in key order, so equal counts always produce the same text.
    bool first = true;
    for (const auto& [kind, count] : b.SituationsByKind) {
        out << (first ? "" : ",") << JsonString(kind) << ":" << Fixed(b.PerMatch(double(count)), 3);
        first = false;
    }
    out << "},\"gradeShares\":{";
    // Reset because the kinds loop above may have cleared it.
    first = true;
    for (const auto& [grade, count] : b.Grades) {
        out << (first ? "" : ",") << JsonString(grade) << ":" << Fixed(b.Share(double(count), double(b.Situations)), 4);
        first = false;
    }
    out << "},\"ratingMean\":" << Fixed(b.PerMatch(b.RatingSum), 3) << ",\"ratingMin\":" << Fixed(b.RatingMin)
        << ",\"ratingMax\":" << Fixed(b.RatingMax) << ",\"ties\":" << b.Ties
        << ",\"badScoreChanges\":" << b.BadScoreChanges
        << ",\"stepsWithoutOneBallHolder\":" << b.StepsWithoutOneBallHolder << ",\"cellConflicts\":" << b.CellConflicts
        << ",\"framesPerMatch\":" << Fixed(b.PerMatch(double(b.Frames)), 1);
    // A batch without frames or without measured time prints 0 for the affected rates, since a
    // division by zero would put inf or nan into the JSON.
    if (timing)
        out << ",\"microsecondsPerFrame\":" << Fixed(b.Frames ? b.Seconds * 1e6 / double(b.Frames) : 0, 3)
            << ",\"matchesPerSecond\":" << Fixed(b.Seconds > 0 ? b.Matches / b.Seconds : 0, 1)
            << ",\"seconds\":" << Fixed(b.Seconds, 3);
    out << "}";
    return out.str();
}

// The same figures for a reader, with shares as percentages. Unlike ToJson it always includes the
// speed figures, so its last line varies between runs with the same seeds.
std::string ToText(const BatchFigures& b, const MatchOptions& options) {
    std::ostringstream out;
    out << b.Matches << " " << GameTypeName(options.Type) << " matches from seed " << options.Seed << ", referee "
        << options.Referee << "\n"
        << "mean score " << Fixed(b.PerMatch(double(b.HomeScore))) << " - " << Fixed(b.PerMatch(double(b.AwayScore)))
        << ", home team wins " << Fixed(100 * b.Share(b.HomeWins, b.Matches), 1) << " %, overtime in "
        << Fixed(100 * b.Share(b.Overtime, b.Matches), 1) << " %, " << Fixed(b.PerMatch(double(b.Periods)), 2)
        << " periods per match (at most " << b.MaxPeriods << ")\n"
        << Fixed(b.PerMatch(double(b.RunningFrames)) * FrameSeconds, 1) << " s of running play per match (at most "
        << Fixed(b.MaxRunningFrames * FrameSeconds, 1) << " s)\n"
        << "per match: " << Fixed(b.PerMatch(double(b.Shots))) << " shots, " << Fixed(b.PerMatch(double(b.Baskets)))
        << " baskets, " << Fixed(b.PerMatch(double(b.FreeThrowsMade))) << " free throws made, "
        << Fixed(b.PerMatch(double(b.PlaySteps))) << " play steps, " << Fixed(b.PerMatch(double(b.Situations)))
        << " foul situations\n";
    for (const auto& [kind, count] : b.SituationsByKind)
        out << "  " << kind << ": " << Fixed(b.PerMatch(double(count)), 3) << " per match\n";
    for (const auto& [grade, count] : b.Grades)
        out << "  " << grade << ": " << Fixed(100 * b.Share(double(count), double(b.Situations)), 1) << " %\n";
    out << "rating mean " << Fixed(b.PerMatch(b.RatingSum), 3) << ", min " << Fixed(b.RatingMin) << ", max "
        << Fixed(b.RatingMax) << "\n"
        << "checks: " << b.Ties << " tied, " << b.BadScoreChanges << " score changes other than 1, 2 or 3, "
        << b.StepsWithoutOneBallHolder << " steps without exactly one ball holder, " << b.CellConflicts
        << " steps with two players on one cell\n"
        << Fixed(b.PerMatch(double(b.Frames)), 1) << " frames per match, "
        << Fixed(b.Frames ? b.Seconds * 1e6 / double(b.Frames) : 0, 3) << " us per frame, "
        << Fixed(b.Seconds > 0 ? b.Matches / b.Seconds : 0, 1) << " matches per second\n";
    return out.str();
}

int RunBatchCommand(const std::vector<std::string>& args) {
    MatchOptions options;
    bool json = false;
    bool timing = false;
    int matches = 0;
    Engine::CommandLine line;
    AddMatchOptions(line, options);
    line.Flag("--json", json).Flag("--timing", timing).Number("--matches", matches, "", 1).Parse(args);
    CheckMatchOptions(options);
    // Catches a missing option: matches then still holds its initial 0.
    if (matches < 1) throw std::invalid_argument("batch needs --matches N");

    // The career store's notes for every match would drown the progress lines.
    Engine::Log::SetQuiet(true);
    BatchFigures figures;
    auto start = std::chrono::steady_clock::now();
    // One host serves the whole batch. It is created after the clock starts, so its setup is part
    // of the measured time.
    MatchHost host;
    for (int i = 0; i < matches; ++i) {
        MatchOptions match = options;
        // Only the copy's seed changes; options keeps the first seed, which both reports print.
        // Starting at 40, three matches use 40, 41 and 42, so any match of a batch can be replayed
        // alone by its seed.
        match.Seed = options.Seed + std::uint64_t(i);
        figures.Add(host.Run(match));
        // Measured anew from the common start and assigned, not added, so after the last match it
        // holds the time of the whole batch, progress output included.
        figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // With 250 matches this reports after 100, 200 and 250; a batch of 99 stays silent.
        if (matches >= ProgressMatches && ((i + 1) % ProgressMatches == 0 || i + 1 == matches))
            std::fprintf(stderr, "batch: %d/%d matches, %.1f per second\n", i + 1, matches,
                         figures.Seconds > 0 ? (i + 1) / figures.Seconds : 0.0);
    }
    // The temporary strings behind both c_str() calls live until the whole expression ends, hence
    // until fputs has returned.
    std::fputs(json ? (ToJson(figures, options, timing) + "\n").c_str() : ToText(figures, options).c_str(), stdout);
    return 0;
}

// RunBatchCommand is local to this file, so this object, built during static initialization, is
// what hands it out together with its name and help text.
const Registration BatchRegistration({
    "batch",
    "  batch --matches N [--seed N] [match options] [--json [--timing]]\n"
    "      Plays N matches with seeds N, N+1, ... and prints their figures: mean scores, the home team's win\n"
    "      share, overtime share and periods, seconds of running play, shots and baskets, foul situations by\n"
    "      kind, grade shares, rating mean, minimum and maximum, steps with two players on one cell, frames\n"
    "      per match, time per frame and matches per second (in the JSON only with --timing, so that the\n"
    "      same seeds print the same JSON).",
    RunBatchCommand,
});

} // namespace

} // namespace Sim
