#include "tools/sim/RefereePolicy.h"

#include <algorithm>
#include <map>

namespace Sim {

namespace {
std::map<std::string, RefereePolicyFactory>& Policies() {
    static std::map<std::string, RefereePolicyFactory> policies;
    return policies;
}

// Never taps a whistle: every situation runs out untapped and is ignored.
class IgnoreRefereePolicy : public RefereePolicy {};

const RefereePolicyRegistration ignore("ignore", [] { return std::make_unique<IgnoreRefereePolicy>(); });
} // namespace

RefereePolicyRegistration::RefereePolicyRegistration(std::string name, RefereePolicyFactory factory) {
    Policies()[std::move(name)] = std::move(factory);
}

std::unique_ptr<RefereePolicy> MakeRefereePolicy(const std::string& name) {
    auto it = Policies().find(name);
    return it == Policies().end() ? nullptr : it->second();
}

std::vector<std::string> RefereePolicyNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Policies())
        names.push_back(name);
    return names;
}

} // namespace Sim
