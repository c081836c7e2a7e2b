#include "core/scenes/ScreenScene.h"

#include "core/navigation/SceneLoader.h"
#include "core/ui/BackKey.h"
#include "core/ui/Style.h"
#include "engine/Node.h"

namespace Core {

SceneServices BeginScreenScene(Engine::Scene& scene, const std::string& background, float dim) {
    UI::Style::Backdrop(scene.Root(), "Background", background, dim);
    return AddSceneServices(scene);
}

void FinishScreenScene(const SceneServices& services) {
    if (!services.Loader || !services.Loader->Loading) return;
    Engine::Node* loading = services.Loader->Loading;
    loading->SetSiblingIndex(loading->GetParent()->GetChildren().size() - 1);
}

Engine::Node* AddBackButton(Engine::Node* parent) {
    Engine::Node* button =
        UI::Style::IconButton(parent, "BackButton", "Sprites/UI/Glyphs/Back", {48, 40, 112, 112}).Root;
    // At the screen's corner when it stands on the whole screen (not inside a panel).
    if (parent->GetWorldRect() == Engine::DesignFrame()) UI::Style::KeepToSide(button);
    UI::OnBackFallback(button, button);
    return button;
}

} // namespace Core
