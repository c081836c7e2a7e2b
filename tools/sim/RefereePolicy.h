#pragma once

#include "core/simulation/fouls/model/FoulDecisionOverview.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Core::Simulation {
class FoulEventBase;
class SimulationController;
} // namespace Core::Simulation

namespace Sim {

// The running match as the simulated referee sees it: the headless runtime with the real "MatchDay" scene,
// and its driver.
struct RefereeContext {
    Engine::Runtime& Runtime;
    Core::Simulation::SimulationController& Driver;
};

// How the simulated referee judges. A policy may decide each foul situation in place of the decision panel
// (Decide: a decision, or none to leave the situation ignored), and may act on the running match every frame
// as a player would (OnFrame: tap the whistle, the panel's choices, the injury and back-court calls). A policy
// with neither leaves every whistle untapped, so every situation is ignored. Policies are values: the commands
// copy them into each match.
class RefereePolicy {
public:
    using Decision =
        std::function<std::optional<Core::Simulation::FoulDecisionOverview>(Core::Simulation::FoulEventBase&)>;
    using Hook = std::function<void(RefereeContext&)>;

    RefereePolicy() = default;
    explicit RefereePolicy(Decision decide, Hook onFrame = {})
        : Decide(std::move(decide)), OnFrame(std::move(onFrame)) {}

    Decision Decide;
    // Called after every frame of the match, from the first one on.
    Hook OnFrame;

    // A policy is also the driver's decision hook (SimulationController::ScriptedReferee).
    std::optional<Core::Simulation::FoulDecisionOverview> operator()(Core::Simulation::FoulEventBase& foul) const {
        return Decide ? Decide(foul) : std::nullopt;
    }
};

// A named way of refereeing that the headless commands offer ("ignore" is built in; "perfect" and "random" live
// with the decisions they grade). Each registers itself with a static RefereePolicyRegistration, as the commands
// do.
struct RefereePolicyRegistration {
    RefereePolicyRegistration(std::string name, std::function<RefereePolicy()> make);
};

// A fresh policy of that name, or none when no such policy is registered.
std::optional<RefereePolicy> MakeRefereePolicy(const std::string& name);
// Registered names, sorted.
std::vector<std::string> RefereePolicyNames();

} // namespace Sim
