#include "tools/sim/RefereePolicy.h"

#include <map>

namespace Sim {

namespace {

std::map<std::string, std::function<RefereePolicy()>>& Policies() {
    static std::map<std::string, std::function<RefereePolicy()>> policies;
    return policies;
}

// Leaves every situation to the driver, which records it as ignored.
const RefereePolicyRegistration ignore("ignore", [] {
    return RefereePolicy([](Core::Simulation::FoulEventBase&) { return std::nullopt; });
});

} // namespace

RefereePolicyRegistration::RefereePolicyRegistration(std::string name, std::function<RefereePolicy()> make) {
    Policies()[std::move(name)] = std::move(make);
}

std::optional<RefereePolicy> MakeRefereePolicy(const std::string& name) {
    auto it = Policies().find(name);
    if (it == Policies().end()) return std::nullopt;
    return it->second();
}

std::vector<std::string> RefereePolicyNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Policies())
        names.push_back(name);
    return names;
}

} // namespace Sim
