#pragma once

#include "core/simulation/fouls/model/PlayerDecision.h"
#include "engine/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Node;
}

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::Simulation {
class Player;
}

namespace Core::UI {

// The decisions for one player of a foul: a personal (or offensive), a technical and a disqualifying foul.
// A personal or a technical foul closes the list; a disqualifying foul given first still allows one of them.
class PlayerFoulActionList : public Engine::Component {
public:
    Engine::Node* PlayerNameLabel = nullptr;
    Engine::Node* PersonalFoulButton = nullptr;
    // Reads "offensive foul" for a player with the ball (optional).
    Engine::Node* PersonalFoulCaption = nullptr;
    Engine::Node* TechnicalFoulButton = nullptr;
    Engine::Node* DisqualifyingFoulButton = nullptr;
    // Lists what the player has been given so far (optional).
    Engine::Node* GivenLabel = nullptr;
    // Shows the player's card; the match screen's info dialog sets it.
    std::function<void(Simulation::Player*)> InfoDialog;

    void OnSceneStart() override;

    void ResetState(Simulation::Player* player, const Localization::LocalizationManager* localizationManager);
    void DoPersonalFoul();
    void DoTechnicalFoul();
    void DoDisqualifyingFoul();
    void ShowInfo();
    bool IsAnyActionPerformed() const { return isPersonalFoul || isTechnicalFoul || isDisqualifyingFoul; }
    Simulation::PlayerDecision GetRefereeDecision() const {
        return {isPersonalFoul, isTechnicalFoul, isDisqualifyingFoul};
    }
    Simulation::Player* GetPlayer() const { return myPlayer; }

private:
    void UpdateButtons();
    void UpdateGivenLabel();

    const Localization::LocalizationManager* localizationManager = nullptr;
    Simulation::Player* myPlayer = nullptr;
    bool isPersonalFoul = false;
    bool isTechnicalFoul = false;
    bool isDisqualifyingFoul = false;
    bool bound = false;
    std::string nameLine; // kept: filled again at every foul
};

} // namespace Core::UI
