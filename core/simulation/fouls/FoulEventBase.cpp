/*
 * Turns a foul that comes due into a whistle sound and then a handover to the referee's decision
 * flow.
 */
#include "core/simulation/fouls/FoulEventBase.h"

#include "core/audio/AudioController.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"

namespace Core::Simulation {

// Only pointers are taken from match, so the parts behind them must outlive the event.
FoulEventBase::FoulEventBase(std::string text, FoulKind kind, FoulAreaZone area, const MatchContext& match)
    : GameEvent(match.Status), Text(std::move(text)), Kind(kind), Area(area), court(match.Court), gameTime(match.Time),
      simulationController(match.Referee), eventProcessor(match.Processor), audioController(match.Audio),
      teamsController(match.Teams) {}

Engine::Task FoulEventBase::DoRun() {
    // A cancelled event stays silent and does not reach the referee.
    if (!IsCancelled()) {
        if (audioController) audioController->PlayFoul();
        if (simulationController) simulationController->OnFoul(Self<FoulEventBase>());
    }
    return {};
}

} // namespace Core::Simulation
