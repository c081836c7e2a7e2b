/*
 * Shows whistle icons at the court cells of foul situations and takes them away again. Spawn
 * reuses the scene's whistle node or creates a new one, then fits it with a tap button and a
 * countdown ring; its result belongs back in Remove, which treats the two kinds differently.
 */
#include "core/ui/match/FoulWhistleIcons.h"

#include "core/simulation/court/CourtCell.h"
#include "core/ui/match/CountdownRing.h"
#include "core/ui/match/FoulEventButton.h"
#include "engine/Node.h"

namespace Core::UI {

void FoulWhistleIcons::OnSceneStart() {
    if (Whistle) Whistle->SetActive(false);
}

namespace {
// The ring lies just outside the icon.
constexpr float RingRadius = FoulWhistleIcons::IconSize * 0.56f;
constexpr float RingDot = 12;
} // namespace

Engine::Node* FoulWhistleIcons::Spawn(Simulation::CourtCell* cell, Simulation::FoulKind foulKind,
                                      Simulation::FoulAreaZone foulAreaZone, float seconds) {
    if (!cell || !cell->View || !cell->View->GetParent()) return nullptr;
    Engine::Node* icon = Whistle;
    if (!icon) {
        icon = cell->View->GetParent()->AddChild("FoulWhistle");
        icon->size = {IconSize, IconSize};
    }
    // A reused node may still carry the button of its last use, so it is looked up before one is
    // added; otherwise they would pile up.
    auto* button = icon->GetComponent<FoulEventButton>();
    if (!button) button = icon->AddComponent<FoulEventButton>();
    button->SetFoulKind(foulKind, foulAreaZone);
    Engine::Node* countdown = icon->FindChild("Countdown");
    CountdownRing* ring =
        countdown ? countdown->GetComponent<CountdownRing>() : AddCountdownRing(icon, RingRadius, RingDot);
    ring->Start(seconds);
    icon->SetActive(true);
    icon->SetWorldPosition(cell->View->GetWorldPosition());
    return icon;
}

void FoulWhistleIcons::Remove(Engine::Node* icon) {
    if (!icon) return;
    // The scene's node is only hidden, because the next Spawn needs it; destroying it would leave
    // Whistle dangling.
    if (icon == Whistle)
        icon->SetActive(false);
    else
        icon->Destroy();
}

} // namespace Core::UI
