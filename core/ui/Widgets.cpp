#include "core/ui/Widgets.h"

#include "core/audio/ButtonClickBase.h"
#include "core/ui/Palette.h"
#include "core/ui/TextComponent.h"
#include "engine/Node.h"

namespace Core::UI::Widgets {

namespace {

void Fill(Engine::Image& image, Engine::Color color, const std::string& sprite) {
    image.sprite =
        sprite.empty() || !Engine::Resources::HasSprite(sprite) ? nullptr : Engine::Resources::LoadSprite(sprite);
    image.color = image.sprite ? Palette::Untinted : color;
    image.preserveAspect = false;
}

} // namespace

Engine::Node* Backdrop(Engine::Node* parent, const std::string& name, Engine::Color color, const std::string& sprite) {
    Engine::Node* node = parent->AddChild(name);
    node->Stretch();
    Fill(node->AddImage(), color, sprite);
    return node;
}

Engine::Node* Label(Engine::Node* parent, const std::string& name, const std::string& text, float fontSize,
                    Engine::Rect rect) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& label = node->AddText();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = Palette::Text;
    label.minFontScale = 0.6f;
    return node;
}

Engine::Node* LocalizedLabel(Engine::Node* parent, const std::string& name, const std::string& key, float fontSize,
                             Engine::Rect rect, bool dynamic) {
    Engine::Node* node = Label(parent, name, "", fontSize, rect);
    if (dynamic)
        node->AddComponent<DynamicTextComponent>(key);
    else
        node->AddComponent<TextComponent>(key);
    return node;
}

Engine::Node* Button(Engine::Node* parent, const std::string& name, const std::string& captionKey, Engine::Rect rect,
                     const std::string& sprite) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = node->AddImage();
    Fill(image, Palette::Orange, sprite);
    image.cornerRadius = 28;
    node->AddButton();
    node->AddComponent<Audio::ButtonClick>();
    Engine::Node* label = LocalizedLabel(node, "Label", captionKey, 42, {0, 0, rect.w, rect.h});
    label->Stretch(12);
    auto* text = label->GetText();
    text->align = Engine::TextAlign::Center;
    text->bold = true;
    text->color = Palette::Navy;
    return node;
}

} // namespace Core::UI::Widgets
