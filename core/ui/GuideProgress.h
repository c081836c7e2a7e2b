#pragma once

namespace Core::UI::Guide {

// The guided first match, kept in the device preferences: a new career arms every step, each shows once when its
// control first appears, and the rules page can arm them again. A career begun before the guide existed, or a
// match opened on its own, has nothing armed and plays as it always did.
enum class Step { Whistle = 0, Panel = 1, Injury = 2, BackCourt = 3 };

void Arm();
bool IsPending(Step step);
void MarkSeen(Step step);
// The player skipped the guide: no step shows again until it is armed.
void Skip();

} // namespace Core::UI::Guide
