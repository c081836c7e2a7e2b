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
class InjuryProvider;
class Player;
class RefereeDecisionFlow;
class TeamsController;

// Offers the referee to stop play for a hard-injured player. The button shows at every clock change while the
// injury is hard and in the period it happened; once it turns light, or the period ends, the chance has passed
// and an ignored injury is recorded. Another stoppage drops the offer without a record. One offer a match.
class InjuryButtonController : public Engine::Component {
public:
    Engine::Node* Button = nullptr;

    void OnCreate() override;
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

    GameTime* gameTime = nullptr;
    GameStatus* gameStatus = nullptr;
    RefereeDecisionFlow* simulationController = nullptr;
    GameEventProcessor* eventProcessor = nullptr;
    TeamsController* teamsController = nullptr;
    InjuryProvider* injuryProvider = nullptr;
    Audio::AudioController* audioController = nullptr;
    Player* playerWithInjury = nullptr;
    bool isProcessed = false;
    int targetPeriod = -1;
};

} // namespace Core::Simulation
