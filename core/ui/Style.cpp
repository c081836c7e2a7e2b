/*
 * Builds the shared interface elements as node trees, from single pictures and labels up to whole
 * overlays and dialogs. The larger builders are made of the smaller ones: Dialog uses ModalLayer,
 * Panel, Title and TextButton, which in turn use Backdrop, KeyLabel and AddFace. New nodes are
 * attached to the given parent, and the returned pointers only refer to them. Where art may be
 * absent, a builder checks for the sprite and draws a coloured shape instead. Modal layers and
 * badges start hidden, so the caller decides when they appear.
 */
#include "core/ui/Style.h"

#include "core/audio/ButtonClickBase.h"
#include "core/ui/BackKey.h"
#include "core/ui/Palette.h"
#include "core/ui/TextComponent.h"
#include "engine/LayoutGroup.h"
#include "engine/Node.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Core::UI::Style {

namespace {

// The result is the last part of a sprite path, so these words have to match the art's file names
// and not the palette's.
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
    case ButtonKind::Neutral:
        return "Grey";
    case ButtonKind::Light:
        return "White";
    case ButtonKind::Alternative:
        return "Blue";
    }
    // Reached only by a value outside the listed kinds, such as one cast from an integer.
    throw std::out_of_range("kind");
}

// Has to cover the same kinds as ButtonColorName: a kind missing here would throw only when its
// sprite is absent.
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
    case ButtonKind::Neutral:
        return Palette::Grey;
    case ButtonKind::Light:
        return Palette::White;
    case ButtonKind::Alternative:
        return Palette::Blue;
    }
    throw std::out_of_range("kind");
}

// Dark captions on the light faces, light ones on the others.
Engine::Color CaptionColor(ButtonKind kind, bool compact) {
    // Tested before the compact flag, so a Primary or Light button keeps its navy caption in
    // either size.
    if (kind == ButtonKind::Primary || kind == ButtonKind::Light) return Palette::Navy;
    return compact ? Palette::Text : Palette::White;
}

// The wide and small faces differ only by folder: Primary gives "Sprites/UI/Buttons/Orange" or
// "Sprites/UI/Buttons/Small/Orange".
std::string TextButtonSprite(ButtonKind kind, ButtonFace face) {
    switch (face) {
    case ButtonFace::Wide:
        return std::string("Sprites/UI/Buttons/") + ButtonColorName(kind);
    case ButtonFace::Small:
        return std::string("Sprites/UI/Buttons/Small/") + ButtonColorName(kind);
    case ButtonFace::Plain:
        return "";
    }
    throw std::out_of_range("face");
}

// The button's face: its sprite when the art has it, else a rounded rectangle in the same colour.
void AddFace(Engine::Node* node, const std::string& sprite, ButtonKind kind, float radius,
             ClickSound sound = ClickSound::Click) {
    auto& image = node->AddImage();
    // The colour and the corner radius are set only without a sprite, so the art is never tinted
    // by the kind's colour.
    if (!sprite.empty() && Engine::Resources::HasSprite(sprite)) {
        image.sprite = Engine::Resources::LoadSprite(sprite);
        // The face is stretched to the button's rectangle, whatever the proportions of the art.
        image.preserveAspect = false;
    } else {
        image.color = ButtonFallbackColor(kind);
        image.cornerRadius = radius;
    }
    node->AddButton();
    AddClickSound(node, sound);
}

} // namespace

// The sound is a component on the button's own node; callers here add the button first, then the
// sound.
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
    // The sprite is tested again after loading, so an empty path and a failed load both end in the
    // transparent image.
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
    // A screen wider than the design shows more of the backdrop, never bars; a modal's dimmer leaves no strip
    // where a tap slips past it.
    node->fillCanvas = true;
    auto& image = node->AddImage();
    image.sprite =
        !sprite.empty() && Engine::Resources::HasSprite(sprite) ? Engine::Resources::LoadSprite(sprite) : nullptr;
    // The backdrop fills its area and the cover flag governs the fit, unlike Picture, where the
    // caller chooses whether proportions are kept.
    image.preserveAspect = false;
    image.cover = true;
    if (!image.sprite) image.color = fallback;
    // The veil is a child of the backdrop, so it hides and shows with it; a dim of zero adds no
    // node.
    if (dim > 0) {
        Engine::Node* veil = node->AddChild("Veil");
        veil->Stretch();
        veil->fillCanvas = true;
        veil->AddImage().color = Palette::NavyDark.WithAlpha(dim);
    }
    return node;
}

// Unlike Picture, a missing sprite leaves a visible shape here, as the contents need a background
// to be read on.
Engine::Node* Panel(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Rect rect,
                    Engine::Color fallback, float radius) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = node->AddImage();
    if (!sprite.empty() && Engine::Resources::HasSprite(sprite)) {
        image.sprite = Engine::Resources::LoadSprite(sprite);
    } else {
        image.color = fallback;
        image.cornerRadius = radius;
    }
    image.preserveAspect = false;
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
    // The outline is added to the image Box has just made, so a card is always a drawn shape and
    // needs no art.
    Engine::Node* node = Box(parent, name, rect, color, 24);
    auto* image = node->GetImage();
    image->outline = Palette::NavyLighter;
    image->outlineWidth = 2;
    return node;
}

Engine::Node* Label(Engine::Node* parent, const std::string& name, const std::string& text, Engine::Rect rect,
                    float size, Engine::Color color, Engine::TextAlign align, float fit, Weight weight) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    Engine::Text& label = node->AddText();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    // The smallest share of the font size that the text may shrink to when it does not fit its
    // rectangle.
    label.minFontScale = fit;
    label.bold = weight == Weight::Bold;
    return node;
}

Engine::Node* KeyLabel(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                       float size, Engine::Color color, Engine::TextAlign align, float fit, Weight weight) {
    // The label starts empty and the component supplies the text for the key, so all of the
    // styling can go through Label.
    Engine::Node* node = Label(parent, name, "", rect, size, color, align, fit, weight);
    node->AddComponent<DynamicTextComponent>(key);
    return node;
}

Engine::Node* Title(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                    float size, Engine::TextAlign align) {
    return KeyLabel(parent, name, key, rect, size, Palette::White, align, NormalFit, Weight::Bold);
}

// The caption node is named "Label" with or without a key, so code that looks it up by name finds
// it in both cases.
ButtonParts TextButton(Engine::Node* parent, const std::string& name, const std::string& captionKey, Engine::Rect rect,
                       ButtonKind kind, const ButtonLook& look) {
    ButtonParts parts;
    parts.Root = parent->AddChild(name);
    parts.Root->SetRect(rect.x, rect.y, rect.w, rect.h);
    AddFace(parts.Root, TextButtonSprite(kind, look.Face), kind, 28);
    Engine::Rect whole{0, 0, rect.w, rect.h};
    Engine::Color color = CaptionColor(kind, look.Compact);
    // Without a key the caption gets no text component, which leaves the text for the caller to
    // set.
    parts.Caption = captionKey.empty() ? Label(parts.Root, "Label", "", whole, look.CaptionSize, color,
                                               Engine::TextAlign::Center, CompactFit, Weight::Bold)
                                       : KeyLabel(parts.Root, "Label", captionKey, whole, look.CaptionSize, color,
                                                  Engine::TextAlign::Center, CompactFit, Weight::Bold);
    parts.Caption->GetText()->wrap = look.Wrap;
    if (look.Compact) {
        // A compact caption keeps an even margin of 12 and is not raised.
        parts.Caption->Stretch(12);
    } else {
        // A little above the centre: the art's lower edge is its shadow.
        parts.Caption->Stretch();
        // Has to follow Stretch, which ties the caption to the whole button. The negative size is
        // then a reduction: on a button of 420 by 118 the caption gets 372 by 102.
        parts.Caption->position = {0, -4};
        parts.Caption->size = {-48, -16};
    }
    return parts;
}

ButtonParts IconButton(Engine::Node* parent, const std::string& name, const std::string& iconSprite, Engine::Rect rect,
                       ButtonKind kind, bool round, ClickSound sound) {
    ButtonParts parts;
    parts.Root = parent->AddChild(name);
    parts.Root->SetRect(rect.x, rect.y, rect.w, rect.h);
    std::string face = std::string("Sprites/UI/Buttons/") + (round ? "Round/" : "Square/") + ButtonColorName(kind);
    // Half the width as the radius turns a square button into a circle when the round art is
    // missing.
    AddFace(parts.Root, face, kind, round ? rect.w / 2 : 24, sound);
    parts.Icon = Picture(parts.Root, "Icon", iconSprite, {0, 0, rect.w, rect.h});
    // Replaces the rectangle passed to Picture: the icon now follows the button's size, reduced by
    // half each way and raised by 3. A button of 104 gets an icon of 52.
    parts.Icon->Stretch();
    parts.Icon->position = {0, -3};
    parts.Icon->size = {-rect.w * 0.5f, -rect.h * 0.5f};
    return parts;
}

ButtonParts TileButton(Engine::Node* parent, const std::string& name, const std::string& iconSprite,
                       const std::string& captionKey, Engine::Rect rect) {
    ButtonParts parts;
    // A tile has no kind, so its face comes from Panel, and the button and its sound are added
    // here instead of by AddFace.
    parts.Root = Panel(parent, name, "Sprites/UI/Buttons/Tile", rect, Palette::NavyLight, 28);
    parts.Root->AddButton();
    AddClickSound(parts.Root);
    // The icon is centred across the tile and ends at 162; the caption runs from 168 to 226, so a
    // tile needs at least that height.
    parts.Icon = Picture(parts.Root, "Icon", iconSprite, {rect.w / 2 - 66, 30, 132, 132});
    parts.Caption = KeyLabel(parts.Root, "Label", captionKey, {12, 168, rect.w - 24, 58}, BodySize, Palette::White,
                             Engine::TextAlign::Center, NormalFit, Weight::Bold);
    return parts;
}

Engine::Node* Badge(Engine::Node* parent, float size) {
    Engine::Node* node = parent->AddChild("Notification");
    // Both anchors sit in the parent's top right corner, and the offset moves the badge inwards:
    // 14 units left and down for a size of 40. It therefore stays in the corner whatever the
    // parent's width.
    node->anchorMin = node->anchorMax = {1, 0};
    node->position = {-size * 0.35f, size * 0.35f};
    node->size = {size, size};
    auto& image = node->AddImage();
    image.sprite = Engine::Resources::LoadSprite("Sprites/UI/Glyphs/Notification");
    // Half the size as the radius makes the substitute a red disc.
    if (!image.sprite) {
        image.color = Palette::Bad;
        image.cornerRadius = size / 2;
    }
    // Hidden until the caller has something to announce.
    node->SetActive(false);
    return node;
}

ScrollParts ScrollList(Engine::Node* parent, const std::string& name, Engine::Rect rect, float spacing,
                       Engine::Vec2 gridCell) {
    ScrollParts parts;
    parts.View = parent->AddChild(name);
    parts.View->SetRect(rect.x, rect.y, rect.w, rect.h);
    // Without clipping, items scrolled out of the view would still be drawn around it.
    parts.View->clipChildren = true;
    auto& view = parts.View->AddScrollView();
    parts.Content = parts.View->AddChild("Content");
    // The view spans the content across its width; the layout sets the height.
    parts.Content->anchorMin = {0, 0};
    parts.Content->anchorMax = {1, 0};
    parts.Content->pivot = {0, 0};
    parts.Content->size = {0, 0};
    // Items belong under Content and not under the view itself, since this is the node that
    // scrolls.
    view.content = parts.Content;
    auto& layout = parts.Content->AddLayoutGroup();
    layout.spacing = spacing;
    // Lets the content grow with its items; its own height is set to zero above.
    layout.fitContent = true;
    // A cell width above zero chooses the grid; otherwise the layout keeps its default kind and
    // the cell size is not used.
    if (gridCell.x > 0) {
        layout.kind = Engine::LayoutGroup::Kind::Grid;
        layout.cellSize = gridCell;
    }
    return parts;
}

Engine::Node* CentredRow(Engine::Node* parent, const std::string& name, Engine::Rect rect, float spacing) {
    Engine::Node* row = parent->AddChild(name);
    row->SetRect(rect.x, rect.y, rect.w, rect.h);
    Engine::LayoutGroup& layout = row->AddLayoutGroup();
    layout.kind = Engine::LayoutGroup::Kind::Horizontal;
    layout.spacing = spacing;
    layout.center = true;
    return row;
}

// Call this once the node is in its final place: the edges are chosen from where its centre lies
// at that moment. Across, the outer thirds count as sides; down, only the outer fifths. A centre a
// quarter of the way along both axes is thus held to the left edge but to neither the top nor the
// bottom.
Engine::Node* KeepToSide(Engine::Node* node) {
    const Engine::Rect frame = Engine::DesignFrame();
    const Engine::Vec2 centre = node->GetWorldRect().Center();
    auto side = [](float at, float start, float length, float outer) {
        const float t = (at - start) / length;
        // A centre exactly on a boundary counts as the middle, since both comparisons are strict.
        return t < outer ? Engine::Edge::Start : t > 1 - outer ? Engine::Edge::End : Engine::Edge::None;
    };
    return &node->KeepToEdge(side(centre.x, frame.x, frame.w, 1.0f / 3), side(centre.y, frame.y, frame.h, 0.2f));
}

Engine::Node* ModalLayer(Engine::Node* parent, const std::string& name, const std::string& sprite,
                         Engine::Color fallback) {
    // With a dim of zero there is no veil, so without a sprite the fallback colour alone does the
    // dimming.
    Engine::Node* node = Backdrop(parent, name, sprite, 0, fallback);
    node->modal = true;
    node->SetActive(false);
    return node;
}

OverlayParts Overlay(Engine::Node* parent, const std::string& name, const std::string& titleKey, Engine::Vec2 size) {
    OverlayParts parts;
    // Root covers the screen and is the node to show or hide; the panel and its contents follow
    // it.
    parts.Root = ModalLayer(parent, name);
    parts.Panel = Panel(parts.Root, "Panel", "Sprites/UI/Panels/Panel", {0, 0, size.x, size.y});
    parts.Panel->Anchor({0.5f, 0.5f}, {0, 0}, size);
    // Without a key the title is left to the panel's code.
    parts.Title = titleKey.empty() ? Label(parts.Panel, "Title", "", {64, 36, size.x - 320, 100}, 56, Palette::White)
                                   : Title(parts.Panel, "Title", titleKey, {64, 36, size.x - 320, 100}, 56);
    // Needed for the branch without a key, where Label is given no weight.
    parts.Title->GetText()->bold = true;
    // The button starts 104 units right of the title's end, so a long title cannot run under it.
    parts.Close = IconButton(parts.Panel, "Close", "Sprites/UI/Glyphs/Close", {size.x - 152, 32, 108, 108}).Root;
    parts.Body = parts.Panel->AddChild("Body");
    // Leaves margins of 64 at the sides and 40 at the bottom: a panel of 1680 by 980 has a body of
    // 1552 by 780.
    parts.Body->SetRect(64, 160, size.x - 128, size.y - 200);
    // Ties the back key to the close control, but what closing does is up to the caller, who adds
    // the listener.
    OnBack(parts.Root, parts.Close);
    return parts;
}

DialogParts Dialog(Engine::Node* parent, const std::string& name, const std::string& titleKey, const std::string& okKey,
                   const std::string& cancelKey, Engine::Vec2 size, ButtonKind okKind) {
    DialogParts parts;
    parts.Root = ModalLayer(parent, name);
    parts.Panel = Panel(parts.Root, "Panel", "Sprites/UI/Panels/Dialog", {0, 0, size.x, size.y});
    parts.Panel->Anchor({0.5f, 0.5f}, {0, 0}, size);
    parts.Title = titleKey.empty() ? Label(parts.Panel, "Title", "", {64, 48, size.x - 128, 90}, HeadingSize,
                                           Palette::White, Engine::TextAlign::Center)
                                   : Title(parts.Panel, "Title", titleKey, {64, 48, size.x - 128, 90}, HeadingSize,
                                           Engine::TextAlign::Center);
    parts.Title->GetText()->bold = true;
    // Either key is enough to reserve the button row.
    bool buttons = !okKey.empty() || !cancelKey.empty();
    parts.Body = parts.Panel->AddChild("Body");
    // The reserved 190 are the row's 118, the 60 below it and a gap of 12. In a dialog 600 high
    // the body ends at 410 and the buttons start at 422; without buttons only 60 are kept free.
    parts.Body->SetRect(64, 150, size.x - 128, size.y - 150 - (buttons ? 190 : 60));
    const float buttonWidth = 420, buttonHeight = 118, y = size.y - 60 - buttonHeight;
    if (!okKey.empty() && !cancelKey.empty()) {
        // The pair is centred as one block with Cancel on the left: a width of 1000 puts it at 56
        // and Ok at 56 + 420 + 48 = 524.
        float gap = 48, x = (size.x - 2 * buttonWidth - gap) / 2;
        parts.Cancel =
            TextButton(parts.Panel, "Cancel", cancelKey, {x, y, buttonWidth, buttonHeight}, ButtonKind::Secondary).Root;
        parts.Ok =
            TextButton(parts.Panel, "Ok", okKey, {x + buttonWidth + gap, y, buttonWidth, buttonHeight}, okKind).Root;
    } else if (!okKey.empty()) {
        parts.Ok =
            TextButton(parts.Panel, "Ok", okKey, {(size.x - buttonWidth) / 2, y, buttonWidth, buttonHeight}, okKind)
                .Root;
    } else if (!cancelKey.empty()) {
        parts.Cancel = TextButton(parts.Panel, "Cancel", cancelKey,
                                  {(size.x - buttonWidth) / 2, y, buttonWidth, buttonHeight}, ButtonKind::Secondary)
                           .Root;
    }
    // The back key refuses, or takes the only answer of a notice.
    OnBack(parts.Root, parts.Cancel ? parts.Cancel : parts.Ok);
    // A button whose key was empty is not created, so test Ok and Cancel before adding listeners.
    return parts;
}

} // namespace Core::UI::Style
