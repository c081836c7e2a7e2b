#pragma once

#include "core/career/TeamColor.h"
#include "core/simulation/teams/InjuryKind.h"
#include "core/simulation/teams/MoveKind.h"
#include "core/simulation/teams/ObjectMover.h"
#include "core/simulation/teams/PlayerRole.h"
#include "engine/Component.h"

#include <memory>
#include <string>

namespace Engine {
class Node;
}

namespace Core::Simulation {

class CourtCell;
class PlayerStrategy;
class Team;

// A player on the court. The scene gives him his shirt, labels, badges and the five places where the ball sits
// on him (standing, and moving in each direction); each of them is optional.
class Player : public Engine::Component, public IHasMover {
public:
    static constexpr float FocusPlayerOpacity = 1.0f;
    static constexpr float NonFocusPlayerOpacity = 0.8f;
    static constexpr int FocusNameOpacity = 255;
    static constexpr int NonFocusNameOpacity = 180;

    Player();
    ~Player() override;

    Engine::Node* TShirt = nullptr;
    Engine::Node* Number = nullptr;
    Engine::Node* Name = nullptr;
    Engine::Node* SuperStarIcon = nullptr;
    Engine::Node* InjuryIcon = nullptr;
    // Avatar image element; AvatarPath is the picture it shows.
    Engine::Node* Type = nullptr;
    std::string AvatarPath;
    Engine::Node* LeftMoveBallPlace = nullptr;
    Engine::Node* RightMoveBallPlace = nullptr;
    Engine::Node* TopMoveBallPlace = nullptr;
    Engine::Node* DownMoveBallPlace = nullptr;
    Engine::Node* CenterBallPlace = nullptr;

    PlayerRole Role = PlayerRole::None;
    std::unique_ptr<PlayerStrategy> Strategy;
    // The cell he stands on; during a move it stays the cell he left until he arrives.
    CourtCell* Cell = nullptr;
    Simulation::Team* Team = nullptr;
    bool IsDisqualified = false;
    bool IsSuperStar = false;
    InjuryKind Injury = InjuryKind::None;
    // He has just released the ball in a pass or shot that is still in the air.
    bool IsTransitionPossession = false;
    int StepsWithBall = 0;
    int IdleTime = 0;

    void OnCreate() override;
    void OnFrame() override;

    bool HasPossession() const { return hasPossession; }
    // Also resets the step counters and shows whether he has the ball.
    void SetHasPossession(bool possession);
    bool IsInjured() const { return Injury != InjuryKind::None; }

    void SetNumber(int number);
    int GetNumber() const { return number; }
    void SetName(const std::string& playerName);
    const std::string& GetName() const { return name; }
    void SetAvatar(const std::string& path);
    void UpdateTShirtColor(TeamColor color);
    void UpdateNumberTextColor(TeamColor color);
    // Where the ball sits for a move kind; any other kind fails naming "moveKind".
    Engine::Node* GetBallPlace(MoveKind moveKind) const;

    ObjectMover* Mover() const override { return mover; }
    Engine::Node* MovedObject() const override { return GetNode(); }

private:
    void UpdateBadges();

    ObjectMover* mover = nullptr;
    bool hasPossession = false;
    int number = 0;
    std::string name;
};

} // namespace Core::Simulation
