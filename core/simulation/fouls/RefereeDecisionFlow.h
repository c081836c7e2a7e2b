#pragma once

#include <memory>

namespace Core::Simulation {

class FoulEventBase;
class Player;

// Where foul situations, injuries and back-court calls go: the match driver pauses play and runs the referee's
// decision flow.
class RefereeDecisionFlow {
public:
    virtual void OnFoul(std::shared_ptr<FoulEventBase> foulEvent) = 0;
    virtual void ProcessInjury(Player* player, bool ignored) = 0;
    virtual void ProcessBackCourt(Player* player, bool ignored) = 0;

protected:
    ~RefereeDecisionFlow() = default;
};

} // namespace Core::Simulation
