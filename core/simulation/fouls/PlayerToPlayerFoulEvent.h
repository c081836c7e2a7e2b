#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/model/GameResumeKind.h"
#include "core/simulation/fouls/model/PlayerDecision.h"

#include <optional>

namespace Core::Simulation {

class Player;
class Team;

// A foul between a defender and a forward: the panel offers decisions for both and a resume. Which of the two
// is at fault, and where the whistle is shown, depends on the class.
class PlayerToPlayerFoulEvent : public FoulEventBase {
public:
    PlayerToPlayerFoulEvent(std::string text, Player* defender, Player* forward, FoulKind kind, FoulAreaZone area,
                            const MatchContext& match);

    Player* const Defender;
    Player* const Forward;

    virtual RefereeDecisionKind ProcessDefenderDecision(const PlayerDecision& decision) = 0;
    virtual RefereeDecisionKind ProcessForwardDecision(const PlayerDecision& decision) = 0;
    // No grade when the situation does not accept the resume.
    virtual std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                                 const Team* teamWithPossession) = 0;

    // The worst of the defender's, the forward's and the resume's grades, ties won in that order.
    std::optional<RefereeDecisionKind> Process(const PlayerDecision& defenderDecision,
                                               const PlayerDecision& forwardDecision, GameResumeKind gameResumeKind,
                                               const Team* teamWithPossession);

    std::string Describe() const override;
};

} // namespace Core::Simulation
