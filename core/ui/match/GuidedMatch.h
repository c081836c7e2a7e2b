#pragma once

#include "core/ui/GuideProgress.h"
#include "engine/Component.h"

#include <cstdint>

namespace Engine {
class Node;
}

namespace Core::Simulation {
class BackCourtButtonController;
class InjuryButtonController;
} // namespace Core::Simulation

namespace Core::UI {

class FoulOverlayPanel;
class MatchSpeed;

// The guided first match: at the first whistle of a new career the whistle's time stops on a card that explains
// the call (the kinds of foul, who gets the ball, what ignoring means); a line over the decision panel when it
// first opens; a card beside the injury and back-court controls when they first appear. Nothing here takes a tap
// away from the match: a tap on the whistle goes on, as does "Got it"; "Skip the guide" ends it for the career.
class GuidedMatch : public Engine::Component {
public:
    // How long the whistle's time may stand still on the card before play goes on by itself.
    static constexpr std::uint64_t MaxFrozenFrames = 60 * 30;

    Engine::Node* Card = nullptr;
    Engine::Node* CardTitle = nullptr;
    Engine::Node* CardText = nullptr;
    Engine::Node* GotIt = nullptr;
    Engine::Node* SkipButton = nullptr;
    Engine::Node* Highlight = nullptr;
    Engine::Node* PanelLine = nullptr;
    Engine::Node* Whistle = nullptr;
    Engine::Node* InjuryCall = nullptr;
    Engine::Node* BackCourtCall = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    bool IsCardShown() const;
    // The step on the card, if a card is shown.
    Guide::Step CardStep() const { return step; }

private:
    void ShowCard(Guide::Step shown, Engine::Node* target, const char* titleKey, const char* textKey);
    void CloseCard();
    Engine::Node* ShownWhistle() const;

    MatchSpeed* speed = nullptr;
    FoulOverlayPanel* panel = nullptr;
    Simulation::InjuryButtonController* injury = nullptr;
    Simulation::BackCourtButtonController* backCourt = nullptr;
    Guide::Step step = Guide::Step::Whistle;
    Engine::Node* target = nullptr;
    std::uint64_t frozenSince = 0;
    bool panelSeen = false;
};

} // namespace Core::UI
