#pragma once

#include "core/simulation/MatchContext.h"
#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Player;

// Offers the referee a back-court call after a pass back over the centre line. The button appears at the next
// clock change and stays on offer (CallOffer) within the period while play goes on; an offer left unanswered is
// recorded as ignored, one overtaken by another stoppage is dropped.
class BackCourtButtonController : public Engine::Component {
public:
    // The match's parts, given by MatchSetup; the controller looks none of them up.
    MatchContext Match;
    Engine::Node* Button = nullptr;

    void OnSceneStart() override;
    void OnFrame() override;

    // Called by the attack strategy on a back-court pass; a new pass replaces a pending offer.
    virtual void Show(Player* sourcePlayer);
    // The button was pressed. Refused while play is paused: a stoppage or another decision is under way.
    void Process();
    void Ignore();
    void IgnoreSilent();
    void ProcessTimeChange();

    bool IsPending() const { return !isProcessed; }
    bool IsButtonShown() const;
    // The share of the pending offer still to run, 1 to 0.
    float OfferLeft() const;

private:
    void SetButtonShown(bool shown);

    int targetPeriod = -1;
    bool isProcessed = true;
    int startMinute = 0;
    int startSecond = 0;
    Player* player = nullptr;
};

} // namespace Core::Simulation
