#pragma once

#include "core/simulation/fouls/model/FoulAreaZone.h"
#include "core/simulation/fouls/model/FoulKind.h"
#include "core/simulation/fouls/model/GameResumeKind.h"
#include "core/simulation/fouls/model/PlayerDecision.h"
#include "core/simulation/fouls/model/RefereeDecisionKind.h"

#include <utility>
#include <vector>

namespace Core::Simulation {

class Player;
class Coach;
class Team;

// The record of one decided foul situation. The decisions keep the order in which the panel offered the
// players (defender first), so reading them never depends on pointer order.
struct FoulDecisionOverview {
    std::vector<std::pair<Player*, PlayerDecision>> PlayerDecisions;
    std::vector<std::pair<Coach*, CoachDecision>> CoachDecisions;
    Core::Simulation::FoulKind FoulKind = FoulKind::Travelling;
    FoulAreaZone FoulArea = FoulAreaZone::DefensiveZone;
    int Minute = 0;
    int Period = 1;
    RefereeDecisionKind DecisionKind;
    bool IsIgnored = false;
    // Ignored by the referee's own "Play on", not by a whistle left to fade.
    bool IsPlayOn = false;
    GameResumeKind ResumeKind = GameResumeKind::TipOff;
    Team* TeamWithPossession = nullptr;
};

} // namespace Core::Simulation
