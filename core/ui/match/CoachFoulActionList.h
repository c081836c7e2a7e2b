/*
 * Declares the list of decisions for a coach. Callers start with ResetState, let the buttons act,
 * and then read the result through the getters.
 */
#pragma once

#include "core/simulation/fouls/model/PlayerDecision.h"
#include "engine/Component.h"

#include <functional>

namespace Engine {
class Node;
}

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::Simulation {
class Coach;
}

namespace Core::UI {

// The decisions for a coach: a verbal warning, and sending him off. No situation offers it yet.
class CoachFoulActionList : public Engine::Component {
public:
    Engine::Node* CoachNameLabel = nullptr;
    Engine::Node* VerbalWarningButton = nullptr;
    Engine::Node* DeleteButton = nullptr;
    // Supplied from outside to show a coach's details; ShowInfo does nothing while it is empty.
    std::function<void(Simulation::Coach*)> InfoDialog;

    void ResetState(Simulation::Coach* coach, const Localization::LocalizationManager* localizationManager);
    void VerbalWarn();
    void Delete();
    void ShowInfo();
    bool IsAnyActionPerformed() const { return isVerbalWarnPerformed || isDeletePerformed; }
    // The warning comes first and the sending off second: a warning followed by a sending off
    // gives true for both.
    Simulation::CoachDecision GetRefereeDecision() const { return {isVerbalWarnPerformed, isDeletePerformed}; }
    Simulation::Coach* GetCoach() const { return myCoach; }

private:
    // Borrowed from the ResetState caller and never deleted here.
    Simulation::Coach* myCoach = nullptr;
    bool isVerbalWarnPerformed = false;
    bool isDeletePerformed = false;
};

} // namespace Core::UI
