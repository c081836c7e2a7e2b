/*
 * Carries a foul by a coach, placing its whistle on a fixed court cell and grading a lack of
 * action by that coach's earlier record.
 */
#include "core/simulation/fouls/CoachFoulEvent.h"

#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"

namespace Core::Simulation {

CoachFoulEvent::CoachFoulEvent(std::string text, Simulation::Coach* coach, Simulation::Player* player, FoulKind kind,
                               FoulAreaZone area, const MatchContext& match)
    : FoulEventBase(std::move(text), kind, area, match), Coach(coach), Player(player) {}

CourtCell* CoachFoulEvent::GetFoulWhistleCell() const {
    // Without a court there is no cell, so callers must accept null.
    return court ? court->GetCell(15, 0) : nullptr;
}

RefereeDecisionKind CoachFoulEvent::Ignore() {
    // A single earlier record naming this coach is enough for the harsher grade.
    if (GameUtil::IsTooManyFouls(Coach, *gameStatus))
        return RefereeDecisionKind::CompletelyWrong(RefereeDecisionHints::TOO_MANY_FOULS_IGNORED);
    return RefereeDecisionKind::SlightlyWrong(RefereeDecisionHints::IGNORED_FOUL);
}

} // namespace Core::Simulation
