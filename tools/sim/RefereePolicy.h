#pragma once

#include "core/simulation/FoulDecisionOverview.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Core::Simulation {
class FoulEventBase;
}

namespace Sim {

// Decides a foul situation in place of the user; no decision means the situation is ignored.
using RefereePolicy =
    std::function<std::optional<Core::Simulation::FoulDecisionOverview>(Core::Simulation::FoulEventBase&)>;

// A named way of refereeing that the headless commands offer ("ignore" here; "perfect" and "random" live with
// the decisions they grade). Each registers itself with a static RefereePolicyRegistration, as the commands do.
struct RefereePolicyRegistration {
    RefereePolicyRegistration(std::string name, std::function<RefereePolicy()> make);
};

// A fresh policy of that name, or none when no such policy is registered.
std::optional<RefereePolicy> MakeRefereePolicy(const std::string& name);
std::vector<std::string> RefereePolicyNames();

} // namespace Sim
