#pragma once

#include <initializer_list>
#include <string_view>

namespace Core::Simulation {

struct ScreenBinding {
    const char* Name = "";
    bool Bound = false;
};

// An element the scene left out is a dead control: each is named in the log once per run, not once per match,
// as a headless tool plays thousands of matches on scenes without a screen.
void LogMissingBindings(std::string_view component, std::initializer_list<ScreenBinding> bindings);

} // namespace Core::Simulation
