#pragma once

#include "engine/Component.h"

#include <cstddef>
#include <string>

namespace Engine {
class Node;
}

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::Simulation {
class GameStatus;
struct FoulDecisionOverview;
} // namespace Core::Simulation

namespace Core::UI {

// The one line that confirms each decision as play resumes ("Personal foul on #83 · ball to Dockside Crew"), or
// says that a whistle faded with the call missed. Shown for a few seconds of real time, whatever the match speed.
class DecisionConfirmation : public Engine::Component {
public:
    static constexpr float ShownSeconds = 3.5f;

    // The line's holder, shown while it has something to say, and its label.
    Engine::Node* Banner = nullptr;
    Engine::Node* Label = nullptr;

    void OnCreate() override;
    void OnFrame() override;

    // The line for a decision; a missed call's line is the warning alone.
    static std::string Text(const Simulation::FoulDecisionOverview& decision,
                            const Localization::LocalizationManager& texts);

private:
    Simulation::GameStatus* status = nullptr;
    Localization::LocalizationManager* texts = nullptr;
    std::size_t seen = 0;
    float left = 0;
};

} // namespace Core::UI
