#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/model/GameResumeKind.h"

#include <optional>

namespace Core::Simulation {

class Player;
class Team;

// A situation without player decisions (travelling, an injury, a back-court violation): the referee only
// stops the game and chooses the resume, graded against the team of the one player involved.
class ResumeOnlyFoulEvent : public FoulEventBase {
public:
    ResumeOnlyFoulEvent(std::string text, Simulation::Player* player, FoulKind kind, FoulAreaZone area,
                        const MatchContext& match);

    Simulation::Player* const Player;

    // The resume's grade; none when the situation does not accept it.
    std::optional<RefereeDecisionKind> Process(GameResumeKind gameResumeKind, const Team* teamWithPossession);

    CourtCell* GetFoulWhistleCell() const override;
    std::string Describe() const override;

protected:
    virtual const ResumeGrades& GetResumeGrades() const = 0;
};

} // namespace Core::Simulation
