#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/fouls/FoulEventBase.h"

namespace Core::Simulation {

class Coach;
class Player;

// A coach's foul. Nothing raises one yet and the decision panel cannot decide it; it is kept so that the
// decision record and its readers already know coach decisions. The whistle is shown at the bench, mid-court
// on the bottom line.
class CoachFoulEvent : public FoulEventBase {
public:
    CoachFoulEvent(std::string text, Simulation::Coach* coach, Simulation::Player* player, FoulKind kind,
                   FoulAreaZone area, const MatchContext& match);

    Simulation::Coach* const Coach;
    Simulation::Player* const Player;

    CourtCell* GetFoulWhistleCell() const override;
    RefereeDecisionKind Ignore() override;
};

} // namespace Core::Simulation
