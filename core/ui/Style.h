#pragma once

#include "core/ui/Palette.h"
#include "engine/Math.h"
#include "engine/RichText.h"

#include <string>

namespace Engine {
class Node;
}

// The builders every screen is made with, in the art guide's look (colours in Palette.h): generous rounding, nothing a
// player must read below BodySize and no control smaller than MinTouch on its short side.
namespace Core::UI::Style {

inline constexpr float TitleSize = 64;
inline constexpr float HeadingSize = 48;
inline constexpr float BodySize = 36;
inline constexpr float ButtonSize = 40;
// Secondary lines beside a body text (a sender, a date); never the only carrier of something to read.
inline constexpr float SmallSize = 34;
inline constexpr float MinTouch = 96;
// How far a label may shrink its text to fit before it wraps or cuts: Russian runs longer than English, so a label
// shrinks a little rather than spill over its neighbours; the match's dense panels let theirs shrink further.
inline constexpr float NormalFit = 0.75f;
inline constexpr float CompactFit = 0.6f;

enum class Weight { Regular = 0, Bold = 1 };

// A button's colour by what it does: the main action (orange), a secondary one (navy), a good or a bad choice
// (green, red), a step back or a refusal (grey), the quieter of two choices (white) and a second action beside the
// main one (blue).
enum class ButtonKind { Primary = 0, Secondary = 1, Good = 2, Bad = 3, Neutral = 4, Light = 5, Alternative = 6 };
// The art of a text button's face: the wide one, the low one of the match's dense rows, or none (a rounded fill in
// the kind's colour).
enum class ButtonFace { Wide = 0, Small = 1, Plain = 2 };
// How a text button draws. The regular caption is bold white (navy on the light faces) on one line, a little above
// the centre as the art's lower edge is its shadow; the compact one of the match's panels and the developer tools
// fills the face but for a narrow margin, in the text colour.
struct ButtonLook {
    ButtonFace Face = ButtonFace::Wide;
    bool Compact = false;
    float CaptionSize = ButtonSize;
    bool Wrap = false;
};
inline constexpr ButtonLook RegularButton{};
inline constexpr ButtonLook CompactButton{.Face = ButtonFace::Wide, .Compact = true, .CaptionSize = 42, .Wrap = true};

// What a control plays when tapped: the ordinary click, or the save or whistle sound in its place.
enum class ClickSound { Click = 0, Save = 1, Whistle = 2 };

// An image at a rectangle of its parent (x, y from the parent's top left); a missing sprite draws nothing.
Engine::Node* Picture(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Rect rect,
                      bool preserveAspect = true);
// A picture that fills its parent, optionally dimmed by a navy veil for the text drawn over it; without the
// picture, a plain fill in the fallback colour.
Engine::Node* Backdrop(Engine::Node* parent, const std::string& name, const std::string& sprite, float dim = 0,
                       Engine::Color fallback = Palette::Navy);
// A panel's art stretched over a rectangle; without the art, a rounded fill in the fallback colour.
Engine::Node* Panel(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Rect rect,
                    Engine::Color fallback = Palette::Navy, float radius = 36);
// A plain rounded rectangle.
Engine::Node* Box(Engine::Node* parent, const std::string& name, Engine::Rect rect, Engine::Color color,
                  float radius = 28);
// A raised card: a lighter navy rectangle with a thin outline.
Engine::Node* Card(Engine::Node* parent, const std::string& name, Engine::Rect rect,
                   Engine::Color color = Palette::NavyLight);

// A rich label with a fixed text.
Engine::Node* Label(Engine::Node* parent, const std::string& name, const std::string& text, Engine::Rect rect,
                    float size = BodySize, Engine::Color color = Palette::Text,
                    Engine::TextAlign align = Engine::TextAlign::Left, float fit = NormalFit,
                    Weight weight = Weight::Regular);
// A label that shows the localized text of a key and follows a change of language at once.
Engine::Node* KeyLabel(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                       float size = BodySize, Engine::Color color = Palette::Text,
                       Engine::TextAlign align = Engine::TextAlign::Left, float fit = NormalFit,
                       Weight weight = Weight::Regular);
// A bold localized heading.
Engine::Node* Title(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                    float size = TitleSize, Engine::TextAlign align = Engine::TextAlign::Left);

struct ButtonParts {
    Engine::Node* Root = nullptr;
    // The caption ("Label") of a text button, the glyph ("Icon") of an icon button.
    Engine::Node* Caption = nullptr;
    Engine::Node* Icon = nullptr;
};
// A button with a localized caption and the click sound. An empty key leaves the caption to code.
ButtonParts TextButton(Engine::Node* parent, const std::string& name, const std::string& captionKey, Engine::Rect rect,
                       ButtonKind kind = ButtonKind::Primary, const ButtonLook& look = RegularButton);
// A round (or square) button with a glyph or icon and the click sound.
ButtonParts IconButton(Engine::Node* parent, const std::string& name, const std::string& iconSprite, Engine::Rect rect,
                       ButtonKind kind = ButtonKind::Secondary, bool round = true,
                       ClickSound sound = ClickSound::Click);
// A square section tile of the hub: the tile's art, an icon at the top and a bold localized caption below it, and
// the click sound.
ButtonParts TileButton(Engine::Node* parent, const std::string& name, const std::string& iconSprite,
                       const std::string& captionKey, Engine::Rect rect);
// The click sound of a control, on its node beside the button.
void AddClickSound(Engine::Node* button, ClickSound sound = ClickSound::Click);
// The red "new" badge at the top right corner of its parent, hidden until a screen shows it.
Engine::Node* Badge(Engine::Node* parent, float size = 56);

// A clipped list that scrolls vertically (wheel or drag): "<name>" with its "Content", whose active children are
// placed in a column (or, with a cell size, in a grid).
struct ScrollParts {
    Engine::Node* View = nullptr;
    Engine::Node* Content = nullptr;
};
ScrollParts ScrollList(Engine::Node* parent, const std::string& name, Engine::Rect rect, float spacing,
                       Engine::Vec2 gridCell = {0, 0});

// A row that places whichever of its children are shown side by side, centred.
Engine::Node* CentredRow(Engine::Node* parent, const std::string& name, Engine::Rect rect, float spacing);

// Keeps a control that sits at the sides of the design to those edges of a wider or taller screen: along each axis,
// a node whose centre lies in the outer third of the design frame (the outer fifth, top and bottom) moves out to
// that edge, one in the middle stays. For the nodes whose parents stay in the frame; call it once the node's
// rectangle is set.
Engine::Node* KeepToSide(Engine::Node* node);

// A full-screen layer that dims what lies below (the scrim's art, or without it the fallback colour) and swallows
// every tap meant for it; hidden.
Engine::Node* ModalLayer(Engine::Node* parent, const std::string& name,
                         const std::string& sprite = "Sprites/UI/Panels/Scrim",
                         Engine::Color fallback = Palette::Scrim);

// An overlay panel: a modal layer ("<name>") holding the panel ("Panel") with a title ("Title"), a close
// control at its top right ("Close") and the area for its content ("Body", below the title). Hidden. The back key
// presses its close control.
struct OverlayParts {
    Engine::Node* Root = nullptr;
    Engine::Node* Panel = nullptr;
    Engine::Node* Title = nullptr;
    Engine::Node* Close = nullptr;
    Engine::Node* Body = nullptr;
};
OverlayParts Overlay(Engine::Node* parent, const std::string& name, const std::string& titleKey,
                     Engine::Vec2 size = {1680, 940});

// A dialog: a modal layer ("<name>") holding the dialog panel ("Panel") with a title ("Title"), a content area
// ("Body") and, when their keys are given, the confirm ("Ok") and cancel ("Cancel") buttons at the bottom. Hidden.
// The back key presses the cancel button, or the confirm one when it is alone.
struct DialogParts {
    Engine::Node* Root = nullptr;
    Engine::Node* Panel = nullptr;
    Engine::Node* Title = nullptr;
    Engine::Node* Body = nullptr;
    Engine::Node* Ok = nullptr;
    Engine::Node* Cancel = nullptr;
};
DialogParts Dialog(Engine::Node* parent, const std::string& name, const std::string& titleKey, const std::string& okKey,
                   const std::string& cancelKey, Engine::Vec2 size = {1200, 760},
                   ButtonKind okKind = ButtonKind::Primary);

// Text a player typed, made safe for a rich label: shown exactly as typed, never read as markup.
inline std::string Typed(const std::string& text) {
    return Engine::EscapeMarkup(text);
}

} // namespace Core::UI::Style
