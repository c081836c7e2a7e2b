#pragma once

#include "engine/Component.h"

#include <vector>

namespace Engine {
class Node;
}

namespace Core {

// The loading indicator's dots: a run of EnabledDots lit dots moves one step every BlinkTime seconds, wrapping
// round the row.
class LoadingBar : public Engine::Component {
public:
    float BlinkTime = 0.5f;
    int EnabledDots = 3;
    std::vector<Engine::Node*> Dots;

    void OnSceneStart() override;
    void OnFrame() override;
    int StartIndex() const { return startIndex; }

private:
    void TurnAllOff();
    float time = 0;
    int startIndex = 0;
};

} // namespace Core
