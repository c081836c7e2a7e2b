#include "core/ui/Style.h"

#include "core/audio/ButtonClickBase.h"
#include "core/ui/Palette.h"
#include "core/ui/TextComponent.h"
#include "engine/Node.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Core::UI::Style {

namespace {

const char* ButtonColorName(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Primary:
        return "Orange";
    case ButtonKind::Secondary:
        return "Navy";
    case ButtonKind::Good:
        return "Green";
    case ButtonKind::Bad:
        return "Red";
    }
    throw std::out_of_range("kind");
}

Engine::Color ButtonFallbackColor(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Primary:
        return Palette::Orange;
    case ButtonKind::Secondary:
        return Palette::NavyLighter;
    case ButtonKind::Good:
        return Palette::Good;
    case ButtonKind::Bad:
        return Palette::Bad;
    }
    throw std::out_of_range("kind");
}

// The button's face: its sprite when the art has it, else a rounded rectangle in the same colour.
void ButtonFace(Engine::Node* node, const std::string& sprite, ButtonKind kind, float radius,
                ClickSound sound = ClickSound::Click) {
    auto& image = node->AddImage();
    if (Engine::Resources::HasSprite(sprite)) {
        image.sprite = Engine::Resources::LoadSprite(sprite);
        image.preserveAspect = false;
    } else {
        image.color = ButtonFallbackColor(kind);
        image.cornerRadius = radius;
    }
    node->AddButton();
    AddClickSound(node, sound);
}

} // namespace

void AddClickSound(Engine::Node* button, ClickSound sound) {
    switch (sound) {
    case ClickSound::Click:
        button->AddComponent<Audio::ButtonClick>();
        return;
    case ClickSound::Save:
        button->AddComponent<Audio::SaveGameButton>();
        return;
    case ClickSound::Whistle:
        button->AddComponent<Audio::WhistleButton>();
        return;
    }
    throw std::out_of_range("sound");
}

Engine::Node* Picture(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Rect rect,
                      bool preserveAspect) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = node->AddImage();
    image.sprite = sprite.empty() ? nullptr : Engine::Resources::LoadSprite(sprite);
    image.preserveAspect = preserveAspect;
    // Without its picture the node stays invisible rather than a white block.
    if (!image.sprite) image.color = Palette::Transparent;
    return node;
}

Engine::Node* Backdrop(Engine::Node* parent, const std::string& name, const std::string& sprite, float dim,
                       Engine::Color fallback) {
    Engine::Node* node = parent->AddChild(name);
    node->Stretch();
    auto& image = node->AddImage();
    image.sprite =
        !sprite.empty() && Engine::Resources::HasSprite(sprite) ? Engine::Resources::LoadSprite(sprite) : nullptr;
    image.preserveAspect = false;
    if (!image.sprite) image.color = fallback;
    if (dim > 0) {
        Engine::Node* veil = node->AddChild("Veil");
        veil->Stretch();
        veil->AddImage().color = Palette::NavyDark.WithAlpha(dim);
    }
    return node;
}

Engine::Node* Box(Engine::Node* parent, const std::string& name, Engine::Rect rect, Engine::Color color, float radius) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = node->AddImage();
    image.color = color;
    image.cornerRadius = radius;
    return node;
}

Engine::Node* Card(Engine::Node* parent, const std::string& name, Engine::Rect rect, Engine::Color color) {
    Engine::Node* node = Box(parent, name, rect, color, 24);
    auto* image = node->GetImage();
    image->outline = Palette::NavyLighter;
    image->outlineWidth = 2;
    return node;
}

Engine::Node* Label(Engine::Node* parent, const std::string& name, const std::string& text, Engine::Rect rect,
                    float size, Engine::Color color, Engine::TextAlign align, float fit) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    Engine::Text& label = node->AddText();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.minFontScale = fit;
    return node;
}

Engine::Node* KeyLabel(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                       float size, Engine::Color color, Engine::TextAlign align, float fit) {
    Engine::Node* node = Label(parent, name, "", rect, size, color, align, fit);
    node->AddComponent<DynamicTextComponent>(key);
    return node;
}

Engine::Node* Title(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                    float size, Engine::TextAlign align) {
    Engine::Node* node = KeyLabel(parent, name, key, rect, size, Palette::White, align);
    node->GetText()->bold = true;
    return node;
}

Engine::Node* TextButton(Engine::Node* parent, const std::string& name, const std::string& captionKey,
                         Engine::Rect rect, ButtonKind kind) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    ButtonFace(node, std::string("Sprites/UI/Buttons/") + ButtonColorName(kind), kind, 28);
    Engine::Color captionColor = kind == ButtonKind::Primary ? Palette::Navy : Palette::White;
    // The caption sits a little above the centre: the art's lower edge is its shadow.
    Engine::Node* label = captionKey.empty() ? Label(node, "Label", "", {0, 0, rect.w, rect.h}, ButtonSize,
                                                     captionColor, Engine::TextAlign::Center)
                                             : KeyLabel(node, "Label", captionKey, {0, 0, rect.w, rect.h}, ButtonSize,
                                                        captionColor, Engine::TextAlign::Center);
    label->anchorMin = {0, 0};
    label->anchorMax = {1, 1};
    label->pivot = {0.5f, 0.5f};
    label->position = {0, -4};
    label->size = {-48, -16};
    label->GetText()->bold = true;
    label->GetText()->wrap = false;
    label->GetText()->minFontScale = 0.6f;
    return node;
}

Engine::Node* IconButton(Engine::Node* parent, const std::string& name, const std::string& iconSprite,
                         Engine::Rect rect, ButtonKind kind, bool round, ClickSound sound) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    std::string face = std::string("Sprites/UI/Buttons/") + (round ? "Round/" : "Square/") + ButtonColorName(kind);
    ButtonFace(node, face, kind, round ? rect.w / 2 : 24, sound);
    Engine::Node* icon = Picture(node, "Icon", iconSprite, {0, 0, rect.w, rect.h});
    icon->anchorMin = {0, 0};
    icon->anchorMax = {1, 1};
    icon->pivot = {0.5f, 0.5f};
    icon->position = {0, -3};
    icon->size = {-rect.w * 0.5f, -rect.h * 0.5f};
    return node;
}

Engine::Node* Badge(Engine::Node* parent, float size) {
    Engine::Node* node = parent->AddChild("Notification");
    node->anchorMin = node->anchorMax = {1, 0};
    node->position = {-size * 0.35f, size * 0.35f};
    node->size = {size, size};
    auto& image = node->AddImage();
    image.sprite = Engine::Resources::LoadSprite("Sprites/UI/Glyphs/Notification");
    if (!image.sprite) {
        image.color = Palette::Bad;
        image.cornerRadius = size / 2;
    }
    node->SetActive(false);
    return node;
}

ScrollParts ScrollList(Engine::Node* parent, const std::string& name, Engine::Rect rect, float spacing,
                       Engine::Vec2 gridCell) {
    ScrollParts parts;
    parts.View = parent->AddChild(name);
    parts.View->SetRect(rect.x, rect.y, rect.w, rect.h);
    parts.View->clipChildren = true;
    auto& view = parts.View->AddScrollView();
    parts.Content = parts.View->AddChild("Content");
    // The view spans the content across its width; the layout sets the height.
    parts.Content->anchorMin = {0, 0};
    parts.Content->anchorMax = {1, 0};
    parts.Content->pivot = {0, 0};
    parts.Content->size = {0, 0};
    view.content = parts.Content;
    auto& layout = parts.Content->AddLayoutGroup();
    layout.spacing = spacing;
    layout.fitContent = true;
    if (gridCell.x > 0) {
        layout.kind = Engine::LayoutGroup::Kind::Grid;
        layout.cellSize = gridCell;
    }
    return parts;
}

Engine::Node* ModalLayer(Engine::Node* parent, const std::string& name) {
    Engine::Node* node = parent->AddChild(name);
    node->Stretch();
    node->modal = true;
    auto& image = node->AddImage();
    image.sprite = Engine::Resources::LoadSprite("Sprites/UI/Panels/Scrim");
    image.preserveAspect = false;
    if (!image.sprite) image.color = Palette::NavyDark.WithAlpha(0.66f);
    node->SetActive(false);
    return node;
}

OverlayParts Overlay(Engine::Node* parent, const std::string& name, const std::string& titleKey, Engine::Vec2 size) {
    OverlayParts parts;
    parts.Root = ModalLayer(parent, name);
    parts.Panel = Picture(parts.Root, "Panel", "Sprites/UI/Panels/Panel", {0, 0, size.x, size.y}, false);
    parts.Panel->Anchor({0.5f, 0.5f}, {0, 0}, size);
    if (!parts.Panel->GetImage()->sprite) {
        parts.Panel->GetImage()->color = Palette::Navy;
        parts.Panel->GetImage()->cornerRadius = 36;
    }
    // Without a key the title is left to the panel's code.
    parts.Title = titleKey.empty() ? Label(parts.Panel, "Title", "", {64, 36, size.x - 320, 100}, 56, Palette::White)
                                   : Title(parts.Panel, "Title", titleKey, {64, 36, size.x - 320, 100}, 56);
    parts.Title->GetText()->bold = true;
    parts.Close = IconButton(parts.Panel, "Close", "Sprites/UI/Glyphs/Close", {size.x - 152, 32, 108, 108});
    parts.Body = parts.Panel->AddChild("Body");
    parts.Body->SetRect(64, 160, size.x - 128, size.y - 200);
    return parts;
}

DialogParts Dialog(Engine::Node* parent, const std::string& name, const std::string& titleKey, const std::string& okKey,
                   const std::string& cancelKey, Engine::Vec2 size, ButtonKind okKind) {
    DialogParts parts;
    parts.Root = ModalLayer(parent, name);
    parts.Panel = Picture(parts.Root, "Panel", "Sprites/UI/Panels/Dialog", {0, 0, size.x, size.y}, false);
    parts.Panel->Anchor({0.5f, 0.5f}, {0, 0}, size);
    if (!parts.Panel->GetImage()->sprite) {
        parts.Panel->GetImage()->color = Palette::Navy;
        parts.Panel->GetImage()->cornerRadius = 36;
    }
    parts.Title = titleKey.empty() ? Label(parts.Panel, "Title", "", {64, 48, size.x - 128, 90}, HeadingSize,
                                           Palette::White, Engine::TextAlign::Center)
                                   : Title(parts.Panel, "Title", titleKey, {64, 48, size.x - 128, 90}, HeadingSize,
                                           Engine::TextAlign::Center);
    parts.Title->GetText()->bold = true;
    bool buttons = !okKey.empty() || !cancelKey.empty();
    parts.Body = parts.Panel->AddChild("Body");
    parts.Body->SetRect(64, 150, size.x - 128, size.y - 150 - (buttons ? 190 : 60));
    const float buttonWidth = 420, buttonHeight = 118, y = size.y - 60 - buttonHeight;
    if (!okKey.empty() && !cancelKey.empty()) {
        float gap = 48, x = (size.x - 2 * buttonWidth - gap) / 2;
        parts.Cancel =
            TextButton(parts.Panel, "Cancel", cancelKey, {x, y, buttonWidth, buttonHeight}, ButtonKind::Secondary);
        parts.Ok = TextButton(parts.Panel, "Ok", okKey, {x + buttonWidth + gap, y, buttonWidth, buttonHeight}, okKind);
    } else if (!okKey.empty()) {
        parts.Ok =
            TextButton(parts.Panel, "Ok", okKey, {(size.x - buttonWidth) / 2, y, buttonWidth, buttonHeight}, okKind);
    } else if (!cancelKey.empty()) {
        parts.Cancel = TextButton(parts.Panel, "Cancel", cancelKey,
                                  {(size.x - buttonWidth) / 2, y, buttonWidth, buttonHeight}, ButtonKind::Secondary);
    }
    return parts;
}

} // namespace Core::UI::Style
