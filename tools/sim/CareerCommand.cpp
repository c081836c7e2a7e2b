#include "tools/sim/CareerChoices.h"
#include "tools/sim/Command.h"
#include "tools/sim/RefereePolicy.h"

#include "core/career/GameDataController.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/career/RecordLayout.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/LevelManager.h"
#include "core/scenes/Scenes.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/MatchSetup.h"
#include "core/simulation/SimulationController.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

using namespace Core;
namespace Simulation = Core::Simulation;

constexpr int MaxFramesPerMatch = 200'000;
constexpr int MaxFramesPerSceneChange = 120;

struct Options {
    int matches = 0;
    std::optional<std::uint64_t> seed;
    std::string referee = "ignore";
    std::string dataDir;
    std::string name = "Courtcall Referee";
    bool json = false;
    bool takeLevelUp = true;
    bool continueCareer = false;
    Sim::CareerChoices::Policy choices = Sim::CareerChoices::Policy::None;
};

const char* Usage =
    "  career --matches N [--seed N] [--referee perfect|random|ignore] [--data-dir DIR] [--json]\n"
    "         [--name NAME] [--level-up take|continue] [--continue] [--choices none|random|honest]\n"
    "                          a career on the headless backend: a new referee (or the saved one with\n"
    "                          --continue), N matches of the real match scene with the referee policy,\n"
    "                          each with its end-of-match sequence and save; one line per match and a\n"
    "                          summary; between matches the interview is answered and an affordable\n"
    "                          purchase made, and --choices answers the e-mails (none, at random, or\n"
    "                          honestly: bribes rejected, the rest accepted)";

Options Parse(const std::vector<std::string>& args) {
    Options options;
    bool hasMatches = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        auto number = [&](const std::string& text) {
            size_t used = 0;
            long long n = std::stoll(text, &used);
            if (used != text.size() || n < 0) throw std::invalid_argument(arg + " takes a whole number, not " + text);
            return n;
        };
        if (arg == "--matches") {
            options.matches = int(number(value()));
            hasMatches = true;
        } else if (arg == "--seed") {
            options.seed = std::uint64_t(number(value()));
        } else if (arg == "--referee") {
            options.referee = value();
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--name") {
            options.name = value();
        } else if (arg == "--level-up") {
            const std::string& choice = value();
            if (choice != "take" && choice != "continue") throw std::invalid_argument("--level-up take|continue");
            options.takeLevelUp = choice == "take";
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--choices") {
            auto policy = Sim::CareerChoices::Parse(value());
            if (!policy) throw std::invalid_argument(std::string("--choices ") + Sim::CareerChoices::Names());
            options.choices = *policy;
        } else if (arg == "--continue") {
            options.continueCareer = true;
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    if (!hasMatches) throw std::invalid_argument("--matches is required");
    return options;
}

template <class E> std::string NameOf(E value) {
    std::string_view name = Layouts::EnumLayout<E>::NameOf(value);
    return name.empty() ? std::to_string(int(value)) : std::string(name);
}

std::string Json(const std::string& text) {
    std::string out = "\"";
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

std::string Fixed(double value, int digits = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

struct MatchLine {
    int number = 0;
    GameType type = GameType::Street;
    std::string home, away;
    int homeGoals = 0, awayGoals = 0;
    int situations = 0;
    float rating = 0;
    int points = 0;
    int level = 1;
    int levelPoints = 0;
    RefereeStatus status = RefereeStatus::NoName;
    std::optional<std::string> winner;
    std::string tournament;
};

// The match scene without a screen, for as long as the game has no match scene of its own: the scene services
// and the match set-up, as the real scene holds them.
void BuildHeadlessMatchDay(Engine::Scene& scene) {
    AddSceneServices(scene);
    Simulation::MatchSetup::Build(scene.Root(), {});
}

class CareerRun {
public:
    explicit CareerRun(Options optionsValue)
        : options(std::move(optionsValue)),
          rt(Engine::HeadlessRuntime::Options{
              .dataDir = options.dataDir, .step = 1.0 / 60.0, .rethrowHookExceptions = true}) {}

    int Run() {
        auto policy = Sim::MakeRefereePolicy(options.referee);
        if (!policy) {
            std::string names;
            for (const auto& name : Sim::RefereePolicyNames())
                names += (names.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "courtcall-sim career: the referee policy '%s' is not available (available: %s)\n",
                         options.referee.c_str(), names.c_str());
            return 2;
        }
        this->policy = *policy;
        if (options.seed) Engine::Random::Seed(*options.seed);
        RegisterScenes();
        StartCareer();
        for (int number = 1; number <= options.matches; ++number) {
            MatchLine line = PlayMatch(number);
            Record(line);
            if (!options.json) PrintLine(line);
        }
        const bool reloads = SaveReloads();
        if (options.json)
            PrintJson(reloads);
        else
            PrintSummary(reloads);
        return reloads ? 0 : 1;
    }

private:
    GameData& Data() { return *store->Data; }

    // As player creation does: a new career whose first game comes from the level manager, then the save.
    void StartCareer() {
        rt.LoadSceneNow("MainMenu");
        rt.Step();
        store = rt.FindComponent<GameDataController>(true);
        levels = rt.FindComponent<LevelManager>(true);
        if (!store || !levels) throw std::runtime_error("the scenes hold no career store or level manager");
        if (options.continueCareer && store->Data && !store->Data->IsDefault()) return;
        store->Reset();
        auto firstGame = levels->GenerateNextGame(nullptr);
        store->Data->CreateNewPlayer(options.name, 1, Region::America, firstGame);
        if (!store->Save()) std::fprintf(stderr, "courtcall-sim career: the new career could not be saved\n");
    }

    Simulation::SimulationController* LoadMatchDay() {
        rt.LoadSceneNow("MatchDay");
        if (auto* driver = rt.FindComponent<Simulation::SimulationController>(true)) return driver;
        rt.LoadSceneNow("MatchDay", BuildHeadlessMatchDay);
        return rt.FindComponent<Simulation::SimulationController>(true);
    }

    MatchLine PlayMatch(int number) {
        Simulation::SimulationController* driver = LoadMatchDay();
        if (!driver) throw std::runtime_error("the match scene has no match driver");
        // A policy that decides does so in place of the decision panel; one that acts on the scene does so every
        // frame. The answer to a level-up offer is the option's.
        if (policy.Decide) {
            driver->ScriptedReferee = policy;
            driver->FoulOverlay = nullptr;
        }
        Sim::RefereeContext context{rt, *driver};
        if (!driver->LevelUpOverlayPanel) driver->LevelUpOverlayPanel = rt.GetScene()->Root()->AddChild("LevelUpOffer");
        rt.Step();
        driver->StartGame();
        int frames = 0;
        for (; frames < MaxFramesPerMatch && !driver->IsGameEndOverviewShown(); ++frames) {
            rt.Step();
            if (policy.OnFrame) policy.OnFrame(context);
            if (driver->IsHalfTimePending()) driver->CloseHalfTimeOverlay();
            driver->CloseWinnersOverlay();
        }
        if (!driver->IsGameEndOverviewShown())
            throw std::runtime_error("match " + std::to_string(number) + " did not end");

        auto* status = rt.FindComponent<Simulation::GameStatus>(true);
        auto* teams = rt.FindComponent<Simulation::TeamsController>(true);
        const std::shared_ptr<GameInfo> game = teams->GetGameInfo();
        MatchLine line;
        line.number = number;
        line.type = game->Type;
        line.home = game->HomeTeam.value_or("");
        line.away = game->AwayTeam.value_or("");
        line.homeGoals = status->HomeTeamGoals;
        line.awayGoals = status->AwayTeamGoals;
        line.situations = int(status->FoulDecisions.size());
        line.rating = status->RefereeRate;
        line.points = status->PointsDelta;
        line.winner = Simulation::GameUtil::TryGetTournamentWinner(*game, *status, Data());
        if (line.winner) {
            auto texts = Localization::LocalizationManager::Standalone();
            line.tournament = game->GetTournamentKind(*texts, Data());
        }

        driver->ContinueFromReview();
        if (driver->IsLevelUpOffered()) {
            if (options.takeLevelUp)
                driver->TakeLevelUp();
            else
                driver->ContinueCurrentSeason();
        }
        StepWhileIn("MatchDay");
        choices.AfterMatch(rt, *store);
        line.level = Data().Player->Level;
        line.levelPoints = Data().Player->Points;
        line.status = Data().Player->Status;
        return line;
    }

    void StepWhileIn(const std::string& scene) {
        for (int i = 0; i < MaxFramesPerSceneChange && rt.GetScene()->GetName() == scene; ++i)
            rt.Step();
    }

    void Record(const MatchLine& line) {
        for (int level = 2; level <= line.level; ++level)
            if (!levelReached.count(level)) levelReached[level] = line.number;
        if (line.winner && line.type == GameType::WorldCup) cupFinal = line;
        if (line.winner && line.type != GameType::WorldCup) seasonWinners.push_back(line);
        lines.push_back(line);
    }

    bool SaveReloads() {
        auto bytes = Engine::FileSystem::Read(GameDataController::SaveFileName);
        if (!bytes) return false;
        try {
            return GameDataDump::Dump(*GameDataSerializer::Read(*bytes)) == GameDataDump::Dump(Data());
        } catch (const std::exception&) {
            return false;
        }
    }

    static std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

    void PrintLine(const MatchLine& l) {
        std::printf("%4d %-9s %s %d - %d %s  situations %d  rating %s  points %s  level %d (%d) %s\n", l.number,
                    NameOf(l.type).c_str(), l.home.c_str(), l.homeGoals, l.awayGoals, l.away.c_str(), l.situations,
                    Fixed(l.rating, 2).c_str(), Signed(l.points).c_str(), l.level, l.levelPoints,
                    NameOf(l.status).c_str());
        if (l.winner) std::printf("     winner of %s: %s\n", l.tournament.c_str(), l.winner->c_str());
    }

    std::string StatisticsText() {
        const StatisticsData& s = *Data().Statistics;
        const auto average = s.GetAverageRate();
        std::ostringstream out;
        out << "games " << s.TotalGames << ", average rating " << (average ? Fixed(*average) : "-") << ", correct "
            << Fixed(s.GetCorrectDecisionsPercent(), 1) << " % of " << (s.CorrectDecisions + s.WrongDecisions)
            << " decisions, fouls " << s.TotalPersonalFouls << " personal / " << s.TotalTechnicalFouls
            << " technical / " << s.TotalDisqualifyingFouls << " disqualifying, money " << s.Money << ", subscribers "
            << s.SocialNetworkSubscribers;
        return out.str();
    }

    static std::string Series(const PlayoffRoundSeries& s) {
        return s.FirstTeam.value_or("") + " " + std::to_string(s.FirstTeamWins) + "-" +
               std::to_string(s.SecondTeamWins) + " " + s.SecondTeam.value_or("");
    }

    static std::string Game(const WorldCupPlayoffRound& g) {
        return g.FirstTeam.value_or("") + " " + std::to_string(g.FirstTeamGoals) + "-" +
               std::to_string(g.SecondTeamGoals) + " " + g.SecondTeam.value_or("");
    }

    void PrintSummary(bool reloads) {
        const GameData& d = Data();
        const PlayerData& p = *d.Player;
        std::printf("\nCareer of %s after %d matches (referee %s%s)\n", p.Name.value_or("").c_str(), options.matches,
                    options.referee.c_str(), options.seed ? (", seed " + std::to_string(*options.seed)).c_str() : "");
        std::printf("  level %d (highest %d), status %s, points %d, judging style %s\n", p.Level, p.MaxAchievedLevel,
                    NameOf(p.Status).c_str(), p.Points, NameOf(p.JudgeKind).c_str());
        std::printf("  statistics: %s\n", StatisticsText().c_str());
        std::string reached;
        for (const auto& [level, match] : levelReached)
            reached += (reached.empty() ? "" : ", ") + std::string("level ") + std::to_string(level) + " at match " +
                       std::to_string(match);
        std::printf("  levels reached: %s\n", reached.empty() ? "none" : reached.c_str());
        for (const MatchLine& l : seasonWinners)
            std::printf("  season won by %s (match %d)\n", l.winner->c_str(), l.number);
        const SeasonData& season = *d.Season;
        std::printf("  season %d, match day %d of %d:\n", season.Year, season.MatchDay, season.TotalMatchDays());
        int position = 1;
        for (const auto& [team, points] : season.GetOrderedTable())
            std::printf("    %2d. %-22s %d\n", position++, team.c_str(), points);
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
        if (cupFinal)
            std::printf("  cup final decided at match %d: %s won\n", cupFinal->number, cupFinal->winner->c_str());
        std::string unlocked;
        for (const auto& a : d.Achievements->GetAllAchievements())
            if (a && a->IsUnlocked) unlocked += (unlocked.empty() ? "" : ", ") + a->Name.value_or("");
        std::printf("  achievements %d of 13: %s\n", d.Achievements->UnlockedCount(),
                    unlocked.empty() ? "none" : unlocked.c_str());
        for (const std::string& lifeLine : choices.SummaryLines(d))
            std::printf("%s\n", lifeLine.c_str());
        std::printf("  save %s: %s\n", Engine::FileSystem::PathOf(GameDataController::SaveFileName).c_str(),
                    reloads ? "loads back into the same career" : "DOES NOT load back into the same career");
    }

    void PrintJson(bool reloads) {
        const GameData& d = Data();
        const PlayerData& p = *d.Player;
        std::ostringstream out;
        out << "{\"matches\":[";
        for (size_t i = 0; i < lines.size(); ++i) {
            const MatchLine& l = lines[i];
            out << (i ? "," : "") << "\n{\"match\":" << l.number << ",\"type\":" << Json(NameOf(l.type))
                << ",\"home\":" << Json(l.home) << ",\"away\":" << Json(l.away) << ",\"homeScore\":" << l.homeGoals
                << ",\"awayScore\":" << l.awayGoals << ",\"situations\":" << l.situations
                << ",\"rating\":" << Fixed(l.rating, 4) << ",\"points\":" << l.points << ",\"level\":" << l.level
                << ",\"levelPoints\":" << l.levelPoints << ",\"status\":" << Json(NameOf(l.status));
            if (l.winner) out << ",\"winner\":" << Json(*l.winner) << ",\"tournament\":" << Json(l.tournament);
            out << "}";
        }
        const StatisticsData& s = *d.Statistics;
        const auto average = s.GetAverageRate();
        out << "],\n\"summary\":{\"referee\":" << Json(options.referee) << ",\"name\":" << Json(p.Name.value_or(""))
            << ",\"level\":" << p.Level << ",\"maxLevel\":" << p.MaxAchievedLevel
            << ",\"status\":" << Json(NameOf(p.Status)) << ",\"points\":" << p.Points
            << ",\"judgeKind\":" << Json(NameOf(p.JudgeKind)) << ",\"statistics\":{\"games\":" << s.TotalGames
            << ",\"averageRate\":" << (average ? Fixed(*average, 4) : "null") << ",\"correct\":" << s.CorrectDecisions
            << ",\"wrong\":" << s.WrongDecisions << ",\"personal\":" << s.TotalPersonalFouls
            << ",\"technical\":" << s.TotalTechnicalFouls << ",\"disqualifying\":" << s.TotalDisqualifyingFouls
            << ",\"money\":" << s.Money << ",\"subscribers\":" << s.SocialNetworkSubscribers << "}";
        out << ",\"levelReached\":{";
        bool first = true;
        for (const auto& [level, match] : levelReached) {
            out << (first ? "" : ",") << "\"" << level << "\":" << match;
            first = false;
        }
        const SeasonData& season = *d.Season;
        out << "},\"season\":{\"year\":" << season.Year << ",\"matchDay\":" << season.MatchDay
            << ",\"totalMatchDays\":" << season.TotalMatchDays() << ",\"table\":[";
        first = true;
        for (const auto& [team, points] : season.GetOrderedTable()) {
            out << (first ? "" : ",") << "[" << Json(team) << "," << points << "]";
            first = false;
        }
        out << "]},\"seasonWinners\":[";
        for (size_t i = 0; i < seasonWinners.size(); ++i)
            out << (i ? "," : "") << "{\"match\":" << seasonWinners[i].number
                << ",\"winner\":" << Json(*seasonWinners[i].winner) << "}";
        const WorldCupData& cup = *d.WorldCup;
        out << "],\"cup\":{\"year\":" << cup.Year << ",\"completed\":" << (cup.IsCompleted() ? "true" : "false");
        if (cup.FinalGame) out << ",\"final\":" << Json(Game(*cup.FinalGame));
        if (cupFinal) out << ",\"finalMatch\":" << cupFinal->number << ",\"winner\":" << Json(*cupFinal->winner);
        out << "},\"achievements\":[";
        first = true;
        for (const auto& a : d.Achievements->GetAllAchievements())
            if (a && a->IsUnlocked) {
                out << (first ? "" : ",") << Json(a->Name.value_or(""));
                first = false;
            }
        out << "],\"life\":" << choices.Json(d);
        out << ",\"saveReloads\":" << (reloads ? "true" : "false") << "}}\n";
        std::fputs(out.str().c_str(), stdout);
    }

    Options options;
    Engine::HeadlessRuntime rt;
    Sim::RefereePolicy policy;
    Sim::CareerChoices choices{options.choices};
    GameDataController* store = nullptr;
    LevelManager* levels = nullptr;
    std::vector<MatchLine> lines;
    std::map<int, int> levelReached;
    std::vector<MatchLine> seasonWinners;
    std::optional<MatchLine> cupFinal;
};

int Run(const std::vector<std::string>& args) {
    Options options;
    try {
        options = Parse(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "courtcall-sim career: %s\nusage:\n%s\n", error.what(), Usage);
        return 2;
    }
    Engine::Log::SetQuiet(true);
    return CareerRun(std::move(options)).Run();
}

const Sim::Registration registration({"career", Usage, Run});

} // namespace
