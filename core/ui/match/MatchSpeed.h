#pragma once

#include "engine/Component.h"

#include <array>
#include <cstdint>

namespace Engine {
class Node;
}

namespace Core::Simulation {
class BackCourtButtonController;
class GameStatus;
class InjuryButtonController;
} // namespace Core::Simulation

namespace Core::UI {

// How fast running play goes: 1x, 2x or 4x, kept in the device preferences. Only running play is sped up: while a
// whistle or an offer (injury, back-court) waits for the referee, or anything holds play, time runs at its own
// pace, so the referee's windows are never shorter than at 1x. The scale is set at the end of each frame, so the
// frame that shows a whistle is already the last fast one.
class MatchSpeed : public Engine::Component {
public:
    static constexpr const char* PreferenceKey = "MatchSpeed";
    static constexpr std::array<int, 3> Speeds{1, 2, 4};

    // The control of the match's header that steps through the speeds, and its caption ("2x").
    Engine::Node* Button = nullptr;
    Engine::Node* Caption = nullptr;
    // One control per speed (the match's settings); the chosen one is marked.
    std::array<Engine::Node*, Speeds.size()> Choices{};

    ~MatchSpeed() override;
    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    int GetSpeed() const { return speed; }
    // A speed outside the list is taken as 1x.
    void SetSpeed(int value);
    void Next();
    // Whether the chosen speed applies in this frame.
    bool IsPlayFast() const;
    // Stops the match's time altogether (the guide's card over a whistle), from the end of this frame.
    void SetFrozen(bool value) { frozen = value; }
    bool IsFrozen() const { return frozen; }

private:
    void Refresh();
    bool IsWhistleShown() const;
    Engine::Task ApplyAtFrameEnd();

    Simulation::GameStatus* status = nullptr;
    Simulation::InjuryButtonController* injury = nullptr;
    Simulation::BackCourtButtonController* backCourt = nullptr;
    int speed = 1;
    bool frozen = false;
    // The whistle's search is kept while the scene's components stay as they were: it is asked every frame.
    mutable std::uint64_t whistleVersion = ~std::uint64_t(0);
    mutable bool whistleShown = false;
};

} // namespace Core::UI
