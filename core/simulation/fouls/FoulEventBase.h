#pragma once

#include "core/simulation/GameEvent.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/fouls/model/FoulAreaZone.h"
#include "core/simulation/fouls/model/FoulKind.h"
#include "core/simulation/fouls/model/RefereeDecisionKind.h"

#include <string>

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class Court;
class CourtCell;
class GameEventProcessor;
class GameTime;
class RefereeDecisionFlow;
class TeamsController;

// A foul situation. In play it is a timed event: its body blows the whistle and hands the situation to the
// driver, which starts the referee's decision flow. Injuries and back-court calls go to the flow directly.
class FoulEventBase : public GameEvent {
public:
    FoulEventBase(std::string text, FoulKind kind, FoulAreaZone area, const MatchContext& match);

    const std::string Text;
    const FoulKind Kind;
    const FoulAreaZone Area;

    Engine::Task DoRun() override;
    bool IsFoulSituation() const override { return true; }
    // Where the whistle is shown.
    virtual CourtCell* GetFoulWhistleCell() const = 0;
    // The grade when the referee takes no action.
    virtual RefereeDecisionKind Ignore() = 0;

protected:
    Court* court;
    GameTime* gameTime;
    RefereeDecisionFlow* simulationController;
    GameEventProcessor* eventProcessor;
    Audio::AudioController* audioController;
    TeamsController* teamsController;
};

} // namespace Core::Simulation
