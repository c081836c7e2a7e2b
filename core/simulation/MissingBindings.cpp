/*
 * Logs each screen element a component finds unbound, remembering what it has already reported.
 */
#include "core/simulation/MissingBindings.h"

#include "engine/Log.h"

#include <set>
#include <string>

namespace Core::Simulation {

void LogMissingBindings(std::string_view component, std::initializer_list<ScreenBinding> bindings) {
    static std::set<std::string, std::less<>> reported;
    for (const ScreenBinding& binding : bindings) {
        if (binding.Bound) continue;
        std::string key = std::string(component) + ": the scene binds no " + binding.Name;
        // The set is static and insert succeeds only for a new key, so a repeated component and
        // name pair stays silent.
        if (reported.insert(key).second) Engine::Log::Error(key);
    }
}

} // namespace Core::Simulation
