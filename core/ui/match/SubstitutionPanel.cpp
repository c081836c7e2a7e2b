/*
 * Shows a team's banner naming who goes out and who comes in, and passes the change on to the
 * simulation as the banner opens. After Substitute, OnFrame counts frame time until ShowTime is
 * reached and hides the banner. The active flag links the two: it refuses another substitution and
 * keeps the clock at zero while hidden.
 */
#include "core/ui/match/SubstitutionPanel.h"

#include "core/simulation/SubstitutionController.h"
#include "core/simulation/teams/Player.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace Core::UI {

namespace {

SubstitutionPanel* MakePanel(Engine::Node* root, const char* name) {
    Engine::Node* node = root->AddChild(name);
    node->Anchor({0.5f, 0.5f}, {0, 0}, {420, 110});
    SubstitutionPanel* panel = node->AddComponent<SubstitutionPanel>();
    panel->OutPlayer = node->AddChild("OutPlayer");
    panel->OutPlayer->SetRect(20, 10, 380, 44);
    panel->OutPlayer->AddText().fontSize = 30;
    panel->InPlayer = node->AddChild("InPlayer");
    panel->InPlayer->SetRect(20, 56, 380, 44);
    panel->InPlayer->AddText().fontSize = 30;
    return panel;
}

} // namespace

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
    // The tolerance absorbs rounding in the summed frame times, so a total a hair under 3 still
    // closes the banner on that frame.
    if (activeTime + 1e-6 >= ShowTime) SetVisible(false);
}

void SubstitutionPanel::Substitute(Simulation::Player* outPlayer, const std::string& inPlayer) {
    if (active) return;
    // The name is read before ChangePlayerInfo receives the same player, so the banner keeps the
    // outgoing one.
    if (OutPlayer) OutPlayer->AddText().SetText(outPlayer->GetName());
    if (InPlayer) InPlayer->AddText().SetText(inPlayer);
    SetVisible(true);
    Simulation::SubstitutionController::ChangePlayerInfo(outPlayer, inPlayer);
}

void SubstitutionPanel::SetVisible(bool visible) {
    active = visible;
    if (!visible) activeTime = 0;
    // Hiding changes only the opacity; nothing here deactivates the node.
    if (Engine::Node* node = GetNode()) node->opacity = visible ? 1.0f : 0.0f;
}

SubstitutionPanels BuildSubstitutionPanels(Engine::Node* root, Simulation::SubstitutionController& substitutions) {
    SubstitutionPanels panels;
    panels.Home = MakePanel(root, "HomeSubstitution");
    panels.Away = MakePanel(root, "AwaySubstitution");
    substitutions.HomeTeamPanel = panels.Home;
    substitutions.AwayTeamPanel = panels.Away;
    return panels;
}

} // namespace Core::UI
