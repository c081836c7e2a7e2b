// Writes the achievement badges (one per achievement key, and the locked badge) and the pictures of the shop's
// goods (one per catalogue name).
// Usage: gen-items [assets folder]   (default: ./assets)

#include "Shapes.h"

using namespace Gen;

namespace {

// ---- Achievement badges ---------------------------------------------------------------------------------------

constexpr double Badge = 192, Bc = 96, By = 90;
// The badge pieces below are placed as offsets from Bc and By. The centre sits above the middle of
// the 192 canvas because the ribbon tails reach down to By + 100 = 190, just inside the bottom
// edge.
const std::string W = "#ffffff";

// Draws the part shared by earned and locked badges. It has to run before any emblem, since later
// shapes cover earlier ones. The emblem then has a disc of radius 62 to sit on, with a thin ring
// at 55.
void BadgeBase(Svg& s, const std::string& disc, const std::string& rim) {
    // One outline serves both ribbon tails: side flips its x offsets around Bc, so the outer
    // corner lands at 44 on the left and 148 on the right. The right tail is darker, as if in
    // shade. Both start at By + 40, well under the star drawn next, so their upper ends stay
    // hidden.
    for (int side = -1; side <= 1; side += 2)
        s.Path(P().M(Bc + side * 20, By + 40)
                   .L(Bc + side * 52, By + 96)
                   .L(Bc + side * 34, By + 92)
                   .L(Bc + side * 26, By + 100)
                   .L(Bc + side * 2, By + 52)
                   .Z(),
               side < 0 ? Darken(disc, 0.15) : Darken(disc, 0.3));
    // The same star, 3 units lower and mostly transparent. The rim covers all but its lower edges,
    // which leaves a soft shadow.
    s.Shape(Star({Bc, By + 3}, 78, 70, 20), "#000000", Opacity(0.22));
    // The gradient runs from y = 12 to y = 168, the full height of the star's outer radius of 78,
    // so the lightest tone is at the top and the darkest at the bottom.
    s.Shape(Star({Bc, By}, 78, 70, 20),
            s.Linear(0, By - 78, 0, By + 78, {{0, Lighten(rim, 0.35)}, {1, Darken(rim, 0.2)}}));
    s.Circle(Bc, By, 62, s.Linear(0, By - 62, 0, By + 62, {{0, Lighten(disc, 0.15)}, {1, Darken(disc, 0.2)}}));
    s.Circle(Bc, By, 55, "none", Stroke(W, 3) + Opacity(0.35));
    // A faint gloss along the upper left of the disc. Its radius of 50 must stay above half the
    // distance between the end points (about 61 / 2), or the arc could not join them at that size.
    s.Path(P().M(Bc - 44, By - 24).A(50, 50, 0, false, true, Bc + 10, By - 52), "none", Stroke(W, 5) + Opacity(0.25));
}

using Emblem = void (*)(Svg&);

// The tilt is centred on "96 90", which is Bc and By written out inside a string. Moving the badge
// centre means changing this text too, here and in DisqualifyingFoul.
void FirstGame(Svg& s) {
    s.Group("transform=\"rotate(-14 96 90)\"");
    WhistleGlyph(s, Bc + 4, By + 2, 1.45, W, "#16508f");
    s.End();
}

void PerfectGame(Svg& s) {
    s.Shape(Star({Bc, By + 4}, 36, 15), Palette::Gold, Stroke(W, 4));
    // Five small stars fan out above the large one at 200, 235, 270, 305 and 340 degrees. Since y
    // grows downwards, 270 degrees is straight up: the middle star lands at (96, 56), with two on
    // either side.
    for (int i = 0; i < 5; ++i) {
        double a = (200 + i * 35) * Pi / 180;
        s.Shape(Star({Bc + 44 * std::cos(a), By + 10 + 44 * std::sin(a)}, 8, 3.5), W);
    }
}

void BestInTheWorld(Svg& s) {
    s.Circle(Bc, By + 8, 32, "#4fc3f7");
    s.Circle(Bc, By + 8, 32, "none", Stroke(W, 4));
    s.Ellipse(Bc, By + 8, 14, 32, "none", Stroke(W, 3));
    s.Line(Bc - 32, By + 8, Bc + 32, By + 8, W, 3);
    // The two latitude curves start and end on the globe's outline. They lie 14 above and 14 below
    // its centre at By + 8, where a circle of radius 32 is sqrt(32² - 14²), or about 29, wide on
    // each side.
    s.Path(P().M(Bc - 29, By - 6).Q(Bc, By - 1, Bc + 29, By - 6), "none", Stroke(W, 2.5));
    s.Path(P().M(Bc - 29, By + 22).Q(Bc, By + 17, Bc + 29, By + 22), "none", Stroke(W, 2.5));
    // The crown's base is at By - 26 = 64 and the globe's top at 66 before its stroke, so the
    // crown rests on the globe. Drawing it last keeps its outline whole.
    s.Path(P().M(Bc - 26, By - 26)
               .L(Bc - 30, By - 50)
               .L(Bc - 13, By - 38)
               .L(Bc, By - 56)
               .L(Bc + 13, By - 38)
               .L(Bc + 30, By - 50)
               .L(Bc + 26, By - 26)
               .Z(),
           Palette::Gold, Stroke(W, 3));
}

// The trace uses the same red as the disc that main gives PULSE, so it stands out on the white
// heart and nearly melts into the disc beyond it. Change the two colours together.
void Pulse(Svg& s) {
    s.Shape(HeartPoly({Bc, By + 2}, 34), W);
    s.Polyline({{Bc - 50, By + 2},
                {Bc - 22, By + 2},
                {Bc - 12, By - 18},
                {Bc + 2, By + 24},
                {Bc + 12, By - 6},
                {Bc + 18, By + 2},
                {Bc + 50, By + 2}},
               "#d62839", 6);
}

// Draws a hand in its own units around (cx, cy), with k scaling both the offsets and the sizes. A
// single fill colour hides the seams where the pieces overlap.
void OpenHand(Svg& s, double cx, double cy, double k, const std::string& fill) {
    // Scales a rectangle from hand units to canvas units. A corner radius of half the width gives
    // the fingers round ends.
    auto R = [&](double x, double y, double w, double h) {
        s.Rect(cx + x * k, cy + y * k, w * k, h * k, fill, w * k / 2);
    };
    // The palm begins at y = -4 while the fingers reach down to 6 or 8, so no gap opens between
    // them. The fingers stand 2 units apart, which is what keeps them distinct in one colour.
    R(-22, -4, 44, 40);
    R(-22, -36, 10, 42);
    R(-10, -44, 10, 50);
    R(2, -42, 10, 48);
    R(14, -32, 10, 40);
    // The thumb slants, which R cannot draw, so it is a thick stroke in the fill colour, and its
    // points and width have to be multiplied by k by hand.
    s.Path(P().M(cx - 20 * k, cy + 8 * k).L(cx - 36 * k, cy - 8 * k), "none", Stroke(fill, 11 * k));
}

void PersonalFoul(Svg& s) {
    OpenHand(s, Bc, By + 12, 1.15, W);
}

// A letter T from two bars. They overlap between By - 30 and By - 18, which does not show because
// both are white.
void TechnicalFoul(Svg& s) {
    s.Rect(Bc - 40, By - 38, 80, 20, W, 10);
    s.Rect(Bc - 10, By - 30, 20, 72, W, 10);
}

void DisqualifyingFoul(Svg& s) {
    s.Group("transform=\"rotate(12 96 90)\"");
    s.Rect(Bc - 26, By - 38, 52, 74, "#e63946", 8, Stroke(W, 5));
    s.End();
    // The arrow comes after End so that it stays level while the card is tilted. The second M
    // lifts the pen: the first part is the shaft, the second is the head, whose point is the
    // shaft's end at Bc + 46.
    s.Path(P().M(Bc + 20, By + 30).L(Bc + 46, By + 30).M(Bc + 36, By + 20).L(Bc + 46, By + 30).L(Bc + 36, By + 40),
           "none", Stroke(W, 6));
}

void NoMistake(Svg& s) {
    s.Path(P().M(Bc, By - 42)
               .L(Bc + 34, By - 30)
               .L(Bc + 32, By + 6)
               .Q(Bc + 26, By + 34, Bc, By + 46)
               .Q(Bc - 26, By + 34, Bc - 32, By + 6)
               .L(Bc - 34, By - 30)
               .Z(),
           W);
    // The tick repeats the green of the disc main passes for NO_MISTAKE, so it looks cut out of
    // the white shield.
    s.Path(P().M(Bc - 16, By + 2).L(Bc - 4, By + 14).L(Bc + 18, By - 12), "none", Stroke("#2e7d4f", 8));
}

void TopBlogger(Svg& s) {
    s.Path(Bubble(Bc - 40, By - 34, 80, 56, 14, 18, 14), W);
    s.Shape(HeartPoly({Bc, By - 6}, 16), "#d63384");
    s.Shape(Star({Bc + 38, By - 36}, 13, 5.5), Palette::Gold, Stroke(W, 2));
}

void Charity(Svg& s) {
    s.Shape(HeartPoly({Bc, By}, 34), W);
    // Both bars are centred on (Bc, By - 3), which makes an even cross. Their colour matches the
    // CHARITY disc in main.
    s.Rect(Bc - 5, By - 18, 10, 30, "#e76f51", 3);
    s.Rect(Bc - 15, By - 8, 30, 10, "#e76f51", 3);
}

void NoCorruption(Svg& s) {
    s.Rect(Bc - 40, By - 22, 80, 44, "#7bc47f", 6, Stroke(W, 3));
    s.Circle(Bc, By, 12, "none", Stroke(W, 3));
    s.Circle(Bc, By, 44, "none", Stroke("#e63946", 8));
    // The slash ends on the ring: 31 across and 31 down is about 43.8 from the centre, against a
    // radius of 44. A new radius needs new offsets of roughly 0.7 times its value.
    s.Line(Bc - 31, By + 31, Bc + 31, By - 31, "#e63946", 8);
}

void SeasonBadge(Svg& s) {
    s.Rect(Bc - 36, By - 34, 72, 70, W, 10);
    s.Rect(Bc - 36, By - 34, 72, 20, "#ff6b6b", 10);
    // The header above has rounded corners at the bottom as well. This square strip covers its
    // last 8 units, both ending at By - 14, so the header meets the white page in a straight line.
    s.Rect(Bc - 36, By - 22, 72, 8, "#ff6b6b");
    s.Rect(Bc - 24, By - 44, 8, 18, "#2b2d42", 4);
    s.Rect(Bc + 16, By - 44, 8, 18, "#2b2d42", 4);
    s.Path(P().M(Bc - 16, By + 8).L(Bc - 4, By + 20).L(Bc + 18, By - 4), "none", Stroke("#3a86ff", 7));
}

void WorldCupBadge(Svg& s) {
    TrophyShape(s, Bc, By - 44, 0.9, Palette::Gold, Palette::GoldDark);
}

// Lays the base down first and the emblem over it, then returns the finished picture by value. The
// emblem is called without a check, so it must not be null. The rim is gold for every achievement;
// only the disc colour varies.
Svg Achievement(const std::string& disc, Emblem emblem) {
    Svg s(Badge, Badge);
    BadgeBase(s, disc, Palette::Gold);
    emblem(s);
    return s;
}

// Uses the same base as the earned badges, with a grey disc and rim, so the outline stays
// identical and only colour and emblem tell them apart.
Svg LockedBadge() {
    Svg s(Badge, Badge);
    BadgeBase(s, "#4a5568", "#8d99ae");
    s.Path(P().M(Bc - 18, By - 4)
               .L(Bc - 18, By - 14)
               .Q(Bc - 18, By - 34, Bc, By - 34)
               .Q(Bc + 18, By - 34, Bc + 18, By - 14)
               .L(Bc + 18, By - 4),
           "none", Stroke("#d5dbe3", 9));
    // The body starts at By - 6, 2 units above the shackle's ends, and is drawn after it to cover
    // them. The keyhole that follows takes the disc's base colour, so it looks like an opening.
    s.Rect(Bc - 30, By - 6, 60, 44, "#d5dbe3", 9);
    s.Circle(Bc, By + 12, 6, "#4a5568");
    s.Rect(Bc - 3, By + 14, 6, 12, "#4a5568", 3);
    return s;
}

// ---- Shop goods -----------------------------------------------------------------------------------------------

constexpr double Item = 192, Ground = 170;

// Starts a picture with its ground shadow, which must come first so that the goods cover it. The
// argument is half the shadow's width: 82 spans x from 14 to 178, and anything above 96 would run
// off the canvas. Zero leaves the shadow out, for goods that hang, fly, float or lie flat.
Svg ItemCanvas(double shadow = 62) {
    Svg s(Item, Item);
    if (shadow > 0) s.Ellipse(96, Ground, shadow, 9, "#000000", Opacity(0.22));
    return s;
}

std::string Shade(const std::string& c) {
    return Darken(c, 0.22);
}

Svg CasualClothes() {
    Svg s = ItemCanvas();
    const std::string c = "#2a9d8f";
    s.Path(P().M(70, 30)
               .Q(96, 44, 122, 30)
               .L(164, 50)
               .L(150, 84)
               .L(134, 78)
               .L(134, 160)
               .L(58, 160)
               .L(58, 78)
               .L(42, 84)
               .L(28, 50)
               .Z(),
           c);
    // The collar shares the neckline's end points but has a deeper control point, 52 instead of
    // 44. Its middle therefore hangs at y = 41, where the fabric's edge is at 37.
    s.Path(P().M(70, 30).Q(96, 52, 122, 30), "none", Stroke(Shade(c), 6));
    // The stripes run from x = 58 to 134, exactly between the side seams. They have to be moved if
    // the shirt's outline changes.
    s.Rect(58, 96, 76, 12, "#ffffff", 0, Opacity(0.85));
    s.Rect(58, 114, 76, 6, Palette::Orange);
    return s;
}

Svg BusinessClothes() {
    Svg s = ItemCanvas(0);
    const std::string suit = "#22314f";
    // The hook and hanger are drawn before the suit, which hides their lower part. A hanging suit
    // touches no ground, hence the canvas without a shadow.
    s.Path(P().M(96, 30).Q(96, 14, 106, 14).Q(116, 14, 114, 26), "none", Stroke("#8d99ae", 5));
    s.Path(P().M(96, 32).L(36, 58).L(150, 58).Z(), "none", Stroke("#8d99ae", 5));
    s.Path(P().M(60, 52).L(132, 52).L(150, 66).L(156, 172).L(36, 172).L(42, 66).Z(), suit);
    s.Path(P().M(78, 52).L(114, 52).L(104, 120).L(88, 120).Z(), "#f5f7fa");
    s.Path(P().M(92, 60).L(100, 60).L(104, 104).L(96, 114).L(88, 104).Z(), "#c0392b");
    // The lapels go over the shirt and tie, narrowing them to a V that closes at (96, 120). The
    // buttons start below that point, at y = 134.
    s.Path(P().M(76, 52).L(96, 120).L(66, 84).L(74, 72).Z(), Darken(suit, 0.3));
    s.Path(P().M(116, 52).L(96, 120).L(126, 84).L(118, 72).Z(), Darken(suit, 0.3));
    for (int i = 0; i < 2; ++i)
        s.Circle(96, 134 + i * 16, 3.5, "#c9d1dc");
    s.Rect(120, 110, 20, 4, "#ffffff", 2, Opacity(0.5));
    return s;
}

Svg LeatherJacket() {
    Svg s = ItemCanvas();
    const std::string c = "#3b2a24";
    // One outline covers body and sleeves: it goes down the outer sleeve to the cuff, back up to
    // the armpit at y = 82, then down the side. The narrow wedge left between sleeve and body is
    // empty canvas.
    s.Path(P().M(64, 30)
               .L(128, 30)
               .L(166, 54)
               .L(172, 150)
               .L(148, 152)
               .L(144, 82)
               .L(140, 164)
               .L(52, 164)
               .L(48, 82)
               .L(44, 152)
               .L(20, 150)
               .L(26, 54)
               .Z(),
           c);
    s.Path(P().M(64, 30).L(96, 60).L(128, 30).L(120, 24).L(96, 44).L(72, 24).Z(), Darken(c, 0.3));
    s.Path(P().M(96, 60).L(80, 164), "none", Stroke("#c9d1dc", 3));
    s.Path(P().M(64, 30).L(86, 80).L(60, 90), "none", Stroke(Lighten(c, 0.2), 4));
    s.Path(P().M(128, 30).L(106, 80).L(132, 90), "none", Stroke(Lighten(c, 0.2), 4));
    s.Rect(110, 110, 22, 4, "#c9d1dc", 2);
    return s;
}

Svg Sneakers() {
    Svg s = ItemCanvas(70);
    s.Path(P().M(28, 150)
               .L(28, 112)
               .Q(30, 86, 56, 84)
               .L(84, 80)
               .Q(100, 102, 126, 108)
               .Q(168, 116, 170, 140)
               .L(170, 150)
               .Z(),
           "#f5f7fa");
    s.Path(P().M(24, 150).L(172, 150).Q(174, 164, 160, 164).L(36, 164).Q(22, 164, 24, 150).Z(), Palette::Orange);
    s.Path(P().M(58, 100).Q(96, 104, 112, 136).Q(84, 130, 58, 136).Z(), Palette::Orange);
    s.Path(P().M(30, 92).L(58, 84).L(62, 116).L(30, 120).Z(), "#1f3160");
    // Each lace sits 10 to the right of and 6 below the one before, following the slope of the
    // shoe towards the toe.
    for (int i = 0; i < 3; ++i)
        s.Line(86 + i * 10, 90 + i * 6, 98 + i * 10, 84 + i * 6, "#8d99ae", 3);
    return s;
}

Svg Shoes() {
    Svg s = ItemCanvas(70);
    const std::string c = "#7b4a2a";
    s.Path(P().M(26, 148)
               .L(30, 112)
               .Q(34, 96, 54, 98)
               .L(80, 102)
               .Q(110, 118, 140, 120)
               .Q(172, 124, 172, 146)
               .L(172, 150)
               .Z(),
           c);
    s.Path(P().M(22, 150).L(176, 150).L(176, 158).L(22, 158).Z(), "#2b1a10");
    s.Rect(30, 150, 22, 14, "#2b1a10", 3);
    s.Path(P().M(80, 104).Q(96, 124, 122, 122), "none", Stroke(Lighten(c, 0.25), 3));
    s.Path(P().M(100, 114).L(110, 108).M(106, 118).L(116, 112), "none", Stroke("#2b1a10", 3));
    s.Ellipse(150, 132, 14, 5, "#ffffff", Opacity(0.25));
    return s;
}

// Draws the case and dial at a fixed centre of (96, 96). Callers draw the strap first, because the
// case has to cover its middle.
void WatchFace(Svg& s, const std::string& bezel, const std::string& face, bool jewels) {
    s.Circle(96, 96, 44, bezel);
    s.Circle(96, 96, 35, face);
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart, starting at 3 o'clock because angle 0 points right. With
        // jewels on, i = 0, 3, 6 and 9 become stones at 3, 6, 9 and 12 o'clock.
        double a = i * Pi / 6;
        if (jewels && i % 3 == 0)
            s.Circle(96 + 28 * std::cos(a), 96 + 28 * std::sin(a), 3.5, "#bde0fe");
        else
            s.Line(96 + 26 * std::cos(a), 96 + 26 * std::sin(a), 96 + 31 * std::cos(a), 96 + 31 * std::sin(a),
                   "#2b2d42", 2.5);
    }
    s.Line(96, 96, 96, 74, "#2b2d42", 4.5);
    s.Line(96, 96, 112, 104, "#2b2d42", 4);
    s.Circle(96, 96, 4, Palette::Orange);
    // The winding knob starts at x = 138, 2 units inside the bezel's edge at 140, so the two join
    // without a gap.
    s.Rect(138, 90, 8, 12, bezel, 2);
}

Svg CheapWatch() {
    Svg s = ItemCanvas(0);
    s.Rect(74, 14, 44, 164, "#1e90ff", 14);
    // The holes sit at y = 144, 151, 158 and 165. The first one's top edge, 141.5, just clears the
    // case, which ends at 140.
    for (int i = 0; i < 4; ++i)
        s.Circle(96, 150 + i * 7 - 6, 2.5, "#0b4f99");
    WatchFace(s, "#5d6878", "#f5f7fa", false);
    return s;
}

Svg ExpensiveWatch() {
    Svg s = ItemCanvas(0);
    // Each pass adds one link above and one below, in alternating golds with a 1 unit gap. The
    // upper links run on to y = 99 and the lower ones start at 128, both under the case, which
    // spans 52 to 140.
    for (int i = 0; i < 8; ++i) {
        s.Rect(74, 12 + i * 11, 44, 10, i % 2 ? Palette::GoldDark : Palette::Gold, 3);
        s.Rect(74, 128 + i * 7, 44, 6, i % 2 ? Palette::GoldDark : Palette::Gold, 3);
    }
    WatchFace(s, Palette::Gold, "#14213d", true);
    s.Path(P().M(66, 76).A(36, 36, 0, false, true, 96, 60), "none", Stroke("#ffffff", 4) + Opacity(0.4));
    return s;
}

Svg Sunglasses() {
    Svg s = ItemCanvas(60);
    const std::string frame = "#2b2d42";
    // The lenses are centred at x = 56 and 136, each 64 wide, which leaves a gap from 88 to 104.
    // The bridge below spans 80 to 112 and so overlaps both frames.
    for (int side = -1; side <= 1; side += 2) {
        double cx = 96 + side * 40;
        s.Path(P().M(cx - 32, 84).L(cx + 32, 84).Q(cx + 32, 128, cx, 128).Q(cx - 32, 128, cx - 32, 84).Z(),
               s.Linear(0, 84, 0, 128, {{0, "#3a506b"}, {1, "#0b132b"}}), Stroke(frame, 6));
        s.Line(cx - 18, 94, cx - 6, 94, "#ffffff", 4, Opacity(0.5));
    }
    s.Path(P().M(80, 88).Q(96, 78, 112, 88), "none", Stroke(frame, 6));
    s.Line(24, 86, 10, 80, frame, 6);
    s.Line(168, 86, 182, 80, frame, 6);
    return s;
}

Svg Books() {
    Svg s = ItemCanvas(70);
    // Each entry is a book's left edge, thickness and colour, listed from the bottom of the pile
    // upwards.
    const std::vector<std::tuple<double, double, std::string>> stack = {
        {30, 20, "#e63946"}, {40, 18, "#1e6fc2"}, {24, 22, "#2a9d8f"}};
    double y = 164;
    for (const auto& [x, h, c] : stack) {
        // y is the top of the pile so far. Subtracting the thickness before drawing stands each
        // book on the last one: the tops come out at 144, 126 and 104.
        y -= h;
        s.Rect(x, y, 120, h, c, 4);
        s.Rect(x + 112, y + 3, 6, h - 6, "#f5f7fa", 2);
        s.Rect(x + 12, y + h / 2 - 2, 50, 4, "#ffffff", 2, Opacity(0.5));
    }
    s.Group("transform=\"rotate(-12 150 80)\"");
    s.Rect(132, 32, 28, 92, Palette::Orange, 4);
    s.Rect(138, 44, 16, 6, "#ffffff", 2, Opacity(0.7));
    s.End();
    return s;
}

Svg Smartphone() {
    Svg s = ItemCanvas(44);
    s.Rect(56, 14, 80, 152, "#1b1f2a", 16);
    s.Rect(62, 26, 68, 124, s.Linear(0, 26, 0, 150, {{0, "#3a86ff"}, {1, "#7b2cbf"}}), 8);
    // A grid of nine icons; only the one at the top left is orange and fully opaque.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.Rect(70 + c * 20, 36 + r * 22, 14, 14, r == 0 && c == 0 ? Palette::Orange : "#ffffff", 4,
                   Opacity(r == 0 && c == 0 ? 1 : 0.8));
    s.Rect(84, 18, 24, 4, "#3a3f4b", 2);
    s.Rect(84, 156, 24, 4, "#3a3f4b", 2);
    return s;
}

Svg VideoGames() {
    Svg s = ItemCanvas(66);
    GamepadShape(s, 96, 100, 1.05, "#2b2d42");
    return s;
}

Svg Tv() {
    Svg s = ItemCanvas(50);
    s.Rect(16, 26, 160, 104, "#1b1f2a", 10);
    s.Rect(24, 34, 144, 88, s.Linear(0, 34, 0, 122, {{0, "#4cc9f0"}, {1, "#3a0ca3"}}), 4);
    s.Circle(122, 70, 16, "#e8702a");
    // The seams run through the ball's centre (122, 70) and stop at its radius of 16, so they need
    // changing along with the circle.
    s.Path(P().M(106, 70).L(138, 70).M(122, 54).L(122, 86), "none", Stroke("#3a1d0e", 2.5));
    s.Rect(40, 98, 112, 8, "#ffffff", 4, Opacity(0.35));
    s.Path(P().M(82, 130).L(110, 130).L(120, 166).L(72, 166).Z(), "#3a3f4b");
    return s;
}

Svg Treadmill() {
    Svg s = ItemCanvas(74);
    s.Path(P().M(22, 150).L(160, 136).L(166, 150).L(26, 164).Z(), "#2b2d42");
    s.Path(P().M(30, 148).L(156, 136), "none", Stroke("#5d6878", 6));
    s.Line(150, 140, 136, 54, "#8d99ae", 8);
    s.Rect(112, 40, 46, 24, "#3a3f4b", 6);
    s.Rect(118, 45, 22, 12, "#4cc9f0", 3);
    s.Line(136, 58, 96, 70, "#8d99ae", 6);
    s.Circle(30, 156, 8, "#5d6878");
    return s;
}

// Draws a block of flats with its base at y + h. Each window is 6 smaller than its cell in both
// directions, so cells must stay larger than 6 or the sizes turn negative.
Svg Building(double x, double y, double w, double h, const std::string& wall, int cols, int rows) {
    Svg s = ItemCanvas(70);
    s.Rect(x, y, w, h, wall, 6);
    s.Rect(x - 4, y - 8, w + 8, 12, Darken(wall, 0.25), 4);
    // The grid leaves 8 free at each side, 10 at the top and 30 at the bottom, where the 28 high
    // door goes. For Apartments, cells are (100 - 16) / 3 = 28 wide and (136 - 40) / 5 = 19.2
    // high.
    double cw = (w - 16) / cols, rh = (h - 40) / rows;
    // The remainder test scatters lit windows without random numbers, so every run gives the same
    // picture. With 3 columns and 5 rows it lights three: (0, 0), (1, 1) and (2, 2), counted as
    // row and column.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            s.Rect(x + 8 + c * cw + 3, y + 10 + r * rh + 3, cw - 6, rh - 6,
                   (r * 7 + c * 3) % 5 == 0 ? "#ffd166" : "#bde0fe", 3);
    s.Rect(x + w / 2 - 12, y + h - 28, 24, 28, "#5a3e2b", 3);
    return s;
}

Svg Apartments() {
    return Building(46, 30, 100, 136, "#e07a5f", 3, 5);
}

Svg BigHouse() {
    Svg s = ItemCanvas(80);
    s.Circle(160, 116, 20, "#2e7d4f");
    s.Rect(156, 128, 8, 36, "#6b4226");
    s.Rect(24, 96, 120, 68, "#f2e9e4", 4);
    s.Path(P().M(14, 100).L(84, 48).L(154, 100).Z(), "#9d0208");
    // The chimney is drawn over the roof and reaches down to y = 88. The slope under it lies
    // between about 64 and 76, so its foot shows no gap.
    s.Rect(106, 60, 16, 28, "#6c757d");
    for (int i = 0; i < 3; ++i)
        s.Rect(34 + i * 34, 110, 22, 22, "#bde0fe", 3, Stroke("#ffffff", 3));
    s.Rect(74, 138, 20, 26, "#5a3e2b", 3);
    s.Rect(20, 164, 150, 6, "#74c69d", 3);
    return s;
}

Svg IslandItem() {
    Svg s = ItemCanvas(0);
    s.Ellipse(96, 150, 86, 22, "#48cae4");
    s.Ellipse(96, 142, 62, 16, "#f4d58d");
    s.Path(P().M(92, 140).Q(86, 100, 104, 60), "none", Stroke("#8d5b3a", 8));
    // Five palm leaves start at the trunk's top, (104, 60), and spread from 200 to 340 degrees.
    // Lifting the control point by 10 and dropping the tip by 12 makes them arch and droop: the
    // middle one bends towards y = 20 and ends at 26.
    for (int i = 0; i < 5; ++i) {
        double a = (200 + i * 35) * Pi / 180;
        s.Path(P().M(104, 60).Q(104 + 30 * std::cos(a), 60 + 30 * std::sin(a) - 10, 104 + 48 * std::cos(a),
                                62 + 48 * std::sin(a) + 12),
               "none", Stroke("#2d6a4f", 9));
    }
    s.Circle(98, 66, 6, "#6b4226");
    s.Circle(110, 68, 6, "#6b4226");
    return s;
}

Svg BicycleItem() {
    Svg s = ItemCanvas(76);
    BicycleShape(s, 96, 160, 1, "#e63946");
    return s;
}

Svg CarItem() {
    Svg s = ItemCanvas(82);
    CarShape(s, 96, 160, 1, "#e63946");
    return s;
}

Svg HelicopterItem() {
    Svg s = ItemCanvas(64);
    HelicopterShape(s, 96, 160, 1, "#1e6fc2");
    return s;
}

Svg JetItem() {
    Svg s = ItemCanvas(0);
    s.Path(P().M(10, 104)
               .Q(14, 86, 40, 84)
               .L(150, 82)
               .Q(180, 84, 184, 98)
               .Q(180, 110, 150, 112)
               .L(40, 112)
               .Q(14, 112, 10, 104)
               .Z(),
           "#f5f7fa");
    s.Path(P().M(40, 86).L(22, 48).L(40, 48).L(70, 84).Z(), "#1f3160");
    s.Path(P().M(84, 106).L(124, 106).L(74, 150).L(58, 150).Z(), "#c9d1dc");
    for (int i = 0; i < 6; ++i)
        s.Circle(70 + i * 14, 96, 4, "#3a86ff");
    s.Path(P().M(160, 90).Q(172, 92, 176, 98).L(160, 98).Z(), "#1f3160");
    // The stripe starts at y = 100, exactly where the windows end (96 + 4).
    s.Rect(30, 100, 130, 4, Palette::Orange, 2);
    return s;
}

Svg YachtItem() {
    Svg s = ItemCanvas(0);
    // The water goes down before the yacht, so the hull covers it. The surface swings around y =
    // 150 as the control points alternate above and below that level.
    s.Path(P().M(6, 150)
               .Q(30, 140, 54, 150)
               .Q(78, 160, 102, 150)
               .Q(126, 140, 150, 150)
               .Q(172, 158, 186, 150)
               .L(186, 172)
               .L(6, 172)
               .Z(),
           "#48cae4");
    YachtShape(s, 96, 122, 1);
    return s;
}

Svg GoldItem() {
    Svg s = ItemCanvas(76);
    // Draws one bar, 72 wide and 30 high, from its top left corner: the front face, then the
    // lighter top over it, then the dark lower edge.
    auto bar = [&](double x, double y) {
        s.Path(P().M(x, y + 30).L(x + 12, y).L(x + 60, y).L(x + 72, y + 30).Z(), Palette::Gold);
        s.Path(P().M(x + 12, y).L(x + 60, y).L(x + 54, y + 10).L(x + 18, y + 10).Z(), "#ffe27a");
        s.Path(P().M(x, y + 30).L(x + 72, y + 30), "none", Stroke(Palette::GoldDark, 3));
    };
    bar(22, 132);
    bar(98, 132);
    // The top bar is centred at x = 96, over the gap between the lower two, and its base at y =
    // 130 ends just above their tops at 132.
    bar(60, 100);
    s.Shape(Star({130, 88}, 12, 3, 4), "#ffffff");
    return s;
}

Svg BusinessItem() {
    Svg s = ItemCanvas(70);
    const std::string c = "#6b4226";
    s.Path(P().M(70, 58).L(70, 44).Q(70, 36, 78, 36).L(114, 36).Q(122, 36, 122, 44).L(122, 58), "none",
           Stroke("#3b2414", 8));
    s.Rect(24, 56, 144, 106, c, 14);
    s.Rect(24, 96, 144, 10, Darken(c, 0.3));
    s.Rect(86, 90, 20, 22, Palette::Gold, 4);
    s.Path(P().M(36, 70).L(156, 70), "none", Stroke("#ffffff", 3) + Opacity(0.25));
    return s;
}

Svg StocksItem() {
    Svg s = ItemCanvas(70);
    s.Rect(20, 24, 152, 118, "#1b1f2a", 10);
    s.Rect(28, 32, 136, 102, "#0b132b", 4);
    // These are y positions on the canvas, so a smaller number means a higher price. The loop
    // below counts to 8 and must match the number of values.
    const double vals[] = {110, 96, 102, 82, 88, 64, 70, 48};
    for (int i = 0; i < 8; ++i) {
        double x = 38 + i * 16, y = vals[i];
        // A candle is green when it stands higher than the one before: 96 after 110 is green, 102
        // after 96 is red. The first has no predecessor, and testing i == 0 first prevents a read
        // before the array.
        bool up = i == 0 || vals[i] < vals[i - 1];
        s.Rect(x, y, 10, 22, up ? "#3bb273" : "#e63946", 2);
        s.Line(x + 5, y - 6, x + 5, y + 28, up ? "#3bb273" : "#e63946", 2);
    }
    // The trend line has its own points and does not follow vals, so new candle values mean
    // redrawing it by hand.
    s.Polyline({{36, 122}, {76, 100}, {104, 108}, {152, 52}}, Palette::Orange, 5);
    s.Path(P().M(140, 48).L(158, 44).L(154, 62).Z(), Palette::Orange);
    s.Rect(84, 142, 24, 16, "#3a3f4b");
    s.Rect(64, 156, 64, 8, "#3a3f4b", 4);
    return s;
}

Svg BlogItem() {
    Svg s = ItemCanvas(80);
    s.Rect(38, 40, 116, 84, "#2b2d42", 8);
    s.Rect(44, 46, 104, 72, "#f8f9fa", 3);
    s.Rect(50, 52, 92, 14, Palette::Orange, 3);
    s.Rect(50, 72, 40, 38, "#bde0fe", 3);
    for (int i = 0; i < 4; ++i)
        s.Rect(96, 74 + i * 10, 44, 5, "#8d99ae", 2.5);
    s.Path(P().M(22, 130).L(170, 130).L(182, 148).L(10, 148).Z(), "#5d6878");
    s.Rect(80, 134, 32, 6, "#3a3f4b", 3);
    // Body and tip share one group, so they turn together and the tip stays joined to the body at
    // y = 82.
    s.Group("transform=\"rotate(35 160 60)\"");
    s.Rect(154, 12, 12, 70, "#e63946", 3);
    s.Path(P().M(154, 82).L(166, 82).L(160, 96).Z(), "#f4d58d");
    s.End();
    return s;
}

Svg LotteryItem() {
    Svg s = ItemCanvas(70);
    s.Group("transform=\"rotate(-10 96 96)\"");
    s.Rect(22, 56, 148, 84, "#ffd166", 10);
    s.Line(124, 60, 124, 136, "#e09f3e", 3, " stroke-dasharray=\"6 6\"");
    // The 26.0 makes the braced x a double; a plain int computed from i would be a narrowing
    // conversion, which braces reject. The stars at 46, 72 and 98 line up with the middles of the
    // boxes below.
    for (int i = 0; i < 3; ++i)
        s.Shape(Star({46 + i * 26.0, 88}, 10, 4.2), "#e63946");
    for (int i = 0; i < 3; ++i)
        s.Rect(36 + i * 26, 110, 20, 12, "#ffffff", 3, Opacity(0.8));
    // The stub's mark is centred between the perforation at x = 124 and the ticket's edge at 170.
    s.Circle(147, 98, 14, "#e63946");
    s.Circle(147, 98, 7, "#ffffff");
    s.End();
    return s;
}

} // namespace

int main(int argc, char** argv) {
    Writer out(argc, argv);

    // Each row holds the key, the disc colour and the emblem. The key becomes the file name
    // exactly as spelled, so changing one renames the picture. Three emblems repeat their disc
    // colour: Pulse, NoMistake and Charity.
    const std::vector<std::tuple<std::string, std::string, Emblem>> achievements = {
        {"FIRST_GAME", "#1e6fc2", FirstGame},
        {"PERFECT_GAME", "#6a4c93", PerfectGame},
        {"BEST_IN_THE_WORLD", "#1f8a8a", BestInTheWorld},
        {"PULSE", "#d62839", Pulse},
        {"PERSONAL_FOUL", "#e09f00", PersonalFoul},
        {"TECHNICAL_FOUL", "#f57c00", TechnicalFoul},
        {"DISQUALIFYING_FOUL", "#8e1b2a", DisqualifyingFoul},
        {"NO_MISTAKE", "#2e7d4f", NoMistake},
        {"TOP_BLOGGER", "#c2307a", TopBlogger},
        {"CHARITY", "#e76f51", Charity},
        {"NO_CORRUPTION", "#1f3160", NoCorruption},
        {"SEASON", "#3a6fd8", SeasonBadge},
        {"WORLD_CUP", "#14213d", WorldCupBadge},
    };
    for (const auto& [name, disc, emblem] : achievements)
        out.Save("Sprites/Achievements/" + name, Achievement(disc, emblem));
    // Saved apart from the table because Achievement always uses a gold rim.
    out.Save("Sprites/Achievements/Locked", LockedBadge());

    // The table takes only functions without parameters, which is why Building is reached through
    // Apartments. As with the badges, keys are used unchanged as file names.
    const std::vector<std::pair<std::string, Svg (*)()>> goods = {
        {"CASUAL_CLOTHES", CasualClothes},
        {"BUSINESS_CLOTHES", BusinessClothes},
        {"LEATHER_JACKET", LeatherJacket},
        {"SNEAKERS", Sneakers},
        {"SHOES", Shoes},
        {"CHEAP_WATCH", CheapWatch},
        {"EXPENSIVE_WATCH", ExpensiveWatch},
        {"SUNGLASSES", Sunglasses},
        {"BOOKS", Books},
        {"SMARTPHONE", Smartphone},
        {"VIDEOGAMES", VideoGames},
        {"TV", Tv},
        {"TREADMIL", Treadmill},
        {"APPARTMENTS", Apartments},
        {"BIG_HOUSE", BigHouse},
        {"ISLAND", IslandItem},
        {"BICYCLE", BicycleItem},
        {"CAR", CarItem},
        {"HELICOPTER", HelicopterItem},
        {"JET", JetItem},
        {"YACHT", YachtItem},
        {"GOLD", GoldItem},
        {"BUSINESS", BusinessItem},
        {"STOCKS", StocksItem},
        {"BLOG", BlogItem},
        {"LOTTERY", LotteryItem},
    };
    for (const auto& [name, make] : goods)
        out.Save("Sprites/Shop/" + name, make());
    return out.Finish("gen-items");
}
