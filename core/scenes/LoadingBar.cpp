/*
 * Adds up frame time and, once BlinkTime has passed, clears the dots and lights the next run.
 */
#include "core/scenes/LoadingBar.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace Core {

void LoadingBar::TurnAllOff() {
    for (Engine::Node* dot : Dots)
        if (dot) dot->SetActive(false);
}

void LoadingBar::OnSceneStart() {
    TurnAllOff();
}

void LoadingBar::OnFrame() {
    const int count = int(Dots.size());
    if (count == 0) return;
    time += Engine::Time::DeltaTime();
    if (time < BlinkTime) return;
    TurnAllOff();
    // With five dots and a startIndex of 4, the run of three is 4, 0, 1.
    for (int i = 0; i < EnabledDots && i < count; ++i)
        if (Engine::Node* dot = Dots[std::size_t((startIndex + i) % count)]) dot->SetActive(true);
    time = 0;
    startIndex = (startIndex + 1) % count;
}

} // namespace Core
