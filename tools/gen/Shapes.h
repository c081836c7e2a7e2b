/*
 * Turns fixed tables of coordinates into pictures that can be placed and scaled anywhere. Some
 * functions only return an outline, as path data or points, and leave the painting to the caller;
 * the rest append elements straight to the given Svg. Those that paint scale in one of two ways: X
 * and Y helpers compute each coordinate in code, or a group with a transform wraps numbers from a
 * 192 box. Later elements cover earlier ones, so the order of the calls is part of each drawing.
 */
#pragma once

// Drawings used by more than one generator: the whistle, the trophy, the heart, the speech bubble, and a few
// vehicles and a gamepad seen from the side.

#include "Svg.h"

namespace Gen {

// A whistle seen from the side, centred on (cx, cy), about 60 * k wide: a round chamber with the mouthpiece
// running off its top to the right.
// The outline of a tank top in a 96 x 96 box, scaled by k.
inline std::string JerseyPath(double k) {
    // Scales x and y values alike, so the outline grows from the box's corner (0, 0) and not from
    // its middle.
    auto p = [k](std::initializer_list<double> v) {
        std::vector<double> out;
        for (double x : v)
            out.push_back(x * k);
        return out;
    };
    // Fourteen points as x, y pairs, mirrored about x = 48: 39 pairs with 57, 25 with 71, 12 with
    // 84. Move a point together with its partner to keep the shirt even. The path below reads them
    // by index, so inserting a pair shifts the later indices.
    auto q =
        p({48, 27, 39, 25, 36, 8, 25, 8, 25, 29, 12, 36, 14, 84, 48, 90, 82, 84, 84, 36, 71, 29, 71, 8, 60, 8, 57, 25});
    return P()
        .M(q[0], q[1])
        .Q(q[2], q[3], q[4], q[5])
        .L(q[6], q[7])
        .Q(q[8], q[9], q[10], q[11])
        .L(q[12], q[13])
        .Q(q[14], q[15], q[16], q[17])
        .L(q[18], q[19])
        .Q(q[20], q[21], q[22], q[23])
        .L(q[24], q[25])
        .Q(q[26], q[27], q[0], q[1])
        .Z();
}

inline void WhistleGlyph(Svg& s, double cx, double cy, double k, const std::string& body, const std::string& hole,
                         const std::string& mouth = "") {
    // X and Y map local units to the picture. Widths, heights, radii and stroke widths do not pass
    // through them and need their own factor k.
    auto X = [&](double x) { return cx + x * k; };
    auto Y = [&](double y) { return cy + y * k; };
    const double r = 19, ccx = -10, ccy = 5, joinY = -1;
    // Where the chamber's circle meets the mouthpiece's lower edge: sqrt(19 * 19 - 6 * 6) is about
    // 18.03, so joinX is about 8.03. The large arc then runs clockwise from there, under the
    // chamber and up to its top at y = -14, and Z closes the last step to -16.
    double joinX = ccx + std::sqrt(r * r - (joinY - ccy) * (joinY - ccy));
    std::string shape = P().M(X(ccx), Y(-16))
                            .L(X(24), Y(-16))
                            .Q(X(30), Y(-16), X(30), Y(-10))
                            .L(X(30), Y(-7))
                            .Q(X(30), Y(joinY), X(24), Y(joinY))
                            .L(X(joinX), Y(joinY))
                            .A(r * k, r * k, 0, true, true, X(ccx), Y(ccy - r))
                            .Z();
    s.Path(shape, body);
    // Covers the tip of the mouthpiece, from x = 17 to 30 and y = -16 to -1. The height 15 has to
    // follow joinY if that moves. With no mouth colour the tip keeps the body's.
    if (!mouth.empty()) s.Rect(X(17), Y(-16), 13 * k, 15 * k, mouth, 4 * k);
    s.Rect(X(-1), Y(-16), 9 * k, 5 * k, hole, 2 * k);
    s.Circle(X(ccx), Y(ccy), 5 * k, hole);
}

inline void TrophyShape(Svg& s, double cx, double top, double k, const std::string& gold, const std::string& dark) {
    // Here y counts down from the top of the drawing: the cup starts at 4 and the base ends at 88
    // + 12 = 100, so the trophy is about 100 * k high.
    auto X = [&](double x) { return cx + x * k; };
    auto Y = [&](double y) { return top + y * k; };
    // The handles come first because their ends lie within the cup's outline, which then covers
    // them.
    s.Path(P().M(X(-30), Y(12)).Q(X(-52), Y(12), X(-50), Y(30)).Q(X(-46), Y(48), X(-22), Y(52)), "none",
           Stroke(dark, 7 * k));
    s.Path(P().M(X(30), Y(12)).Q(X(52), Y(12), X(50), Y(30)).Q(X(46), Y(48), X(22), Y(52)), "none",
           Stroke(dark, 7 * k));
    s.Path(P().M(X(-34), Y(4))
               .L(X(34), Y(4))
               .L(X(30), Y(36))
               .Q(X(24), Y(64), X(0), Y(66))
               .Q(X(-24), Y(64), X(-30), Y(36))
               .Z(),
           gold);
    s.Rect(X(-7), Y(64), 14 * k, 16 * k, dark);
    s.Rect(X(-24), Y(78), 48 * k, 12 * k, gold, 4 * k);
    s.Rect(X(-30), Y(88), 60 * k, 12 * k, dark, 4 * k);
    s.Path(P().M(X(-22), Y(12)).Q(X(-20), Y(44), X(-6), Y(56)), "none", Stroke("#ffffff", 5 * k) + Opacity(0.45));
}

inline Poly HeartPoly(Pt c, double r) {
    // Two mirrored curves, from the lower tip up the left side to the notch and down the right
    // side. That gives 1 + 14 + 14 = 29 points, the last one equal to the first. With r = 10
    // around (0, 0) the tip is at y = 10 and the notch at y = -5.5.
    Poly p;
    AddCubic(p, {c.x, c.y + r}, {c.x - r * 1.6, c.y - r * 0.1}, {c.x - r * 0.9, c.y - r * 1.4}, {c.x, c.y - r * 0.55},
             14);
    AddCubic(p, {c.x, c.y - r * 0.55}, {c.x + r * 0.9, c.y - r * 1.4}, {c.x + r * 1.6, c.y - r * 0.1}, {c.x, c.y + r},
             14);
    return p;
}

// A speech bubble: a rounded box with a tail at its lower left (tail x offset, tail length).
inline std::string Bubble(double x, double y, double w, double h, double r, double tailX, double tail) {
    // Bottom edge of the box; the tail reaches down to b + tail, so leave room for it. The path
    // runs right to left here: with x = 0, tailX = 20 and tail = 10 it leaves the edge at 32,
    // touches the tip at 20 and returns at 22. These points must stay between the rounded corners
    // or the outline doubles back.
    double b = y + h;
    return P()
        .M(x + r, y)
        .L(x + w - r, y)
        .Q(x + w, y, x + w, y + r)
        .L(x + w, b - r)
        .Q(x + w, b, x + w - r, b)
        .L(x + tailX + tail * 1.2, b)
        .L(x + tailX, b + tail)
        .L(x + tailX + tail * 0.2, b)
        .L(x + r, b)
        .Q(x, b, x, b - r)
        .L(x, y + r)
        .Q(x, y, x + r, y)
        .Z();
}

// A car from the side, drawn in a 192 box with its wheels on y = 160; (x, y) is where that box's centre bottom goes.
inline void CarShape(Svg& s, double x, double y, double k, const std::string& c) {
    // Transforms apply from right to left: the box's point (96, 160) moves to the origin, is
    // scaled, then lands on (x, y). With k = 0.5 and (100, 200), box point (14, 140) ends at (59,
    // 190). Num keeps two decimals, so a k of 0.333 scales by 0.33. Stroke widths inside the group
    // scale along.
    s.Group("transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(k) + ") translate(-96 -160)\"");
    s.Path(P().M(14, 140)
               .L(14, 118)
               .Q(16, 106, 34, 102)
               .L(62, 98)
               .Q(80, 76, 110, 76)
               .Q(136, 78, 150, 98)
               .L(170, 104)
               .Q(182, 110, 180, 140)
               .Z(),
           c);
    s.Path(P().M(68, 98).Q(84, 82, 106, 82).L(108, 98).Z(), "#bde0fe");
    s.Path(P().M(114, 82).Q(132, 84, 142, 98).L(114, 98).Z(), "#bde0fe");
    // A darker sill across the body, painted before the wheels so that they cover it.
    s.Rect(14, 134, 168, 10, Darken(c, 0.3), 5);
    for (double x : {50.0, 146.0}) {
        s.Circle(x, 142, 18, "#1b1f2a");
        s.Circle(x, 142, 8, "#c9d1dc");
    }
    s.Rect(166, 112, 12, 8, "#ffd166", 3);
    s.Path(P().M(40, 112).L(160, 110), "none", Stroke("#ffffff", 3) + Opacity(0.35));
    s.End();
}

// A helicopter from the side in a 192 box, placed like CarShape.
inline void HelicopterShape(Svg& s, double x, double y, double k, const std::string& c) {
    s.Group("transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(k) + ") translate(-96 -160)\"");
    s.Line(20, 40, 172, 40, "#2b2d42", 6);
    s.Rect(90, 40, 10, 16, "#2b2d42");
    s.Path(P().M(50, 60).Q(60, 54, 110, 56).Q(146, 60, 146, 96).Q(146, 122, 110, 122).L(70, 122).Q(48, 122, 46, 96).Z(),
           c);
    s.Path(P().M(120, 62).Q(140, 70, 142, 92).L(118, 92).Z(), "#bde0fe");
    s.Path(P().M(50, 84).L(10, 76).L(10, 90).L(48, 100).Z(), c);
    s.Circle(12, 80, 12, "none", Stroke("#2b2d42", 3));
    s.Polyline({{66, 122}, {60, 146}}, "#2b2d42", 5);
    s.Polyline({{120, 122}, {126, 146}}, "#2b2d42", 5);
    // The skid is the lowest part, at y = 148 and 6 wide, so it ends at 151 and the drawing stays
    // 9 * k above the given y.
    s.Line(44, 148, 148, 148, "#2b2d42", 6);
    s.End();
}

inline void YachtShape(Svg& s, double cx, double cy, double k) {
    // The origin is the middle of the deck line: the hull reaches 28 units below it and the upper
    // cabin 42 above.
    auto X = [&](double x) { return cx + x * k; };
    auto Y = [&](double y) { return cy + y * k; };
    s.Path(P().M(X(-84), Y(0)).L(X(84), Y(0)).L(X(62), Y(28)).L(X(-70), Y(28)).Z(), "#f5f7fa");
    s.Rect(X(-70), Y(18), 132 * k, 6 * k, "#1f3160");
    s.Path(P().M(X(-54), Y(0)).L(X(-44), Y(-24)).L(X(40), Y(-24)).L(X(58), Y(0)).Z(), "#e9ecef");
    s.Path(P().M(X(-34), Y(-24)).L(X(-26), Y(-42)).L(X(20), Y(-42)).L(X(30), Y(-24)).Z(), "#dee2e6");
    // Five windows 17 units apart: the last starts at -38 + 4 * 17 = 30 and ends at 40, still
    // inside the sloping cabin wall.
    for (int i = 0; i < 5; ++i)
        s.Rect(X(-38 + i * 17), Y(-17), 10 * k, 8 * k, "#3a86ff", 2 * k);
    s.Rect(X(-18), Y(-38), 30 * k, 8 * k, "#3a86ff", 2 * k);
}

inline void GamepadShape(Svg& s, double cx, double cy, double k, const std::string& body) {
    auto X = [&](double x) { return cx + x * k; };
    auto Y = [&](double y) { return cy + y * k; };
    s.Path(P().M(X(-44), Y(-24))
               .L(X(44), Y(-24))
               .Q(X(72), Y(-24), X(76), Y(14))
               .Q(X(80), Y(44), X(58), Y(42))
               .Q(X(44), Y(40), X(30), Y(20))
               .L(X(-30), Y(20))
               .Q(X(-44), Y(40), X(-58), Y(42))
               .Q(X(-80), Y(44), X(-76), Y(14))
               .Q(X(-72), Y(-24), X(-44), Y(-24))
               .Z(),
           body);
    // The two bars of the cross share the centre (-36, -3.5); the half units in the second bar are
    // what centres it.
    s.Rect(X(-50), Y(-8), 28 * k, 9 * k, "#ffffff", 3 * k);
    s.Rect(X(-40.5), Y(-17.5), 9 * k, 28 * k, "#ffffff", 3 * k);
    // The four buttons sit 12 units from the point (42, 2), one in each direction.
    s.Circle(X(42), Y(-10), 6 * k, "#e63946");
    s.Circle(X(54), Y(2), 6 * k, "#2a9d8f");
    s.Circle(X(30), Y(2), 6 * k, Palette::Orange);
    s.Circle(X(42), Y(14), 6 * k, "#3a86ff");
}

inline void Wheel(Svg& s, double cx, double cy, double r, const std::string& tyre, double spokes) {
    s.Circle(cx, cy, r, "none", Stroke(tyre, r * 0.22));
    for (int i = 0; i < spokes; ++i) {
        // Each line is a full diameter, so half a turn is enough: 6 lines lie 30 degrees apart and
        // look like 12 spokes. With 0 only the rim and the hub are drawn.
        double a = i * Pi / spokes;
        s.Line(cx - r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a), "#8d99ae", 1.6);
    }
    s.Circle(cx, cy, r * 0.15, "#5d6878");
}

// A bicycle from the side in a 192 box, placed like CarShape.
inline void BicycleShape(Svg& s, double x, double y, double k, const std::string& frame) {
    s.Group("transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(k) + ") translate(-96 -160)\"");
    Wheel(s, 50, 126, 32, "#2b2d42", 6);
    Wheel(s, 142, 126, 32, "#2b2d42", 6);
    // The first point is repeated at the end because Polyline leaves its path open.
    s.Polyline({{50, 126}, {84, 126}, {122, 82}, {74, 82}, {50, 126}}, frame, 7);
    s.Polyline({{84, 126}, {70, 70}}, frame, 7);
    s.Polyline({{122, 82}, {142, 126}}, frame, 7);
    s.Polyline({{122, 82}, {118, 62}, {134, 60}}, "#2b2d42", 6);
    s.Rect(58, 62, 26, 8, "#2b2d42", 4);
    s.Circle(84, 126, 7, "#5d6878");
    s.End();
}

} // namespace Gen
