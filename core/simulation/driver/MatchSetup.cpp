/*
 * Builds the node tree of a match under a given root and wires its components together in code.
 * Small helpers make the boxes, labels, players and teams; Build calls them and gathers the
 * resulting pointers in one MatchSetup as it goes. The order matters most at the end: the driver,
 * the end-of-match flow and the referee's components receive the setup only after its last field
 * has been assigned. Players, ball and court take their sizes from the same cell size, so they
 * scale together.
 */
#include "core/simulation/driver/MatchSetup.h"

#include "core/simulation/driver/MatchEnd.h"
#include "core/simulation/driver/MatchHeader.h"

#include "core/competitions/PlayerNameController.h"
#include "core/progress/ProgressLevelManager.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/SubstitutionController.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/simulation/teams/UsedPlayersData.h"
#include "core/util/CommonColors.h"
#include "engine/Node.h"

#include <string>

namespace Core::Simulation {

namespace {

// Everything made with this is placed from its parent's centre, so the parts of a player keep
// their arrangement wherever his node goes.
Engine::Node* Child(Engine::Node* parent, const char* name, Engine::Vec2 offset, Engine::Vec2 size) {
    Engine::Node* node = parent->AddChild(name);
    node->Anchor({0.5f, 0.5f}, offset, size);
    return node;
}

Engine::Node* Label(Engine::Node* parent, const char* name, Engine::Vec2 offset, Engine::Vec2 size, float fontSize) {
    Engine::Node* node = Child(parent, name, offset, size);
    Engine::Text& text = node->AddText();
    text.fontSize = fontSize;
    text.align = Engine::TextAlign::Center;
    // A label stays on one line and takes its text literally, without markup.
    text.wrap = false;
    text.minFontScale = 0.55f;
    text.rich = false;
    return node;
}

// A player: shirt with number, name below, star and injury badges, and the five places of the ball.
Player* MakePlayer(Engine::Node* parent, const std::string& name, float cell) {
    Engine::Node* node = parent->AddChild(name);
    node->Anchor({0.5f, 0.5f}, {0, 0}, {cell, cell});
    node->AddComponent<ObjectMover>();
    Player* player = node->AddComponent<Player>();
    // The shirt is larger than the cell: a cell of 40 gives a shirt of 54, which reaches 7 into
    // the neighbouring cells on each side.
    float shirt = cell * 1.35f;
    player->TShirt = Child(node, "Shirt", {0, 0}, {shirt, shirt});
    player->TShirt->AddImage();
    player->Number = Label(node, "Number", {0, shirt * 0.06f}, {shirt * 0.7f, shirt * 0.4f}, shirt * 0.36f);
    player->Number->GetText()->bold = true;
    // Positive y offsets point down here. The shirt's lower edge is at half its height, so 0.62
    // centres the name just below it.
    player->Name = Label(node, "Name", {0, shirt * 0.62f}, {cell * 3.2f, cell * 0.5f}, cell * 0.42f);
    player->Name->GetText()->color = Util::CommonColors::White(Player::NonFocusNameOpacity);
    player->SuperStarIcon = Child(node, "Star", {shirt * 0.42f, -shirt * 0.38f}, {cell * 0.5f, cell * 0.5f});
    player->SuperStarIcon->AddImage().sprite = Engine::Resources::LoadSprite("Sprites/Icons/SuperStar");
    player->InjuryIcon = Child(node, "Injury", {-shirt * 0.42f, -shirt * 0.38f}, {cell * 0.5f, cell * 0.5f});
    player->InjuryIcon->AddImage().sprite = Engine::Resources::LoadSprite("Sprites/Icons/Injury");
    // The ball places are empty marker nodes around the shirt. With a cell of 40 the reach is 22,
    // just past the cell's edge at 20, so a ball carried to the side sits on the border of the
    // cell.
    float reach = cell * 0.55f;
    player->CenterBallPlace = Child(node, "BallCenter", {reach * 0.7f, reach * 0.5f}, {1, 1});
    player->LeftMoveBallPlace = Child(node, "BallLeft", {-reach, reach * 0.3f}, {1, 1});
    player->RightMoveBallPlace = Child(node, "BallRight", {reach, reach * 0.3f}, {1, 1});
    player->TopMoveBallPlace = Child(node, "BallTop", {reach * 0.5f, -reach}, {1, 1});
    player->DownMoveBallPlace = Child(node, "BallDown", {-reach * 0.3f, reach}, {1, 1});
    return player;
}

// The players become children of the court, not of the team's node, so they share a parent with
// the ball; the team reaches them through its Players list. The caller's array receives the same
// five pointers in the same order, so an index means the same player in both.
Team* MakeTeam(Engine::Node* root, const char* name, bool home, TeamPlacement placement, Engine::Node* court,
               float cell, std::array<Player*, 5>& players) {
    Engine::Node* node = root->AddChild(name);
    Team* team = node->AddComponent<Team>();
    team->IsHomeTeam = home;
    team->Placement = placement;
    for (int i = 0; i < 5; ++i) {
        // The numbering in the node names starts at 1: index 0 of the home team is HomePlayer1.
        players[i] = MakePlayer(court, std::string(name) + "Player" + std::to_string(i + 1), cell);
        team->Players.push_back(players[i]);
    }
    team->Coach = node->AddChild("Coach")->AddComponent<Coach>();
    team->Coach->Team = team;
    return team;
}

} // namespace

MatchSetup MatchSetup::Build(Engine::Node* root, const Options& options) {
    MatchSetup m;
    // The same value goes to the court below as its CellSize; the two must agree, or the players
    // would not match the grid's scale.
    float cell = float(options.CellSize);

    // Career-wide: the name lists (a later scene's second instance removes itself).
    root->AddChild("PlayerNames")->AddComponent<PlayerNameController>();

    Engine::Node* match = root->AddChild("Match");
    m.Status = match->AddComponent<GameStatus>();
    m.Time = match->AddComponent<GameTime>();
    m.UsedPlayers = match->AddComponent<UsedPlayersData>();
    m.Teams = match->AddComponent<TeamsController>();
    m.Teams->FallbackGameInfo = options.Game;

    Engine::Node* courtNode = root->AddChild("Court");
    m.Court = courtNode->AddComponent<Simulation::Court>();
    m.Court->CellSize = options.CellSize;
    // The court node is also the pitch, so a ball taken from a player by UnConnectBallFromPlayer
    // is put under this node.
    m.Court->PitchTransform = courtNode;
    m.Court->Field = courtNode->AddChild("Field");
    m.Court->Field->Stretch();

    // The home team is built as the Left one and so attacks towards larger X, at the right basket;
    // the away team mirrors it.
    m.Home = MakeTeam(root, "Home", true, TeamPlacement::Left, courtNode, cell, m.HomePlayers);
    m.Away = MakeTeam(root, "Away", false, TeamPlacement::Right, courtNode, cell, m.AwayPlayers);
    m.Teams->HomeTeam = m.Home;
    m.Teams->AwayTeam = m.Away;

    Engine::Node* ballNode = courtNode->AddChild("Ball");
    ballNode->Anchor({0.5f, 0.5f}, {0, 0}, {cell * 0.7f, cell * 0.7f});
    ballNode->AddComponent<ObjectMover>();
    m.Ball = ballNode->AddComponent<Simulation::Ball>();
    // The picture is a child that fills the ball's node, so it follows the ball's size of 0.7 of a
    // cell.
    m.Ball->Sprite = ballNode->AddChild("Sprite");
    m.Ball->Sprite->Stretch();

    m.Processor = root->AddChild("Events")->AddComponent<GameEventProcessor>();
    m.Audio = options.Audio;

    Engine::Node* referee = root->AddChild("Referee");
    m.Substitutions = referee->AddComponent<SubstitutionController>();
    m.Fouls = referee->AddComponent<FoulEventProvider>();
    m.Injuries = referee->AddComponent<InjuryProvider>();
    m.BackCourt = referee->AddComponent<BackCourtButtonController>();
    // This one is not stored in the setup; it is handed to MatchEnd below, which uses it when the
    // match belongs to a career.
    auto* progress = referee->AddComponent<ProgressLevelManager>();

    Engine::Node* driver = root->AddChild("Driver");
    m.Driver = driver->AddComponent<SimulationController>();
    m.Driver->Header = driver->AddComponent<MatchHeader>();
    m.End = driver->AddComponent<MatchEnd>();
    m.End->Progress = progress;
    m.Driver->End = m.End;
    m.Driver->TeamStrategyFactory = options.Strategies;
    // One component plays three parts: Driver, Scoring and Referee are the same object, so the
    // driver has to exist before the other two can be set.
    m.Scoring = m.Driver;
    m.Referee = m.Driver;
    // These assignments must stay last. MatchEnd holds its Match by value, so a field set on the
    // setup after this point would not reach it; a new component that the others need through
    // their Match has to be created and assigned above.
    m.Driver->Match = m;
    m.End->Match = m;
    m.Fouls->Match = m;
    m.Injuries->Match = m;
    m.BackCourt->Match = m;
    return m;
}

} // namespace Core::Simulation
