/*
 * Shows the two names of a substitution and renews the player in the same call, then hides itself
 * after ShowTime seconds of summed frame time. The active flag both runs the timer and blocks a
 * second substitution.
 */
#include "core/simulation/SubstitutionPanel.h"

#include "core/simulation/teams/Player.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace Core::Simulation {

void SubstitutionPanel::OnSceneStart() {
    SetVisible(false);
}

void SubstitutionPanel::OnFrame() {
    Step(Engine::Time::DeltaTime());
}

void SubstitutionPanel::Step(double deltaSeconds) {
    if (!active) {
        activeTime = 0;
        return;
    }
    activeTime += deltaSeconds;
    // The tolerance ends the banner on time when the summed frame steps land a hair under
    // ShowTime, as 2.9999999 does for 3.
    if (activeTime + 1e-6 >= ShowTime) SetVisible(false);
}

void SubstitutionPanel::Substitute(Player* outPlayer, const std::string& inPlayer) {
    if (active) return;
    // The old name must be read before ChangePlayerInfo overwrites it in the same object.
    if (OutPlayer) OutPlayer->AddText().SetText(outPlayer->GetName());
    if (InPlayer) InPlayer->AddText().SetText(inPlayer);
    SetVisible(true);
    ChangePlayerInfo(outPlayer, inPlayer);
}

void SubstitutionPanel::ChangePlayerInfo(Player* player, const std::string& newPlayerName) {
    player->Injury = InjuryKind::None;
    player->IsDisqualified = false;
    player->SetName(newPlayerName);
}

void SubstitutionPanel::SetVisible(bool visible) {
    active = visible;
    if (!visible) activeTime = 0;
    if (Engine::Node* node = GetNode()) node->opacity = visible ? 1.0f : 0.0f;
}

} // namespace Core::Simulation
