/*
 * Keeps one table from policy name to factory, filled during static initialisation and read when a
 * policy or the list of names is asked for; each request runs the factory again.
 */
#include "tools/sim/RefereePolicy.h"

#include <map>

namespace Sim {

namespace {

// Function-local, so a registration in another source file that runs first still finds the map
// constructed.
std::map<std::string, std::function<RefereePolicy()>>& Policies() {
    static std::map<std::string, std::function<RefereePolicy()>> policies;
    return policies;
}

// Never taps a whistle: every situation runs out untapped and is ignored.
const RefereePolicyRegistration Ignore("ignore", [] { return RefereePolicy(); });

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
