#pragma once

#include "core/simulation/fouls/FoulWhistleTemplate.h"
#include "engine/Component.h"

namespace Core::UI {

// Makes the whistle icons of the court: the scene's own whistle node is reused when it has one, otherwise each
// situation gets a fresh icon under the parent of its cell's view. Each counts its wait down on a ring.
class FoulWhistleIcons : public Engine::Component, public Simulation::FoulWhistleTemplate {
public:
    // The icon on the court, in canvas units: at 1920 x 1080 on a phone, above the size a finger can be sure to hit.
    static constexpr float IconSize = 128;
    // The scene's whistle node (optional); hidden until a situation shows it.
    Engine::Node* Whistle = nullptr;

    void OnSceneStart() override;

    Engine::Node* Spawn(Simulation::CourtCell* cell, Simulation::FoulKind foulKind,
                        Simulation::FoulAreaZone foulAreaZone, float seconds) override;
    void Remove(Engine::Node* icon) override;
};

} // namespace Core::UI
