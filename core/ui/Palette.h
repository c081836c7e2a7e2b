#pragma once

#include "core/util/CommonColors.h"
#include "engine/Math.h"

#include <cstdint>

// Every colour a screen draws, by what it is for. The art guide's base is navy with a warm orange accent and light
// text; a screen takes its colours from here, never from a literal of its own.
namespace Core::UI::Palette {

// The colour with another opacity, 0 to 255.
constexpr Engine::Color Alpha(Engine::Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

inline constexpr Engine::Color Navy = Engine::Color::Rgb(0x14213D);
inline constexpr Engine::Color NavyDark = Engine::Color::Rgb(0x0B1426);
inline constexpr Engine::Color NavyLight = Engine::Color::Rgb(0x1F3160);
inline constexpr Engine::Color NavyLighter = Engine::Color::Rgb(0x2B4170);
inline constexpr Engine::Color Orange = Engine::Color::Rgb(0xFCA311);
inline constexpr Engine::Color OrangeLight = Engine::Color::Rgb(0xFFC85C);
inline constexpr Engine::Color Text = Engine::Color::Rgb(0xE5E5E5);
inline constexpr Engine::Color White = Util::CommonColors::White();
inline constexpr Engine::Color Black = Engine::Color::Rgb(0x000000);
inline constexpr Engine::Color Muted = Engine::Color::Rgb(0x929DB1);
inline constexpr Engine::Color Good = Engine::Color::Rgb(0x3BB273);
inline constexpr Engine::Color Bad = Engine::Color::Rgb(0xE63946);
inline constexpr Engine::Color Gold = Engine::Color::Rgb(0xF4C430);
inline constexpr Engine::Color Transparent = Alpha(Black, 0);
// The faces of the grey and blue buttons where their art is missing.
inline constexpr Engine::Color Grey = Engine::Color::Rgb(0x646E7C);
inline constexpr Engine::Color Blue = Engine::Color::Rgb(0x2A74C0);
// An image tinted white shows its sprite as drawn.
inline constexpr Engine::Color Untinted = White;

// Dimming layers under a modal panel: the match's own and the referee's decision panels let more of the court
// through than the screens' scrim.
inline constexpr Engine::Color Scrim = Alpha(NavyDark, 168);
inline constexpr Engine::Color MatchScrim = Engine::Color::Rgb(0x0A1020, 200);
inline constexpr Engine::Color DecisionScrim = Engine::Color::Rgb(0x0A0E1C, 168);
inline constexpr Engine::Color DeveloperBackdrop = Engine::Color::Rgb(0x0B1324, 245);

// The match screen.
inline constexpr Engine::Color PanelBlue = Engine::Color::Rgb(0x1F2E4D);
// Dark enough that a dimmed name reads at 4.5:1 over the lightest boards and a white line.
inline constexpr Engine::Color NameBack = Alpha(Navy, 205);
// The two bands behind every shirt: whichever of them a floor or a shirt colour does not set off, the other does.
inline constexpr Engine::Color ShirtRingInner = White;
inline constexpr Engine::Color ShirtRingOuter = Black;
inline constexpr Engine::Color ClockBack = Alpha(Navy, 230);
// The live rating's plate: opaque, as its colours are chosen to read on navy and the venue behind it may be light.
inline constexpr Engine::Color RateBack = Navy;
inline constexpr Engine::Color ReviewHint = Engine::Color::Rgb(0xB8C2D9);
inline constexpr Engine::Color PointsLoss = Engine::Color::Rgb(0xD62839);
inline constexpr Engine::Color PointsGain = Engine::Color::Rgb(0x2FB344);
inline constexpr Engine::Color PointsTrack = Engine::Color::Rgb(0x2B3A5A);
inline constexpr Engine::Color CallButton = PointsLoss;
// The countdown rings' dots, outlined so that they read on the orange key, the wood and a call button's red face.
inline constexpr Engine::Color Countdown = White;
inline constexpr Engine::Color CountdownSpent = Alpha(NavyDark, 150);
inline constexpr Engine::Color CountdownOutline = Alpha(NavyDark, 220);
// A resume choice not taken is drawn dimmer than the chosen one.
inline constexpr Engine::Color ResumeNotChosen = Engine::Color::Rgb(0x959DAE);

// The newspaper: dark ink on paper.
inline constexpr Engine::Color Paper = Engine::Color::Rgb(0xF3EEE2);
inline constexpr Engine::Color InkHeadline = Engine::Color::Rgb(0x111111);
inline constexpr Engine::Color InkBody = Engine::Color::Rgb(0x222222);

// Colours inside rich-text markup, each at a contrast of 4.5 to 1 or more on every navy panel (a lighter shade of
// the first colour where that did not read).
namespace Markup {
inline constexpr const char* Gold = "#F4C430";
inline constexpr const char* PlayerNumber = "#FF723D";
inline constexpr const char* PlayerPosition = "#9AA5B8";
inline constexpr const char* Count = "#FFA500";
inline constexpr const char* NickName = "#DAA520";
inline constexpr const char* TotalOf = "#9D9D9D";
// Lighter than the first shades, to read on the navy panels.
inline constexpr const char* DecisionIgnored = "#A9B1BD";
inline constexpr const char* DecisionCorrect = "#3BB273";
inline constexpr const char* DecisionWrong = "#FFD700";
inline constexpr const char* DecisionCompletelyWrong = "#FF6B6B";
// Points won and lost: a bright green, and a red light enough to read on navy (pure red does not).
inline constexpr const char* Gain = "green";
inline constexpr const char* Loss = "#FF6B6B";
// The shared text colours of the helpers below the screens.
inline constexpr const char* Green = Util::CommonColors::GREEN;
inline constexpr const char* Red = Util::CommonColors::RED;
inline constexpr const char* Yellow = Util::CommonColors::YELLOW;
inline constexpr const char* Winners = Util::CommonColors::ORANGE;
} // namespace Markup

} // namespace Core::UI::Palette
