#pragma once

// Drawings used by more than one generator: the whistle, the trophy, the heart and the speech bubble.

#include "Svg.h"

namespace Gen {

// A whistle seen from the side, centred on (cx, cy), about 60 * k wide: a round chamber with the mouthpiece
// running off its top to the right.
inline void WhistleGlyph(Svg& s, double cx, double cy, double k, const std::string& body, const std::string& hole,
                         const std::string& mouth = "") {
    auto X = [&](double x) { return cx + x * k; };
    auto Y = [&](double y) { return cy + y * k; };
    const double r = 19, ccx = -10, ccy = 5, joinY = -1;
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
    if (!mouth.empty()) s.Rect(X(17), Y(-16), 13 * k, 15 * k, mouth, 4 * k);
    s.Rect(X(-1), Y(-16), 9 * k, 5 * k, hole, 2 * k);
    s.Circle(X(ccx), Y(ccy), 5 * k, hole);
}

inline void TrophyShape(Svg& s, double cx, double top, double k, const std::string& gold, const std::string& dark) {
    auto X = [&](double x) { return cx + x * k; };
    auto Y = [&](double y) { return top + y * k; };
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
    Poly p;
    AddCubic(p, {c.x, c.y + r}, {c.x - r * 1.6, c.y - r * 0.1}, {c.x - r * 0.9, c.y - r * 1.4}, {c.x, c.y - r * 0.55},
             14);
    AddCubic(p, {c.x, c.y - r * 0.55}, {c.x + r * 0.9, c.y - r * 1.4}, {c.x + r * 1.6, c.y - r * 0.1}, {c.x, c.y + r},
             14);
    return p;
}

// A speech bubble: a rounded box with a tail at its lower left (tail x offset, tail length).
inline std::string Bubble(double x, double y, double w, double h, double r, double tailX, double tail) {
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

} // namespace Gen
