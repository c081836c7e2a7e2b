/*
 * Runs a career of many matches from the command line and reports it as text or as one JSON
 * object. Run parses the arguments and builds a CareerRun, whose own Run starts the career, plays
 * the matches one after another through CareerRunner and passes each result to Record. When all
 * are played, the summary joins what Record collected with the career data as it stands at the
 * end. The exit status is 0 if the save loads back into the same career, 1 if it does not and 2
 * for unusable arguments.
 */
#include "tools/sim/CareerChoices.h"
#include "tools/sim/CareerRunner.h"
#include "tools/sim/Command.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/career/RecordLayout.h"
#include "engine/CommandLine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

using namespace Core;

// Career is handed to the runner, while Matches and Json concern only this command's loop and
// output.
struct Options {
    int Matches = 0;
    bool Json = false;
    Sim::CareerRunner::Options Career;
};

const char* Usage =
    "  career --matches N [--seed N] [--referee perfect|random|ignore|mixed] [--data-dir DIR] [--json]\n"
    "         [--name NAME] [--level-up take|continue] [--continue] [--choices none|random|honest]\n"
    "                          a career on the headless backend: a new referee (or the saved one with\n"
    "                          --continue), N matches of the real match scene with the referee policy,\n"
    "                          each with its end-of-match sequence and save; one line per match and a\n"
    "                          summary; between matches the interview is answered and an affordable\n"
    "                          purchase made, and --choices answers the e-mails (none, at random, or\n"
    "                          honestly: bribes rejected, the rest accepted)";

Options Parse(const std::vector<std::string>& args) {
    Options options;
    // Only gives the choice a valid starting value; it has no effect unless --level-up is actually
    // given.
    std::string levelUp = "continue";
    Engine::CommandLine line;
    line.Number("--matches", options.Matches, "", 0)
        .Number("--seed", options.Career.Seed)
        .Text("--referee", options.Career.Referee, "NAME")
        .Text("--data-dir", options.Career.DataDir, "DIR")
        .Text("--name", options.Career.Name, "NAME")
        .Choice("--level-up", levelUp, {"take", "continue"})
        .Flag("--json", options.Json)
        .Custom("--choices", Sim::CareerChoices::Names(),
                [&options](const std::string& text) {
                    // Turns the name into a policy while parsing, so an unknown one is refused
                    // before any career is started or continued.
                    auto policy = Sim::CareerChoices::Parse(text);
                    if (!policy)
                        throw Engine::CommandLine::Error(std::string("--choices ") + Sim::CareerChoices::Names());
                    options.Career.Choices = *policy;
                })
        .Flag("--continue", options.Career.ContinueCareer)
        .Parse(args);
    // Without the option TakeLevelUp keeps whatever default CareerRunner::Options gives it,
    // instead of being forced to false.
    if (line.Seen("--level-up")) options.Career.TakeLevelUp = levelUp == "take";
    // Asks whether the option was seen and not whether the number is positive, because 0 is
    // accepted: --matches 0 starts or continues a career and prints its summary without playing.
    if (!line.Seen("--matches")) throw std::invalid_argument("--matches is required");
    return options;
}

template <class E> std::string NameOf(E value) {
    std::string_view name = Layouts::EnumLayout<E>::NameOf(value);
    // A value that the layout does not name is printed as its number, so the output never has an
    // empty field for it.
    return name.empty() ? std::to_string(int(value)) : std::string(name);
}

// Returns the text as a quoted JSON string: quotes and backslashes get a backslash, control
// characters a numeric escape.
std::string Json(const std::string& text) {
    std::string out = "\"";
    // Unsigned matters here: where char is signed, the bytes of UTF-8 letters would be negative,
    // fall below 0x20 and be escaped as control characters. This way they pass through unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Always prints the given number of decimals, so 7.5 becomes "7.50". Output longer than the buffer
// is cut off by snprintf.
std::string Fixed(double value, int digits = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Owns one career from start to report. An object is meant for a single Run, since the collected
// lines, levels and winners are not cleared in between.
class CareerRun {
public:
    // The runner is built from the options member, not from the parameter, which has been moved
    // from by then.
    explicit CareerRun(Options optionsValue) : options(std::move(optionsValue)), runner(options.Career) {}

    int Run() {
        runner.StartCareer();
        // Matches are numbered from 1, and this number is what the levels, season winners and cup
        // final refer to in the reports.
        for (int number = 1; number <= options.Matches; ++number) {
            Sim::CareerMatch line = runner.PlayMatch(number);
            Record(line);
            // In JSON mode nothing may be printed before the end, as standard output has to hold a
            // single JSON object.
            if (!options.Json) PrintLine(line);
        }
        // Checked after the last match and before the report, so both forms can state the result.
        // An empty difference means the save reproduces the career.
        const bool reloads = !runner.SaveDifference();
        if (options.Json)
            PrintJson(reloads);
        else
            PrintSummary(reloads);
        return reloads ? 0 : 1;
    }

private:
    GameData& Data() { return runner.Data(); }

    void Record(const Sim::CareerMatch& line) {
        // A match can lift the referee by several levels, so every level up to the current one is
        // checked. Going from 1 to 3 in match 7 enters both 2 and 3 with match 7; the count test
        // keeps the first match if a level is reached again.
        for (int level = 2; level <= line.Level; ++level)
            if (!levelReached.count(level)) levelReached[level] = line.Number;
        // A line has a Winner only when its match decided a tournament. For the cup just the
        // latest such match is kept, whereas the season winners below are collected in order.
        if (line.Winner && line.Type == GameType::WorldCup) cupFinal = line;
        if (line.Winner && line.Type != GameType::WorldCup) seasonWinners.push_back(line);
        lines.push_back(line);
    }

    // Zero gets no sign, and negative numbers already carry theirs: 5, 0 and -3 print as "+5", "0"
    // and "-3".
    static std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

    void PrintLine(const Sim::CareerMatch& l) {
        // The strings made by NameOf, Fixed and Signed are temporaries that last until printf
        // returns, so their c_str() pointers are valid for this call only and must not be stored.
        std::printf("%4d %-9s %s %d - %d %s  situations %d  rating %s  points %s  level %d (%d) %s\n", l.Number,
                    NameOf(l.Type).c_str(), l.Home.c_str(), l.HomeGoals, l.AwayGoals, l.Away.c_str(), l.Situations,
                    Fixed(l.Rating, 2).c_str(), Signed(l.Points).c_str(), l.Level, l.LevelPoints,
                    NameOf(l.Status).c_str());
        if (l.Winner) std::printf("     winner of %s: %s\n", l.Tournament.c_str(), l.Winner->c_str());
    }

    std::string StatisticsText() {
        const StatisticsData& s = *Data().Statistics;
        // Is empty when there is no average to give; the text then shows a dash, the JSON null.
        const auto average = s.GetAverageRate();
        std::ostringstream out;
        out << "games " << s.TotalGames << ", average rating " << (average ? Fixed(*average) : "-") << ", correct "
            << Fixed(s.GetCorrectDecisionsPercent(), 1) << " % of " << (s.CorrectDecisions + s.WrongDecisions)
            << " decisions, fouls " << s.TotalPersonalFouls << " personal / " << s.TotalTechnicalFouls
            << " technical / " << s.TotalDisqualifyingFouls << " disqualifying, money " << s.Money << ", subscribers "
            << s.SocialNetworkSubscribers;
        return out.str();
    }

    // Written as wins between the teams, for example "A 2-1 B". A team that is not set leaves its
    // place empty.
    static std::string Series(const PlayoffRoundSeries& s) {
        return s.FirstTeam.value_or("") + " " + std::to_string(s.FirstTeamWins) + "-" +
               std::to_string(s.SecondTeamWins) + " " + s.SecondTeam.value_or("");
    }

    // Same form as Series, but the numbers are the goals of a single game instead of games won.
    static std::string Game(const WorldCupPlayoffRound& g) {
        return g.FirstTeam.value_or("") + " " + std::to_string(g.FirstTeamGoals) + "-" +
               std::to_string(g.SecondTeamGoals) + " " + g.SecondTeam.value_or("");
    }

    void PrintSummary(bool reloads) {
        const GameData& d = Data();
        const PlayerData& p = *d.Player;
        std::printf("\nCareer of %s after %d matches (referee %s%s)\n", p.Name.value_or("").c_str(), options.Matches,
                    options.Career.Referee.c_str(),
                    options.Career.Seed ? (", seed " + std::to_string(*options.Career.Seed)).c_str() : "");
        std::printf("  level %d (highest %d), status %s, points %d, judging style %s\n", p.Level, p.MaxAchievedLevel,
                    NameOf(p.Status).c_str(), p.Points, NameOf(p.JudgeKind).c_str());
        std::printf("  statistics: %s\n", StatisticsText().c_str());
        std::string reached;
        // The map is ordered by level, so the levels come out ascending whatever the order in
        // which they were entered.
        for (const auto& [level, match] : levelReached)
            reached += (reached.empty() ? "" : ", ") + std::string("level ") + std::to_string(level) + " at match " +
                       std::to_string(match);
        std::printf("  levels reached: %s\n", reached.empty() ? "none" : reached.c_str());
        for (const Sim::CareerMatch& l : seasonWinners)
            std::printf("  season won by %s (match %d)\n", l.Winner->c_str(), l.Number);
        const SeasonData& season = *d.Season;
        std::printf("  season %d, match day %d of %d:\n", season.Year, season.MatchDay, season.TotalMatchDays());
        // The table arrives already ordered, so the position is simply counted along.
        int position = 1;
        for (const auto& [team, points] : season.GetOrderedTable())
            std::printf("    %2d. %-22s %d\n", position++, team.c_str(), points);
        // Prints one playoff stage on one line. An empty optional means the career has no such
        // stage, and then not even its heading appears.
        auto stage = [](const char* name, const std::optional<SeasonData::SeriesList>& series) {
            if (!series) return;
            std::printf("    %s:", name);
            for (const auto& s : *series)
                std::printf("  %s", Series(*s).c_str());
            std::printf("\n");
        };
        stage("quarter-finals", season.QuoterFinalSeries);
        stage("semi-finals", season.SemiFinalSeries);
        if (season.FinalSeries) std::printf("    final:  %s\n", Series(*season.FinalSeries).c_str());
        const WorldCupData& cup = *d.WorldCup;
        std::printf("  cup %d%s:\n", cup.Year, cup.IsDrawn() ? "" : " (not drawn)");
        // Raw pointers are enough for the loop, as the cup keeps owning both groups.
        for (const auto* group : {cup.GroupA.get(), cup.GroupB.get()}) {
            std::printf("    group:");
            for (const auto& [team, points] : group->GetOrderedTeams())
                std::printf("  %s %d", team.c_str(), points);
            std::printf("  (%d rounds)\n", group->TotalGames);
        }
        if (cup.SemiFinalRound) {
            std::printf("    semi-finals:");
            for (const auto& g : *cup.SemiFinalRound)
                std::printf("  %s", Game(*g).c_str());
            std::printf("\n");
        }
        if (cup.BronzeMedalGame) std::printf("    bronze game:  %s\n", Game(*cup.BronzeMedalGame).c_str());
        if (cup.FinalGame) std::printf("    final:  %s\n", Game(*cup.FinalGame).c_str());
        // Comes from the matches of this run and not from the career data, so a cup decided before
        // a continued career was resumed is not mentioned here.
        if (cupFinal)
            std::printf("  cup final decided at match %d: %s won\n", cupFinal->Number, cupFinal->Winner->c_str());
        std::string unlocked;
        // Empty entries and locked achievements are passed over. The 13 in the line below is fixed
        // text, not taken from this list, so it has to be changed by hand if the number of
        // achievements changes.
        for (const auto& a : d.Achievements->GetAllAchievements())
            if (a && a->IsUnlocked) unlocked += (unlocked.empty() ? "" : ", ") + a->Name.value_or("");
        std::printf("  achievements %d of 13: %s\n", d.Achievements->UnlockedCount(),
                    unlocked.empty() ? "none" : unlocked.c_str());
        for (const std::string& lifeLine : runner.Choices().SummaryLines(d))
            std::printf("%s\n", lifeLine.c_str());
        std::printf("  save %s: %s\n", Engine::FileSystem::PathOf(GameDataController::SaveFileName).c_str(),
                    reloads ? "loads back into the same career" : "DOES NOT load back into the same career");
    }

    // Builds the whole object in memory and writes it in one go. The matches come first, each on
    // its own line, followed by a summary with the same sources as PrintSummary.
    void PrintJson(bool reloads) {
        const GameData& d = Data();
        const PlayerData& p = *d.Player;
        std::ostringstream out;
        out << "{\"matches\":[";
        for (size_t i = 0; i < lines.size(); ++i) {
            const Sim::CareerMatch& l = lines[i];
            out << (i ? "," : "") << "\n{\"match\":" << l.Number << ",\"type\":" << Json(NameOf(l.Type))
                << ",\"home\":" << Json(l.Home) << ",\"away\":" << Json(l.Away) << ",\"homeScore\":" << l.HomeGoals
                << ",\"awayScore\":" << l.AwayGoals << ",\"situations\":" << l.Situations
                << ",\"rating\":" << Fixed(l.Rating, 4) << ",\"points\":" << l.Points << ",\"level\":" << l.Level
                << ",\"levelPoints\":" << l.LevelPoints << ",\"status\":" << Json(NameOf(l.Status));
            // Both keys are left out unless the match decided a tournament, so a reader has to
            // test for their presence.
            if (l.Winner) out << ",\"winner\":" << Json(*l.Winner) << ",\"tournament\":" << Json(l.Tournament);
            out << "}";
        }
        const StatisticsData& s = *d.Statistics;
        // The average goes out with four decimals, or as a bare null without quotes, which keeps
        // the key present in either case.
        const auto average = s.GetAverageRate();
        out << "],\n\"summary\":{\"referee\":" << Json(options.Career.Referee)
            << ",\"name\":" << Json(p.Name.value_or("")) << ",\"level\":" << p.Level
            << ",\"maxLevel\":" << p.MaxAchievedLevel << ",\"status\":" << Json(NameOf(p.Status))
            << ",\"points\":" << p.Points << ",\"judgeKind\":" << Json(NameOf(p.JudgeKind))
            << ",\"statistics\":{\"games\":" << s.TotalGames
            << ",\"averageRate\":" << (average ? Fixed(*average, 4) : "null") << ",\"correct\":" << s.CorrectDecisions
            << ",\"wrong\":" << s.WrongDecisions << ",\"personal\":" << s.TotalPersonalFouls
            << ",\"technical\":" << s.TotalTechnicalFouls << ",\"disqualifying\":" << s.TotalDisqualifyingFouls
            << ",\"money\":" << s.Money << ",\"subscribers\":" << s.SocialNetworkSubscribers << "}";
        out << ",\"levelReached\":{";
        bool first = true;
        for (const auto& [level, match] : levelReached) {
            // The level is quoted because JSON allows only strings as keys: level 2 reached in
            // match 7 gives "2":7.
            out << (first ? "" : ",") << "\"" << level << "\":" << match;
            first = false;
        }
        const SeasonData& season = *d.Season;
        out << "},\"season\":{\"year\":" << season.Year << ",\"matchDay\":" << season.MatchDay
            << ",\"totalMatchDays\":" << season.TotalMatchDays() << ",\"table\":[";
        first = true;
        for (const auto& [team, points] : season.GetOrderedTable()) {
            // Team and points form a pair inside an array, since an object's members have no
            // guaranteed order and the ranking would be lost.
            out << (first ? "" : ",") << "[" << Json(team) << "," << points << "]";
            first = false;
        }
        out << "]},\"seasonWinners\":[";
        // Winner can be dereferenced without a test because Record puts only lines with a winner
        // into this list; the same rule covers cupFinal further down.
        for (size_t i = 0; i < seasonWinners.size(); ++i)
            out << (i ? "," : "") << "{\"match\":" << seasonWinners[i].Number
                << ",\"winner\":" << Json(*seasonWinners[i].Winner) << "}";
        const WorldCupData& cup = *d.WorldCup;
        out << "],\"cup\":{\"year\":" << cup.Year << ",\"completed\":" << (cup.IsCompleted() ? "true" : "false");
        if (cup.FinalGame) out << ",\"final\":" << Json(Game(*cup.FinalGame));
        if (cupFinal) out << ",\"finalMatch\":" << cupFinal->Number << ",\"winner\":" << Json(*cupFinal->Winner);
        out << "},\"achievements\":[";
        first = true;
        for (const auto& a : d.Achievements->GetAllAchievements())
            if (a && a->IsUnlocked) {
                // The comma depends on first and not on the loop position, because skipped
                // achievements must not leave one behind.
                out << (first ? "" : ",") << Json(a->Name.value_or(""));
                first = false;
            }
        // Inserted without quoting, as the call already returns a complete JSON object.
        out << "],\"life\":" << runner.Choices().Json(d);
        // The first closing brace ends the summary, the second the whole object.
        out << ",\"saveReloads\":" << (reloads ? "true" : "false") << "}}\n";
        std::fputs(out.str().c_str(), stdout);
    }

    // Has to stay declared before runner: members are initialized in declaration order, and the
    // runner's construction reads options.Career.
    Options options;
    Sim::CareerRunner runner;
    std::vector<Sim::CareerMatch> lines;
    std::map<int, int> levelReached;
    std::vector<Sim::CareerMatch> seasonWinners;
    std::optional<Sim::CareerMatch> cupFinal;
};

// Separates the two kinds of bad input: arguments that cannot be parsed are answered with the
// usage text, options that the runner refuses with its message alone.
int Run(const std::vector<std::string>& args) {
    Options options;
    try {
        options = Parse(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "courtcall-sim career: %s\nusage:\n%s\n", error.what(), Usage);
        return 2;
    }
    // Set before the runner is built, so log output is already silenced during its construction.
    Engine::Log::SetQuiet(true);
    // The optional lets the construction sit inside the try block while the object outlives it.
    // Exceptions thrown during play are thus not taken for bad arguments but passed on to the
    // caller.
    std::optional<CareerRun> run;
    try {
        run.emplace(std::move(options));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "courtcall-sim career: %s\n", error.what());
        return 2;
    }
    return run->Run();
}

// The functions above are local to this file, so the command can be reached only through this
// object, which joins its name, its usage text and Run.
const Sim::Registration CareerRegistration({"career", Usage, Run});

} // namespace
