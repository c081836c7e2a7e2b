#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Player;

// A team's banner announcing who went out and who came in; while it shows, the team gets no other
// substitution. Timed in real time, also while play is paused.
class SubstitutionPanel : public Engine::Component {
public:
    float ShowTime = 3;
    Engine::Node* OutPlayer = nullptr;
    Engine::Node* InPlayer = nullptr;

    void OnSceneStart() override;
    void OnFrame() override;

    bool IsActive() const { return active; }
    void Substitute(Player* outPlayer, const std::string& inPlayer);
    // The same player object becomes the new player: healed, no longer sent off, with the new name.
    static void ChangePlayerInfo(Player* player, const std::string& newPlayerName);

    // One frame of the banner's timing.
    void Step(double deltaSeconds);

private:
    void SetVisible(bool visible);

    double activeTime = 0;
    bool active = false;
};

} // namespace Core::Simulation
