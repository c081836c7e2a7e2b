/*
 * Registers a scene with one centred text and an OK button that ends the program with a chosen
 * exit code. The content is built only when the scene is loaded, from values kept inside the
 * registered function.
 */
#include "app/MessageScene.h"

#include "engine/Node.h"
#include "engine/Runtime.h"

namespace App {

void RegisterMessageScene(Engine::Runtime& runtime, const std::string& text, int exitCode) {
    // The text and the code are captured by copy, because the build may run after the caller's
    // arguments are gone.
    runtime.RegisterScene("Message", [text, exitCode](Engine::Scene& scene) {
        Engine::Node* root = scene.Root();
        Engine::Node* background = root->AddChild("Background");
        background->Stretch();
        background->AddImage().color = Engine::Color::Rgb(0x14213D);

        Engine::Node* label = root->AddChild("Text");
        label->SetRect(160, 380, 1600, 160);
        auto& t = label->AddText();
        // Escaped so that a tag-like piece of the message shows as written.
        t.SetText(Engine::EscapeMarkup(text));
        t.fontSize = 56;
        t.align = Engine::TextAlign::Center;

        Engine::Node* button = root->AddChild("QuitButton");
        button->SetRect(760, 640, 400, 120);
        auto& image = button->AddImage();
        image.color = Engine::Color::Rgb(0xFCA311);
        image.cornerRadius = 28;
        button->AddButton().AddListener([exitCode] { Engine::Runtime::Get().Quit(exitCode); });
        Engine::Node* caption = button->AddChild("Label");
        caption->Stretch();
        auto& c = caption->AddText();
        c.SetText("OK");
        c.align = Engine::TextAlign::Center;
        c.fontSize = 48;
        c.bold = true;
        c.color = Engine::Color::Rgb(0x14213D);
    });
}

} // namespace App
