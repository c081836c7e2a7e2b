#pragma once

#include "core/simulation/SubstitutionBanner.h"
#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core::Simulation {
class Player;
class SubstitutionController;
} // namespace Core::Simulation

namespace Core::UI {

// A team's banner announcing who went out and who came in; while it shows, the team gets no other
// substitution. Timed in real time, also while play is paused.
class SubstitutionPanel : public Engine::Component, public Simulation::SubstitutionBanner {
public:
    float ShowTime = 3;
    Engine::Node* OutPlayer = nullptr;
    Engine::Node* InPlayer = nullptr;

    void OnSceneStart() override;
    void OnFrame() override;

    bool IsActive() const override { return active; }
    void Substitute(Simulation::Player* outPlayer, const std::string& inPlayer) override;

    // One frame of the banner's timing.
    void Step(double deltaSeconds);

private:
    void SetVisible(bool visible);

    double activeTime = 0;
    bool active = false;
};

// The two teams' banners under `root`, given to the substitution pass.
struct SubstitutionPanels {
    SubstitutionPanel* Home = nullptr;
    SubstitutionPanel* Away = nullptr;
};
SubstitutionPanels BuildSubstitutionPanels(Engine::Node* root, Simulation::SubstitutionController& substitutions);

} // namespace Core::UI
