#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Core::Simulation {
class SimulationController;
}

namespace Sim {

// The running match as the simulated referee sees it: the headless runtime with the real "MatchDay" scene,
// and its driver.
struct RefereeContext {
    Engine::Runtime& Runtime;
    Core::Simulation::SimulationController& Driver;
};

// How the simulated referee handles foul situations. A policy is attached to one match right after the
// match scene is built, before the start control is tapped, and is then given every frame after the frame
// has run. It acts as a player would, through the match's own controls (the whistle, the decision panel, the
// injury and back-court calls), or through the driver's decision hook; a policy that does nothing leaves
// every whistle untapped, so every situation is ignored.
class RefereePolicy {
public:
    virtual ~RefereePolicy() = default;
    virtual void Attach(RefereeContext& match) { (void)match; }
    virtual void OnFrame(RefereeContext& match) { (void)match; }
};

using RefereePolicyFactory = std::function<std::unique_ptr<RefereePolicy>()>;

// Each policy registers itself under its --referee name from its own file, as the sub-commands do.
struct RefereePolicyRegistration {
    RefereePolicyRegistration(std::string name, RefereePolicyFactory factory);
};

// A new policy by name, or none for an unknown name.
std::unique_ptr<RefereePolicy> MakeRefereePolicy(const std::string& name);
// Registered names, sorted.
std::vector<std::string> RefereePolicyNames();

} // namespace Sim
