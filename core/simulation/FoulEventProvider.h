#pragma once

#include "core/simulation/FoulKind.h"
#include "engine/Component.h"

#include <memory>

namespace Core::Simulation {

class FoulEventBase;
class Player;

// Decides whether a foul situation may arise now and builds its event. The strategies ask it whenever a
// situation is physically possible; the injury and back-court flows use it only to build their events. Until
// the foul rules are part of the match, no situation arises.
class FoulEventProvider : public Engine::Component {
public:
    virtual bool CanGenerateFoul(FoulKind foulKind);
    virtual std::shared_ptr<FoulEventBase> GenerateTravellingEvent(Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateOffensiveFoul(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GeneratePersonalDefensiveFoul(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateShootingFoul(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateTechnicalFoul(Player* player);
    virtual std::shared_ptr<FoulEventBase> GenerateTechnicalOffensiveFoulEvent(Player* forward, Player* defender);
    virtual std::shared_ptr<FoulEventBase> GenerateFightEvent(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateBackCourtEvent(Player* player);
    virtual std::shared_ptr<FoulEventBase> GenerateInjuryEvent(Player* playerWithInjury);
};

} // namespace Core::Simulation
