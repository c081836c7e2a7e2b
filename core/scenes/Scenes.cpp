#include "core/scenes/Scenes.h"

#include "engine/Runtime.h"

namespace Core {

namespace {

// Until a screen exists its scene says so and offers the way back to the main menu.
void Placeholder(Engine::Scene& scene) {
    Engine::Node* root = scene.Root();
    Engine::Node* background = root->AddChild("Background");
    background->Stretch();
    background->AddImage().color = Engine::Color::Rgb(0x14213D);
    Engine::Node* title = root->AddChild("Title");
    title->Anchor({0.5f, 0.4f}, {0, 0}, {1400, 160});
    auto& text = title->AddText();
    text.SetText(scene.GetName());
    text.fontSize = 96;
    text.align = Engine::TextAlign::Center;
    Engine::Node* back = root->AddChild("BackButton");
    back->Anchor({0.5f, 0.65f}, {0, 0}, {480, 120});
    back->AddImage().color = Engine::Color::Rgb(0xFCA311);
    back->GetImage()->cornerRadius = 24;
    back->AddButton().AddListener([] { Engine::Runtime::Get().LoadScene("MainMenu"); });
    Engine::Node* label = back->AddChild("Label");
    label->Stretch();
    auto& backText = label->AddText();
    backText.SetText("Main menu");
    backText.align = Engine::TextAlign::Center;
    backText.color = Engine::Color::Rgb(0x14213D);
    backText.fontSize = 44;
}

} // namespace

void RegisterScenes() {
    for (const char* name : {"MainMenu", "PlayerCreation", "Game", "MatchDay", "Interview", "Settings", "Credits"})
        if (!Engine::Runtime::HasScene(name)) Engine::Runtime::RegisterScene(name, Placeholder);
}

} // namespace Core
