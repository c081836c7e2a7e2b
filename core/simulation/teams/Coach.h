#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Team;

class Coach : public Engine::Component {
public:
    Simulation::Team* Team = nullptr;
    bool IsVerbalWarned = false;
    // Sent off: a deleted coach no longer acts.
    bool IsDeleted = false;
    // Avatar image element (optional); AvatarPath is the picture it shows.
    Engine::Node* Type = nullptr;
    std::string AvatarPath;

    void OnSceneStart() override;
    // Draws an avatar not yet used in this match.
    void SetUp();
};

} // namespace Core::Simulation
