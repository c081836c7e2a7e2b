#pragma once

#include <array>

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class BackCourtButtonController;
class Ball;
class Court;
class FoulEventProvider;
class GameEventProcessor;
class GameStatus;
class GameTime;
class InjuryProvider;
class Player;
class RefereeDecisionFlow;
class ScoringFlow;
class SubstitutionController;
class Team;
class TeamsController;
class UsedPlayersData;

// Who is in the match: the record and the clock, the teams with their players, the ball and the court, the
// event pipeline, the substitution pass, the referee's providers, the scene's sound service and the driver's
// flows. MatchSetup fills it once and gives it to the driver, the end-of-match sequence and the referee's
// providers; the strategies and the events take it by reference and keep the parts they use. None is owned; a
// test may leave parts out, and whoever needs a missing part does without it.
struct MatchContext {
    GameStatus* Status = nullptr;
    GameTime* Time = nullptr;
    UsedPlayersData* UsedPlayers = nullptr;
    TeamsController* Teams = nullptr;
    Simulation::Court* Court = nullptr;
    Team* Home = nullptr;
    Team* Away = nullptr;
    std::array<Player*, 5> HomePlayers{};
    std::array<Player*, 5> AwayPlayers{};
    Simulation::Ball* Ball = nullptr;
    GameEventProcessor* Processor = nullptr;
    SubstitutionController* Substitutions = nullptr;
    FoulEventProvider* Fouls = nullptr;
    InjuryProvider* Injuries = nullptr;
    BackCourtButtonController* BackCourt = nullptr;
    // The scene's sound service, which comes with the scene's services, not with the match.
    Audio::AudioController* Audio = nullptr;
    ScoringFlow* Scoring = nullptr;
    RefereeDecisionFlow* Referee = nullptr;
};

} // namespace Core::Simulation
