#pragma once

#include "core/simulation/MatchContext.h"
#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Player;

// Offers the referee to stop play for a hard-injured player. The button shows at every clock change while the
// injury is hard and in the period it happened; once it turns light, or the period ends, the chance has passed
// and an ignored injury is recorded. Another stoppage drops the offer without a record. One offer a match.
class InjuryButtonController : public Engine::Component {
public:
    // The match's parts, given by whoever builds the button; the controller looks none of them up.
    MatchContext Match;
    Engine::Node* Button = nullptr;

    void OnSceneStart() override;
    void OnFrame() override;

    // The button was pressed. Refused while play is paused: a stoppage or another decision is under way.
    void ProcessInjury();
    void IgnoreInjury();
    void IgnoreInjurySilent();
    void ProcessTimeChange();

    bool IsProcessed() const { return isProcessed; }
    bool IsButtonShown() const;
    Player* PlayerWithInjury() const { return playerWithInjury; }
    // The share of the offer still to run, 1 to 0.
    float OfferLeft() const;

private:
    Player* FindHardInjured() const;
    void Finish();

    Player* playerWithInjury = nullptr;
    bool isProcessed = false;
    int targetPeriod = -1;
};

} // namespace Core::Simulation
