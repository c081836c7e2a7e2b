#pragma once

#include "core/career/GameType.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class HeadlessRuntime;
}

namespace Engine {
class CommandLine;
}

namespace Sim {

struct MatchOptions {
    std::uint64_t Seed = 1;
    Core::GameType Type = Core::GameType::Street;
    // Team keys; a missing one is drawn from the teams of the match type.
    std::optional<std::string> Home;
    std::optional<std::string> Away;
    std::string Referee = "ignore";
};

// One foul situation as the referee decided it.
struct SituationSummary {
    std::string Kind;
    int Period = 1;
    int Minute = 0;
    int Second = 0;
    bool Ignored = false;
    // "correct", "slightly_wrong" or "completely_wrong".
    std::string Grade;
    std::optional<std::string> Hint;
};

struct MatchSummary {
    std::uint64_t Seed = 0;
    Core::GameType Type = Core::GameType::Street;
    std::string Home;
    std::string Away;
    int HomeScore = 0;
    int AwayScore = 0;
    int Periods = 0;
    // Frames from the scene's first frame to the end-of-match review, at 1/60 s each.
    int Frames = 0;
    int PlaySteps = 0;
    int Shots = 0;
    // Two- and three-point baskets, and free throws made.
    int Baskets = 0;
    int FreeThrowsMade = 0;
    std::vector<SituationSummary> Situations;
    float Rating = 0;
    // Every change of either score, in points; each is 1, 2 or 3.
    std::vector<int> ScoreChanges;
    // Steps at whose start other than exactly one player held the ball or had it in the air.
    int StepsWithoutOneBallHolder = 0;
    // Steps at whose start two players stood on one cell.
    int CellConflicts = 0;
    // Frames of running play (started, not paused, not finished), at 1/60 s each.
    int RunningFrames = 0;
};

// Where a match's game events go, one line each, as they are offered (--events).
using EventLog = std::FILE*;

// A headless runtime that plays matches one after another, keeping the career-wide services between them; each
// match still starts from a new career and its own seed, so it plays as it would alone.
class MatchHost {
public:
    MatchHost();
    ~MatchHost();
    MatchHost(const MatchHost&) = delete;
    MatchHost& operator=(const MatchHost&) = delete;

    MatchSummary Run(const MatchOptions& options, EventLog events = nullptr);

private:
    std::unique_ptr<Engine::HeadlessRuntime> runtime;
};

// Plays one whole match in the real "MatchDay" scene on the headless backend at the fixed 1/60 s frame: taps
// the start control, closes every period-break and winner overlay as soon as it shows, lets the referee policy
// judge, and stops when the end-of-match review appears. Throws std::runtime_error when the match cannot be
// set up or does not finish.
MatchSummary RunMatch(const MatchOptions& options, EventLog events = nullptr);

// Parses the match options out of `args` (--seed, --type, --home, --away, --referee) and returns what it did
// not recognise; throws std::invalid_argument for a bad value.
// Declares --seed, --type, --home, --away and --referee on a command's line.
void AddMatchOptions(Engine::CommandLine& line, MatchOptions& options);
// After the parse: the checks that involve two options.
void CheckMatchOptions(const MatchOptions& options);

std::string GameTypeName(Core::GameType type);
std::string ToJson(const MatchSummary& summary);
std::string ToText(const MatchSummary& summary);

// A minimal JSON writer for the summaries.
std::string JsonString(const std::string& text);

} // namespace Sim
