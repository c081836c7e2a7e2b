#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/model/GameResumeKind.h"
#include "core/simulation/fouls/model/PlayerDecision.h"

#include <optional>

namespace Core::Simulation {

class Player;
class Team;

// A foul with one culprit: the panel offers decisions for him and a resume.
class PlayerFoulEvent : public FoulEventBase {
public:
    PlayerFoulEvent(std::string text, Simulation::Player* player, FoulKind kind, FoulAreaZone area,
                    const MatchContext& match);

    Simulation::Player* const Player;

    virtual RefereeDecisionKind ProcessPlayerDecision(const PlayerDecision& decision) = 0;
    // No grade when the situation does not accept the resume.
    virtual std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                                 const Team* teamWithPossession) = 0;

    // The worst of the player's grade and the resume's, the player's winning ties.
    std::optional<RefereeDecisionKind> Process(const PlayerDecision& decision, GameResumeKind gameResumeKind,
                                               const Team* teamWithPossession);

    CourtCell* GetFoulWhistleCell() const override;
    std::string Describe() const override;
};

} // namespace Core::Simulation
