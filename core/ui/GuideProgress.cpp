/*
 * Keeps one preference per guide step: 1 while the step is pending, and no key once it has been
 * seen or skipped.
 */
#include "core/ui/GuideProgress.h"

#include "engine/Preferences.h"

#include <array>
#include <string>

namespace Core::UI::Guide {

namespace {
// KeyOf indexes this array by the value of Step, so the order here must match the enumeration.
constexpr std::array<const char*, 4> Keys{"Guide.Whistle", "Guide.Panel", "Guide.Injury", "Guide.BackCourt"};
const char* KeyOf(Step step) {
    return Keys[static_cast<std::size_t>(step)];
}
} // namespace

void Arm() {
    for (const char* key : Keys)
        Engine::Preferences::SetInt(key, 1);
}

bool IsPending(Step step) {
    // A missing key reads as 0, so a step that was not armed is not pending.
    return Engine::Preferences::GetInt(KeyOf(step), 0) == 1;
}

void MarkSeen(Step step) {
    if (Engine::Preferences::HasKey(KeyOf(step))) Engine::Preferences::DeleteKey(KeyOf(step));
}

void Skip() {
    for (const char* key : Keys)
        if (Engine::Preferences::HasKey(key)) Engine::Preferences::DeleteKey(key);
}

} // namespace Core::UI::Guide
