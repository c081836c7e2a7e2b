#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class GameEventProcessor;
class GameStatus;
class GameTime;
class Player;
class RefereeDecisionFlow;

// Offers the referee a back-court call after a pass back over the centre line. The button appears at the next
// clock change and stays on offer (CallOffer) within the period while play goes on; an offer left unanswered is
// recorded as ignored, one overtaken by another stoppage is dropped.
class BackCourtButtonController : public Engine::Component {
public:
    Engine::Node* Button = nullptr;

    void OnCreate() override;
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

    GameTime* gameTime = nullptr;
    GameStatus* gameStatus = nullptr;
    RefereeDecisionFlow* simulationController = nullptr;
    GameEventProcessor* eventProcessor = nullptr;
    Audio::AudioController* audioController = nullptr;
    int targetPeriod = -1;
    bool isProcessed = true;
    int startMinute = 0;
    int startSecond = 0;
    Player* player = nullptr;
};

} // namespace Core::Simulation
