/*
 * Runs the buttons for judging a coach and records which were pressed. ResetState starts a new
 * case by taking the coach, bringing back both buttons and clearing both flags; VerbalWarn and
 * Delete then set their flag and hide what can no longer be chosen.
 */
#include "core/ui/match/CoachFoulActionList.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Team.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace Core::UI {

using namespace Simulation;

void CoachFoulActionList::ResetState(Coach* coach, const Localization::LocalizationManager* localizationManager) {
    myCoach = coach;
    if (CoachNameLabel && CoachNameLabel->GetText() && localizationManager) {
        // Without a coach or team the label is still rewritten with an empty name, so the previous
        // coach's team does not linger.
        std::string team = coach && coach->Team ? coach->Team->GetColoredTeamName() : std::string();
        CoachNameLabel->GetText()->SetText(localizationManager->GetText("COACH_NAME_LABEL", {team}));
    }
    if (VerbalWarningButton) VerbalWarningButton->SetActive(true);
    if (DeleteButton) DeleteButton->SetActive(true);
    isVerbalWarnPerformed = false;
    isDeletePerformed = false;
}

void CoachFoulActionList::VerbalWarn() {
    isVerbalWarnPerformed = true;
    if (VerbalWarningButton) VerbalWarningButton->SetActive(false);
}

void CoachFoulActionList::Delete() {
    isDeletePerformed = true;
    // Sending off also ends the chance to warn, but a warning given before it stays recorded.
    if (VerbalWarningButton) VerbalWarningButton->SetActive(false);
    if (DeleteButton) DeleteButton->SetActive(false);
}

void CoachFoulActionList::ShowInfo() {
    if (InfoDialog && myCoach) InfoDialog(myCoach);
}

} // namespace Core::UI
