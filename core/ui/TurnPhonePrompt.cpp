#include "core/ui/TurnPhonePrompt.h"

#include "core/ui/BackKey.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Core::UI {

void TurnPhonePrompt::OnCreate() {
    if (!ClaimSingleton<TurnPhonePrompt>()) {
        GetNode()->Destroy();
        return;
    }
    Engine::Node* root = GetNode();
    root->Stretch();
    Layer = Style::ModalLayer(root, "Prompt", "", Palette::NavyDark);
    // Centred: a portrait canvas is 1080 wide, narrower than the design frame.
    Engine::Node* phone = Style::Picture(Layer, "Phone", "Sprites/UI/Glyphs/TurnPhone", {0, 0, 640, 400});
    phone->Anchor({0.5f, 0.5f}, {0, -180}, {640, 400});
    Engine::Node* text =
        Style::KeyLabel(Layer, "Text", "TURN_PHONE_TEXT", {0, 0, 900, 260}, Style::TitleSize, Palette::White,
                        Engine::TextAlign::Center, Style::NormalFit, Style::Weight::Bold);
    text->Anchor({0.5f, 0.5f}, {0, 170}, {900, 260});
    text->GetText()->valign = Engine::TextVAlign::Top;
    // Nothing behind the prompt answers the back key either.
    KeepBack(Layer);
}

void TurnPhonePrompt::OnFrame() {
    const bool portrait = Engine::IsPortrait();
    if (portrait == Layer->IsActiveSelf()) return;
    Layer->SetActive(portrait);
    if (!portrait) return;
    // Above whatever came to the persistent layer since (the loading indicator, the developer tools).
    Engine::Node* top = GetNode();
    top->SetSiblingIndex(top->GetParent()->GetChildren().size() - 1);
    Engine::Runtime::Get().NotifySuspend();
}

} // namespace Core::UI
