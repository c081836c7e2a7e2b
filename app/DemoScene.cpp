/*
 * Builds a test scene out of plain nodes and registers it under the name "EngineDemo". Registering
 * only hands over the build function; the nodes come into being when the runtime loads the scene.
 * The build function lays out texts, a panel and a ball, then adds a controller component that
 * finds some of these nodes again by their path. Node names are therefore part of the contract
 * between the two: renaming one in the build function breaks the lookup in the controller.
 */
#include "app/DemoScene.h"

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

#include <string>

namespace App {

namespace {

using Engine::Color;
using Engine::Node;

Node* Label(Node* parent, const std::string& name, const std::string& text, float size, Engine::Rect rect) {
    Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& t = node->AddText();
    t.SetText(text);
    t.fontSize = size;
    return node;
}

// The caption is a child stretched over the button's node, so it follows the button's size. The
// outer node is returned, which lets the caller reach the button component and change its state.
Node* Button(Node* parent, const std::string& name, const std::string& caption, Engine::Rect rect, Color color) {
    Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = node->AddImage();
    image.color = color;
    image.cornerRadius = 28;
    node->AddButton();
    Node* label = node->AddChild("Label");
    label->Stretch();
    auto& t = label->AddText();
    t.SetText(caption);
    t.align = Engine::TextAlign::Center;
    t.fontSize = 44;
    t.bold = true;
    t.color = Color::Rgb(0x14213D);
    return node;
}

// Counts taps and spins the ball, so the demo shows both input and per-frame hooks.
class DemoController : public Engine::Component {
public:
    // The lookups are used without a null check, so the panel, its counter and button, and the
    // ball must exist before this runs. The listener captures this component and must not be
    // called after it is gone.
    void OnCreate() override {
        Node* root = GetScene()->Root();
        counter = root->Find("Panel/Counter")->GetText();
        ball = root->Find("Ball");
        root->Find("Panel/TapButton")->GetButton()->AddListener([this] {
            ++taps;
            counter->SetText("Taps: " + std::to_string(taps) + " · Нажатий: " + std::to_string(taps));
        });
    }
    // The step is per frame, not per second: 60 frames turn the ball by 120, whatever time they
    // took.
    void OnFrame() override { ball->rotation += 2; }

private:
    // Both pointers are borrowed from the scene and stay null until OnCreate has run.
    Engine::Text* counter = nullptr;
    Node* ball = nullptr;
    int taps = 0;
};

void Build(Engine::Scene& scene) {
    Node* root = scene.Root();
    Node* background = root->AddChild("Background");
    background->Stretch();
    background->AddImage().color = Color::Rgb(0x14213D);

    Label(root, "Title", "<b>Courtcall</b> engine check", 84, {120, 60, 1680, 120});
    Label(root, "English", "The referee taps the whistle, reads the situation and decides.", 44, {120, 190, 1680, 70});
    Label(root, "Russian", "Судья нажимает на свисток, оценивает ситуацию и принимает решение.", 44,
          {120, 260, 1680, 70});
    // The text ends inside an unfinished color tag, so the scene also shows what the markup parser
    // does with malformed input.
    Node* rich = Label(root, "Rich",
                       "Rich text: <color=#90EE90>correct</color>, <color=yellow>slightly wrong</color>, "
                       "<color=#DC143C>wrong</color>; <i>italic</i>, <size=56>big</size>, "
                       "<link=https://example.org/courtcall><color=#FCA311>a link</color></link>. Broken: <color=#12",
                       40, {120, 340, 1680, 140});
    rich->GetText()->onLink = [](const std::string& id) { Engine::Device::OpenAddress(id); };

    Node* panel = root->AddChild("Panel");
    panel->SetRect(120, 520, 900, 460);
    auto& panelImage = panel->AddImage();
    panelImage.color = Color::Rgb(0x1F2E4D);
    panelImage.cornerRadius = 32;
    Label(panel, "Counter", "Taps: 0 · Нажатий: 0", 48, {40, 30, 820, 80});
    Button(panel, "TapButton", "Tap me · Нажми", {40, 140, 520, 120}, Color::Rgb(0xFCA311));
    Button(panel, "Disabled", "Disabled", {40, 290, 520, 120}, Color::Rgb(0x90EE90))->GetButton()->interactable = false;
    Node* input = panel->AddChild("Name");
    input->SetRect(600, 140, 260, 120);
    auto& field = input->AddInputField();
    field.placeholder = "Name";
    field.characterLimit = 24;

    Node* ball = root->AddChild("Ball");
    ball->Anchor({0.75f, 0.72f}, {0, 0}, {220, 220});
    auto& ballImage = ball->AddImage();
    ballImage.sprite = Engine::Resources::LoadSprite("Sprites/Basketball/Balls/1");
    ballImage.color = Color::Rgb(0xFFFFFF);
    if (!ballImage.sprite) {
        ballImage.color = Color::Rgb(0xE07A1F);
        // Half of the ball's side of 220, which rounds the plain square into a disc when the
        // sprite did not load.
        ballImage.cornerRadius = 110;
    }

    // Added last, so the nodes that its component looks up are already in the tree.
    Node* controller = root->AddChild("Controller");
    controller->AddComponent<DemoController>();
}

} // namespace

void RegisterDemoScene(Engine::Runtime& runtime) {
    runtime.RegisterScene("EngineDemo", Build);
}

} // namespace App
