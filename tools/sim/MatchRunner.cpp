/*
 * Plays a match without a screen and turns what happens into a MatchSummary. LoadMatchScene sets
 * up a career whose next game is the requested one, loads the scene and returns borrowed pointers
 * to its components. MatchHost::Run then steps the runtime frame by frame, lets the referee policy
 * act, copies new scores, foul decisions and step counts into the summary, and presses the control
 * the flow is waiting for. AddMatchOptions and CheckMatchOptions prepare the options beforehand;
 * ToJson and ToText only read the finished summary.
 */
#include "tools/sim/MatchRunner.h"

#include "engine/CommandLine.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/competitions/TeamsManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"
#include "core/scenes/Scenes.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/MovePlayerEvent.h"
#include "core/simulation/PassEvent.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/TackleEvent.h"
#include "core/simulation/ai/TeamStrategyImpl.h"
#include "core/simulation/court/CourtCell.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "tools/sim/RefereePolicy.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Sim {

using namespace Core::Simulation;

namespace {

// A regulation match needs about 5,000 frames; far more means play is stuck.
constexpr int MaxFrames = 200000;
// Name of the player in the career that LoadMatchScene creates anew for each match.
constexpr const char* RefereeName = "Simulator";

// These names appear in the event lines and, through SituationSummary::Kind, in both output
// formats. The switch has no default, so a compiler that checks enum switches can point out a
// newly added kind; a value outside the listed ones reaches the throw.
const char* FoulKindName(FoulKind kind) {
    switch (kind) {
    case FoulKind::Travelling:
        return "Travelling";
    case FoulKind::Injury:
        return "Injury";
    case FoulKind::PersonalOffensive:
        return "PersonalOffensive";
    case FoulKind::PersonalDefensive:
        return "PersonalDefensive";
    case FoulKind::PersonalShootingFoul:
        return "PersonalShootingFoul";
    case FoulKind::TechnicalDefensive:
        return "TechnicalDefensive";
    case FoulKind::TechnicalOffensive:
        return "TechnicalOffensive";
    case FoulKind::Fight:
        return "Fight";
    case FoulKind::BackCourt:
        return "BackCourt";
    }
    throw std::out_of_range("kind");
}

std::string Grade(const RefereeDecisionKind& kind) {
    // The worse grade is tested first, so it wins if both flags are set.
    if (kind.IsCompletelyWrong) return "completely_wrong";
    if (kind.IsSlightlyWrong) return "slightly_wrong";
    return "correct";
}

std::string CellText(const CourtCell* cell) {
    return cell ? "(" + std::to_string(cell->X) + "," + std::to_string(cell->Y) + ")" : "(-)";
}

// A player numbered 7 of the home team on cell (3,4) reads "home#7(3,4)". Null gives "-", a player
// without a cell ends in "(-)", and one without a team is labelled "away".
std::string PlayerText(const Player* player) {
    if (!player) return "-";
    std::string side = player->Team && player->Team->IsHomeTeam ? "home" : "away";
    return side + "#" + std::to_string(player->GetNumber()) + CellText(player->Cell);
}

// One line per event: its class, who takes part and where they stand.
std::string EventLine(const GameEvent& event) {
    // The first matching cast decides the format. Events of other classes fall through to their
    // own Describe text at the end.
    std::string line = event.GetClassName();
    if (const auto* move = dynamic_cast<const MovePlayerEvent*>(&event))
        return line + " " + PlayerText(move->Player) + "->" + CellText(move->TargetCell) +
               (move->HasPossession ? " with ball" : "");
    if (const auto* pass = dynamic_cast<const PassEvent*>(&event))
        return line + " " + PlayerText(pass->StartPlayer) + "->" + PlayerText(pass->TargetPlayer);
    if (const auto* shot = dynamic_cast<const ShotEvent*>(&event)) {
        // Indexed by the numeric value of the shot's kind, so the order here must follow that
        // enum. A missed three reads, after the class name, "home#7(3,4) three missed, rebound
        // away#5(4,4)".
        static const char* kinds[] = {"two", "three", "free"};
        return line + " " + PlayerText(shot->Player) + " " + kinds[int(shot->Kind)] +
               (shot->IsScored ? " scored" : " missed, rebound " + PlayerText(shot->ReboundPlayer));
    }
    if (const auto* tackle = dynamic_cast<const TackleEvent*>(&event))
        return line + " " + PlayerText(tackle->TacklePlayer()) + " takes from " +
               PlayerText(tackle->PlayerWithPossession());
    // Fouls use Describe instead of the class name and add the kind and the cell of the whistle.
    if (const auto* foul = dynamic_cast<const FoulEventBase*>(&event))
        return event.Describe() + " " + FoulKindName(foul->Kind) + " at " + CellText(foul->GetFoulWhistleCell());
    return event.Describe();
}

// Counts players who hold the ball or are marked as having it in transition. A player for whom
// both are true adds one, not two, so the normal result is exactly 1 even while the ball is in the
// air.
int BallHolders(const TeamsController& teams) {
    int holders = 0;
    for (const Team* team : teams.GetTeams())
        for (const Player* player : team->Players)
            holders += player->HasPossession() || player->IsTransitionPossession ? 1 : 0;
    return holders;
}

// `cells` is the caller's, kept from step to step so that the check allocates nothing.
bool TwoPlayersShareACell(const TeamsController& teams, std::vector<const CourtCell*>& cells) {
    cells.clear();
    for (const Team* team : teams.GetTeams())
        for (const Player* player : team->Players)
            if (player->Cell) cells.push_back(player->Cell);
    // Cells are compared by address. Sorting puts equal pointers next to each other, so A, B, A
    // becomes A, A, B and adjacent_find hits the pair. Players without a cell were skipped above
    // and cannot conflict.
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) != cells.end();
}

// The match scene's parts that the runner reads or taps.
struct MatchScene {
    // Borrowed pointers into the loaded scene. LoadMatchScene throws if one stays null, so Run
    // dereferences them without checking.
    SimulationController* Driver = nullptr;
    GameStatus* Status = nullptr;
    GameTime* Time = nullptr;
    GameEventProcessor* Processor = nullptr;
    TeamsController* Teams = nullptr;
};

const std::vector<std::string>& NationalTeams() {
    // Listed by key because LeagueTag has no text tag for the world cup.
    static const std::vector<std::string> teams = {"USA_TEAM",       "SPAIN_TEAM",  "ARGENTINA_TEAM", "FRANCE_TEAM",
                                                   "AUSTRALIA_TEAM", "SERBIA_TEAM", "GREECE_TEAM",    "CHINA_TEAM"};
    return teams;
}

// The tag under which the localization texts list the teams of a match type. Null means there is
// no such tag, and MakeGame then uses NationalTeams.
const char* LeagueTag(Core::GameType type) {
    switch (type) {
    case Core::GameType::Street:
        return "street";
    case Core::GameType::Division3:
        return "league3_america";
    case Core::GameType::Division2:
        return "league2_america";
    case Core::GameType::Division1:
        return "league1_america";
    case Core::GameType::WorldCup:
        return nullptr;
    }
    throw std::out_of_range("type");
}

// The game to play: the named teams, or teams of the match type drawn from the seeded generator, with their
// shirt colours.
std::shared_ptr<Core::GameInfo> MakeGame(const MatchOptions& options,
                                         const Core::Localization::LocalizationManager* texts) {
    std::vector<std::string> keys;
    // Without a tag or a localization manager the list stays empty. That matters only if a team
    // has to be drawn; a match with both teams named still works.
    if (const char* tag = LeagueTag(options.Type); tag && texts) keys = texts->GetTextKeysByTag(tag);
    if (options.Type == Core::GameType::WorldCup) keys = NationalTeams();
    auto draw = [&](const std::optional<std::string>& given, const std::string& other) {
        // A named team is taken as it is, without a check against the keys of the match type, and
        // uses up no random draw.
        if (given) return *given;
        std::vector<std::string> choices;
        // Leaves out the opponent so that a team is not drawn against itself. In a world cup match
        // with only USA_TEAM named as away, home is drawn from the other seven.
        for (const std::string& key : keys)
            if (key != other) choices.push_back(key);
        if (choices.empty())
            throw std::runtime_error("no teams for a " + GameTypeName(options.Type) +
                                     " match; name them with --home and --away");
        return Core::Util::Utils::TakeRandom(choices);
    };
    auto game = std::make_shared<Core::GameInfo>();
    game->Type = options.Type;
    // Home is settled first and avoids a named away team; away then avoids whatever home turned
    // out to be.
    game->HomeTeam = draw(options.Home, options.Away.value_or(""));
    game->AwayTeam = draw(options.Away, *game->HomeTeam);
    // The home colour has to be known first because the lookup for the away team takes it as an
    // argument.
    game->HomeTeamColor = Core::TeamsManager::TryGetPredefinedColor(*game->HomeTeam);
    game->AwayTeamColor = Core::TeamsManager::TryGetPredefinedColor(*game->AwayTeam, game->HomeTeamColor);
    return game;
}

// Builds the match scene: the game's own "MatchDay" scene with the game as the career's next game. Until the
// match screen exists, the match's components are set up on their own under that name.
MatchScene LoadMatchScene(Engine::Runtime& runtime, const MatchOptions& options) {
    // Scenes are registered once per runtime; a later match of the same MatchHost finds them
    // already there.
    if (!runtime.HasScene(Core::SceneLoader::MatchDay)) Core::RegisterScenes(runtime);
    // The career-wide services come up (or stay, from an earlier match of the runtime) before the seed, so a
    // match plays the same whether it is the first of its runtime or not.
    if (!runtime.FindComponent<Core::GameDataController>(true))
        runtime.LoadSceneNow("SimulatorSetUp", [](Engine::Scene& scene) { Core::AddSceneServices(scene); });
    // MakeGame draws missing teams from this generator, so seeding must come before it for a seed
    // to give the same pairing again.
    Engine::Random::Seed(options.Seed);
    auto* texts = runtime.FindComponent<Core::Localization::LocalizationManager>(true);
    std::shared_ptr<Core::GameInfo> game = MakeGame(options, texts);
    // A new career at the level of the match type, as player creation and the level-ups make it, whose next
    // game is this one.
    auto* store = runtime.FindComponent<Core::GameDataController>(true);
    auto* levels = runtime.FindComponent<Core::LevelManager>(true);
    if (store && levels) {
        // Reset drops the career of an earlier match in this runtime, so its level and results do
        // not carry over.
        store->Reset();
        store->Data->CreateNewPlayer(RefereeName, 1, Core::Region::America, levels->GenerateNextGame(nullptr));
        // Levels up as many times as the numeric value of the match type, so the order of the
        // GameType values decides the career level a match is played at.
        for (int level = 1; level <= int(options.Type); ++level)
            store->Data->LevelUp(levels);
        // Set last, so that the requested game replaces whatever next game the creation and the
        // level-ups left behind.
        store->Data->Player->NextGameInfo = game;
    }

    runtime.LoadSceneNow("MatchDay");
    // No driver after the plain load means the scene came up without its match components, so it
    // is loaded again with a builder that adds them. The builder holds its own reference to the
    // game.
    if (!runtime.FindComponent<SimulationController>(true)) {
        runtime.LoadSceneNow("MatchDay", [game](Engine::Scene& scene) {
            MatchSetup::Options setUp;
            setUp.Game = game;
            // The services are added before the match is built because MatchSetup needs their
            // audio.
            setUp.Audio = Core::AddSceneServices(scene).Audio;
            MatchSetup match = MatchSetup::Build(scene.Root(), setUp);
            Core::UI::BuildSubstitutionPanels(scene.Root(), *match.Substitutions);
        });
    }
    MatchScene scene;
    scene.Driver = runtime.FindComponent<SimulationController>(true);
    scene.Status = runtime.FindComponent<GameStatus>(true);
    scene.Time = runtime.FindComponent<GameTime>(true);
    scene.Processor = runtime.FindComponent<GameEventProcessor>(true);
    scene.Teams = runtime.FindComponent<TeamsController>(true);
    // Checked here once, including the driver's End and both teams, because Run uses them all
    // unguarded. The order matters: Driver and Teams are tested before their members are read.
    if (!scene.Driver || !scene.Driver->End || !scene.Status || !scene.Time || !scene.Processor || !scene.Teams ||
        !scene.Teams->HomeTeam || !scene.Teams->AwayTeam)
        throw std::runtime_error("the match scene lacks its match components");
    return scene;
}

bool IsShown(const Engine::Node* node) {
    // A missing overlay counts as hidden, so Run never tries to close one that the scene lacks.
    return node && node->IsActiveInHierarchy();
}

// The tappable control of an overlay: the node itself when it is a button, else its first button.
Engine::Node* FindControl(Engine::Node* node) {
    // Null passes straight through, and an overlay without a button also ends in null. Press takes
    // a null control as the sign to call the handler. The search goes depth first and ignores
    // whether nodes are active, so it also finds buttons of overlays that are still hidden.
    if (!node || node->GetButton()) return node;
    for (const auto& child : node->GetChildren())
        if (Engine::Node* control = FindControl(child.get())) return control;
    return nullptr;
}

// Taps a control as a player would, a real tap at its centre, when the scene has it; otherwise calls what the
// control would.
void Press(Engine::Runtime& runtime, Engine::Node* control, const std::function<void()>& handler) {
    if (control && control->IsActiveInHierarchy()) {
        // The tap goes to a position, so the layout must be up to date before the rectangle is
        // read.
        runtime.ApplyLayout();
        runtime.InjectTap(control->GetWorldRect().Center());
    } else if (!control) {
        // Only a control that does not exist is replaced by its handler. One that exists but is
        // inactive gets neither tap nor call, and Run asks again in the next frame.
        handler();
    }
}

} // namespace

// The spelling used on the command line and in the output. AddMatchOptions compares the argument
// with these names, so parsing and printing cannot drift apart.
std::string GameTypeName(Core::GameType type) {
    switch (type) {
    case Core::GameType::Street:
        return "street";
    case Core::GameType::Division3:
        return "division3";
    case Core::GameType::Division2:
        return "division2";
    case Core::GameType::Division1:
        return "division1";
    case Core::GameType::WorldCup:
        return "worldcup";
    }
    throw std::out_of_range("type");
}

void AddMatchOptions(Engine::CommandLine& line, MatchOptions& options) {
    std::vector<std::string> types;
    for (auto type : {Core::GameType::Street, Core::GameType::Division3, Core::GameType::Division2,
                      Core::GameType::Division1, Core::GameType::WorldCup})
        types.push_back(GameTypeName(type));
    // The --type handler keeps a reference to options, so options must outlive the parse.
    line.Number("--seed", options.Seed)
        .Custom("--type", "TYPE",
                [&options, types](const std::string& text) {
                    for (auto type : {Core::GameType::Street, Core::GameType::Division3, Core::GameType::Division2,
                                      Core::GameType::Division1, Core::GameType::WorldCup})
                        if (GameTypeName(type) == text) {
                            options.Type = type;
                            return;
                        }
                    // This list is written by hand and has to follow the names in GameTypeName.
                    throw Engine::CommandLine::Error(
                        "--type is one of street, division3, division2, division1, worldcup");
                })
        .Text("--home", options.Home, "KEY")
        .Text("--away", options.Away, "KEY")
        .Choice("--referee", options.Referee, RefereePolicyNames());
}

void CheckMatchOptions(const MatchOptions& options) {
    // Only two named teams can clash here; if one is missing, MakeGame draws it different from the
    // other.
    if (options.Home && options.Away && *options.Home == *options.Away)
        throw std::invalid_argument("--home and --away name the same team");
}

MatchHost::MatchHost() : runtime(std::make_unique<Engine::HeadlessRuntime>()) {
    // The data folder is a temporary one that goes with the runtime; its log file would be written for nothing.
    Engine::Log::SetFile("");
}

// Defined here because the header only forward declares HeadlessRuntime, and the unique_ptr needs
// the complete type to delete it.
MatchHost::~MatchHost() = default;

// Builds and tears down a runtime for this single match. To play several, keep one MatchHost and
// call Run repeatedly.
MatchSummary RunMatch(const MatchOptions& options, EventLog events) {
    MatchHost host;
    return host.Run(options, events);
}

MatchSummary MatchHost::Run(const MatchOptions& options, EventLog events) {
    // Looked up before the scene is loaded, so an unknown name fails before the costly set-up.
    std::optional<RefereePolicy> policy = MakeRefereePolicy(options.Referee);
    if (!policy) throw std::runtime_error("unknown referee policy '" + options.Referee + "'");

    Engine::Runtime& runtime = *this->runtime;
    MatchScene scene = LoadMatchScene(runtime, options);
    SimulationController& driver = *scene.Driver;
    GameStatus& status = *scene.Status;
    GameTime& clock = *scene.Time;
    GameEventProcessor& processor = *scene.Processor;
    TeamsController& teams = *scene.Teams;

    MatchSummary summary;
    // Room for a long match's records up front, so the frames allocate nothing for them.
    summary.ScoreChanges.reserve(256);
    summary.Situations.reserve(64);
    summary.Seed = options.Seed;
    summary.Type = options.Type;
    if (auto game = teams.GetGameInfo()) {
        summary.Home = game->HomeTeam.value_or("");
        summary.Away = game->AwayTeam.value_or("");
    }
    processor.EventObserver = [&summary, events](const GameEvent& event) {
        // Counts every shot event offered to the processor, free throws included, whether or not a
        // log is open. The text line is built only when there is a log.
        if (dynamic_cast<const ShotEvent*>(&event)) ++summary.Shots;
        if (events)
            std::fprintf(events, "%llu %s\n", static_cast<unsigned long long>(Engine::Time::FrameCount()),
                         EventLine(event).c_str());
    };
    RefereeContext context{runtime, driver};
    // A policy that decides does so in place of the decision panel; the rest of the flow is the scene's own.
    if (policy->Decide) {
        driver.ScriptedReferee = *policy;
        driver.FoulOverlay = nullptr;
    }

    const TeamStrategy* strategy = nullptr;
    const TeamStrategyImpl* strategyImpl = nullptr;
    // The step counter belongs to a strategy and starts over with a new one. If the first strategy
    // reached 120 steps and its overtime replacement 15, these hold 120 and 15, and the summary
    // gets 135.
    int stepsOfEarlierStrategies = 0;
    int stepsOfStrategy = 0;
    int home = 0;
    int away = 0;
    std::size_t decisions = 0;
    // Looked up once before the loop; Press checks in each frame whether the control is active by
    // then.
    Engine::Node* startControl = FindControl(driver.StartGameButton);
    Engine::Node* breakControl = FindControl(driver.HalfTimeOverlayPanel);
    MatchEnd& end = *driver.End;
    Engine::Node* winnersControl = FindControl(end.WinnersOverlayPanel);
    std::vector<const CourtCell*> cells;

    // Each pass steps the runtime, lets the policy act, records what changed, and only then tests
    // for the end or presses a control. The records therefore include the last frame.
    for (int frame = 1;; ++frame) {
        // Turns a match that hangs into an error. At 60 frames per second the limit is about 55
        // minutes of simulated time.
        if (frame > MaxFrames)
            throw std::runtime_error("the match did not finish within " + std::to_string(MaxFrames) + " frames");
        runtime.Step();
        summary.Frames = frame;
        // Runs after the step and before the records are read, so the policy sees the state this
        // frame produced.
        if (policy->OnFrame) policy->OnFrame(context);

        // Overtime replaces the strategies; the steps of the replaced ones still count.
        if (const TeamStrategy* now = teams.HomeTeam->Strategy.get(); now != strategy) {
            stepsOfEarlierStrategies += stepsOfStrategy;
            stepsOfStrategy = 0;
            strategy = now;
            strategyImpl = dynamic_cast<const TeamStrategyImpl*>(strategy);
        }
        // Read in each frame, because the count of a replaced strategy can no longer be asked for.
        // A strategy of another class adds no steps.
        if (strategyImpl) stepsOfStrategy = strategyImpl->PlayStepCount();

        // Compares each score with the one seen in the frame before. Going from 10 to 13 records a
        // change of 3 and one basket; from 13 to 14 records 1 and one free throw.
        for (int* score : {&home, &away}) {
            int now = score == &home ? status.HomeTeamGoals : status.AwayTeamGoals;
            if (now == *score) continue;
            int change = now - *score;
            summary.ScoreChanges.push_back(change);
            ++(change == 1 ? summary.FreeThrowsMade : summary.Baskets);
            *score = now;
        }
        // The index outlives the frame, so each decision is copied once, even if several arrive in
        // the same frame.
        for (; decisions < status.FoulDecisions.size(); ++decisions) {
            const FoulDecisionOverview& decision = status.FoulDecisions[decisions];
            SituationSummary situation;
            situation.Kind = FoulKindName(decision.FoulKind);
            situation.Period = decision.Period;
            situation.Minute = decision.Minute;
            // The clock stands still from the whistle to the record.
            situation.Second = clock.Seconds;
            situation.Ignored = decision.IsIgnored;
            situation.Grade = Grade(decision.DecisionKind);
            situation.Hint = decision.DecisionKind.HintKey;
            summary.Situations.push_back(situation);
        }

        // The driver starts a step in the next frame when play runs and nothing is in progress any more; nothing
        // changes hands between the end of this frame and that step.
        const auto& inProgress = processor.ProcessingEvents();
        // An empty list also counts as idle, since all_of is true for no elements.
        bool idle = std::all_of(inProgress.begin(), inProgress.end(), [](const GameEventProcessor::Entry& entry) {
            return entry.event->IsCompleted() || entry.event->IsCancelled();
        });
        // Both checks wait for an idle frame, because in the middle of an event the ball and the
        // players may be between two states.
        if (status.IsRunning() && idle && BallHolders(teams) != 1) ++summary.StepsWithoutOneBallHolder;
        if (status.IsRunning() && idle && TwoPlayersShareACell(teams, cells)) ++summary.CellConflicts;
        if (status.IsRunning()) ++summary.RunningFrames;

        // Leaves before any control is pressed, so the review stays open and the final state can
        // be read below.
        if (end.IsGameEndOverviewShown()) break;
        // Repeated in each frame from the second on until the game has started, so a tap that had
        // no effect is simply tried again.
        if (!status.GameStarted && frame > 1) Press(runtime, startControl, [&] { driver.StartGame(); });
        if (driver.IsHalfTimePending()) Press(runtime, breakControl, [&] { driver.CloseHalfTimeOverlay(); });
        if (IsShown(end.WinnersOverlayPanel)) Press(runtime, winnersControl, [&] { end.CloseWinnersOverlay(); });
    }

    // The strategy in use at the end has not been added to the earlier ones yet.
    summary.PlaySteps = stepsOfEarlierStrategies + stepsOfStrategy;
    summary.HomeScore = status.HomeTeamGoals;
    summary.AwayScore = status.AwayTeamGoals;
    summary.Periods = clock.PeriodNumber;
    summary.Rating = status.RefereeRate;
    return summary;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned so that bytes of 0x80 and above are not negative and taken for control
    // characters; UTF-8 text passes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

namespace {
// Fixed two decimals for both output formats: 5000 frames divided by 60 gives "83.33".
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}
} // namespace

// Writes a single line without a line break at the end. ScoreChanges and StepsWithoutOneBallHolder
// are not part of it. Texts go through JsonString so that quotes and backslashes in them cannot
// break the object.
std::string ToJson(const MatchSummary& s) {
    std::ostringstream out;
    out << "{\"seed\":" << s.Seed << ",\"type\":" << JsonString(GameTypeName(s.Type))
        << ",\"home\":" << JsonString(s.Home) << ",\"away\":" << JsonString(s.Away) << ",\"homeScore\":" << s.HomeScore
        << ",\"awayScore\":" << s.AwayScore << ",\"periods\":" << s.Periods << ",\"frames\":" << s.Frames
        << ",\"playSteps\":" << s.PlaySteps << ",\"shots\":" << s.Shots << ",\"baskets\":" << s.Baskets
        << ",\"freeThrowsMade\":" << s.FreeThrowsMade << ",\"cellConflicts\":" << s.CellConflicts
        << ",\"runningSeconds\":" << Number(s.RunningFrames / 60.0) << ",\"situations\":[";
    for (std::size_t i = 0; i < s.Situations.size(); ++i) {
        const SituationSummary& f = s.Situations[i];
        // The comma goes before each entry but the first, so an empty list stays "[]". A missing
        // hint is written as null, not as an empty string.
        out << (i ? "," : "") << "{\"kind\":" << JsonString(f.Kind) << ",\"period\":" << f.Period
            << ",\"minute\":" << f.Minute << ",\"second\":" << f.Second
            << ",\"ignored\":" << (f.Ignored ? "true" : "false") << ",\"grade\":" << JsonString(f.Grade)
            << ",\"hint\":" << (f.Hint ? JsonString(*f.Hint) : "null") << "}";
    }
    out << "],\"rating\":" << Number(s.Rating) << "}";
    return out.str();
}

std::string ToText(const MatchSummary& s) {
    std::ostringstream out;
    out << GameTypeName(s.Type) << " match, seed " << s.Seed << "\n"
        << s.Home << " " << s.HomeScore << " - " << s.AwayScore << " " << s.Away;
    // Periods after the fourth are overtimes: 5 gives "(after 1 overtime)", 6 gives "(after 2
    // overtimes)".
    if (s.Periods > 4) out << " (after " << s.Periods - 4 << (s.Periods == 5 ? " overtime)" : " overtimes)");
    out << "\n"
        << s.PlaySteps << " play steps, " << s.Shots << " shots, " << s.Baskets << " baskets, " << s.FreeThrowsMade
        << " free throws made, " << s.Frames << " frames (" << Number(s.Frames / 60.0) << " s)\n"
        << s.Situations.size() << " foul situations";
    // Each entry starts with its own line break, so a match without fouls leaves no blank line.
    // Seconds are padded to two digits, as in 3:07.
    for (const SituationSummary& f : s.Situations)
        out << "\n  period " << f.Period << " " << f.Minute << ":" << (f.Second < 10 ? "0" : "") << f.Second << " "
            << f.Kind << (f.Ignored ? ", ignored" : "") << ", " << f.Grade << (f.Hint ? " (" + *f.Hint + ")" : "");
    out << "\nrating " << Number(s.Rating) << "\n";
    return out.str();
}

} // namespace Sim
