/*
 * Plays a run of matches and measures how often each kind of foul situation occurs against fixed
 * limits and expected chances. Run gathers two sorts of figures: counts from each match summary,
 * and draws and hits from counters that the foul provider keeps for the whole process. The counts
 * are checked against the limits in Kinds, while the draws and hits are compared with its chances
 * once all matches are over. The exit code depends on the limits and the hint check, not on the
 * chances, grades or ratings.
 */
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/fouls/model/FoulKind.h"
#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "tools/sim/Command.h"
#include "tools/sim/MatchRunner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace S = Core::Simulation;

// Name must equal the kind text in the match summaries, since it is the key into the count maps,
// and Kind is the index into the provider's counters. A Name that matches nothing would show zeros
// and never exceed its limit.
struct KindFigures {
    const char* Name;
    S::FoulKind Kind;
    // Situations a regulation match can hold at most, by the kind's window (none: only the general gate).
    int RegulationLimit;
    // The chance after the gates: (v + 1) / 101, the fight's 1 / 149.
    double Chance;
};

// Windows of w clock minutes allow one situation every w + 1 minutes over the 48 of regulation (minutes 0 to
// 47 count), and the general gate one every 3 minutes of a period: 4 a period, 16 a match.
const KindFigures Kinds[] = {
    {"Travelling", S::FoulKind::Travelling, 2, 4 / 101.0},
    {"Injury", S::FoulKind::Injury, 1, 0},
    {"PersonalOffensive", S::FoulKind::PersonalOffensive, 3, 11 / 101.0},
    {"PersonalDefensive", S::FoulKind::PersonalDefensive, 8, 6 / 101.0},
    {"PersonalShootingFoul", S::FoulKind::PersonalShootingFoul, 12, 36 / 101.0},
    {"TechnicalDefensive", S::FoulKind::TechnicalDefensive, 2, 3 / 101.0},
    {"TechnicalOffensive", S::FoulKind::TechnicalOffensive, 3, 2 / 101.0},
    {"Fight", S::FoulKind::Fight, 1, 1 / 149.0},
    {"BackCourt", S::FoulKind::BackCourt, 16, 0},
};
constexpr int RegulationPeriodLimit = 4;

int Run(const std::vector<std::string>& args) {
    Sim::MatchOptions options;
    int matches = 100;
    Engine::CommandLine line;
    Sim::AddMatchOptions(line, options);
    line.Number("--matches", matches, "", 1).Parse(args);
    Sim::CheckMatchOptions(options);
    Engine::Log::SetQuiet(true);
    // The counters belong to the process and add up over all matches, so they are cleared once
    // here and not inside the loop.
    S::FoulEventProvider::ProcessChanceCounters() = {};
    std::map<std::string, int> maxPerMatch, maxRegulation, total;
    int regulationMatches = 0, overPeriodLimit = 0, overKindLimit = 0, notCorrect = 0, notFive = 0;
    int earlyTooMany = 0, situations = 0;
    float minRating = 5, maxRating = 0;
    const std::uint64_t firstSeed = options.Seed;
    for (int n = 0; n < matches; ++n) {
        // Each match has its own consecutive seed: starting from 7, three matches use 7, 8 and 9,
        // so one of them can be played again alone.
        options.Seed = firstSeed + std::uint64_t(n);
        Sim::MatchSummary summary = Sim::RunMatch(options);
        std::map<std::string, int> count;
        std::map<int, int> perPeriod;
        int ignoredBefore = 0;
        for (const Sim::SituationSummary& s : summary.Situations) {
            ++count[s.Kind];
            ++perPeriod[s.Period];
            ++situations;
            if (s.Grade != "correct") ++notCorrect;
            // "Too many ignored" needs three ignored situations already recorded.
            if (s.Hint == "TOO_MANY_FOULS_IGNORED" && ignoredBefore < 3) ++earlyTooMany;
            // Counted after the hint test, so a situation does not count itself. The fourth
            // ignored situation is thus the first ignored one that may carry the hint.
            if (s.Ignored) ++ignoredBefore;
        }
        for (const auto& [kind, c] : count) {
            maxPerMatch[kind] = std::max(maxPerMatch[kind], c);
            total[kind] += c;
        }
        // Overtime adds minutes in which more situations fit, so the limits are applied only to
        // matches of at most four periods. The maximum per match above covers every match.
        if (summary.Periods <= 4) {
            ++regulationMatches;
            for (const auto& [kind, c] : count)
                maxRegulation[kind] = std::max(maxRegulation[kind], c);
            // This counts periods and the next loop counts kinds, so one match can add several to
            // either total.
            for (const auto& [period, c] : perPeriod)
                if (c > RegulationPeriodLimit) ++overPeriodLimit;
            for (const KindFigures& k : Kinds)
                if (count[k.Name] > k.RegulationLimit) ++overKindLimit;
        }
        if (summary.Rating != 5.0f) ++notFive;
        minRating = std::min(minRating, summary.Rating);
        maxRating = std::max(maxRating, summary.Rating);
    }
    std::printf("%d matches from seed %llu, referee %s; %d situations, %d in regulation-only matches checked\n",
                matches, static_cast<unsigned long long>(firstSeed), options.Referee.c_str(), situations,
                regulationMatches);
    std::printf("%-22s %10s %8s %12s %8s %10s %10s %10s %7s\n", "kind", "per match", "max", "max regular", "limit",
                "draws", "hits", "expected", "z");
    int outOfThreeSigma = 0;
    for (const KindFigures& k : Kinds) {
        const S::FoulEventProvider::ChanceCounter& c =
            S::FoulEventProvider::ProcessChanceCounters()[std::size_t(k.Kind)];
        // Treats the draws as independent trials. For Travelling, 1,010 draws at 4/101 give 40
        // expected hits and a sigma of about 6.2, so 59 hits give a z of about 3.07 and count as
        // outside.
        double expected = double(c.Draws) * k.Chance;
        double sigma = std::sqrt(double(c.Draws) * k.Chance * (1 - k.Chance));
        // Sigma is 0 when there were no draws or the chance is 0, as for Injury and BackCourt; z
        // is then set to 0 to avoid dividing by zero.
        double z = sigma > 0 ? (double(c.Hits) - expected) / sigma : 0;
        if (std::abs(z) > 3) ++outOfThreeSigma;
        std::printf("%-22s %10.3f %8d %12d %8d %10lld %10lld %10.1f %7.2f\n", k.Name, double(total[k.Name]) / matches,
                    maxPerMatch[k.Name], maxRegulation[k.Name], k.RegulationLimit, static_cast<long long>(c.Draws),
                    static_cast<long long>(c.Hits), expected, z);
    }
    std::printf("regulation periods over %d situations: %d; regulation matches over a kind's limit: %d\n",
                RegulationPeriodLimit, overPeriodLimit, overKindLimit);
    std::printf("chances outside three standard deviations: %d\n", outOfThreeSigma);
    std::printf("decisions not correct: %d; matches not rated 5.0: %d (ratings %.2f to %.2f)\n", notCorrect, notFive,
                minRating, maxRating);
    std::printf("too-many-ignored hints before the fourth ignored situation: %d\n", earlyTooMany);
    // Chances beyond three sigma are only printed, since a fair generator also strays that far now
    // and then.
    return overPeriodLimit == 0 && overKindLimit == 0 && earlyTooMany == 0 ? 0 : 1;
}

const Sim::Registration Registration({"fouls",
                                      "fouls --matches N [--seed N] [match options]\n"
                                      "      Plays N matches and prints the foul figures: situations per match by "
                                      "kind against the limits\n"
                                      "      of the gates, the chances after the gates against (v + 1) / 101, the "
                                      "grades and ratings.",
                                      Run});

} // namespace
