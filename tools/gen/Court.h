#pragma once

// The basketball court seen from above, shared by the court pictures and the scenes that show a court.

#include "Svg.h"

namespace Gen {

// Court geometry: the picture covers the grid's drawing area of 29 x 19 cell spacings at 40 px per spacing, so the
// corner cells sit on the picture's corners and the basket spots (+-200 of 217.5 half-width units at a spacing of 15)
// fall at x = 46.7 and 1113.3.
inline constexpr double CourtW = 1160, CourtH = 760, Cell = 40;
inline constexpr double Edge = 18;                                   // boundary line inset
inline constexpr double BasketX = CourtW / 2 - 200.0 / 15 * Cell;    // 46.7
inline constexpr double FreeThrowX = CourtW / 2 - 120.0 / 15 * Cell; // 260
inline constexpr double MidY = CourtH / 2;

struct CourtStyle {
    int number;
    std::string wood;  // base plank tone
    std::string paint; // key and centre circle
    std::string apron; // out-of-bounds band
    int emblem;        // 0 ball, 1 star, 2 rings, 3 chevron
};

inline void Planks(Svg& s, const CourtStyle& st, Rng& rng) {
    s.Rect(0, 0, CourtW, CourtH, st.wood);
    const double row = 19;
    for (int i = 0; i * row < CourtH; ++i) {
        double t = rng.Real(-1, 1);
        std::string tone = t > 0 ? Lighten(st.wood, 0.10 * t) : Darken(st.wood, -0.09 * t);
        s.Rect(0, i * row, CourtW, row, tone);
        double x = rng.Real(-200, 0);
        while (x < CourtW) {
            x += rng.Real(180, 340);
            s.Line(x, i * row + 1, x, i * row + row - 1, Darken(st.wood, 0.35), 1.5, Opacity(0.35));
        }
        s.Line(0, i * row, CourtW, i * row, Darken(st.wood, 0.25), 1, Opacity(0.5));
    }
    // A soft sheen in the middle and darker corners, as under arena lights.
    s.Rect(0, 0, CourtW, CourtH,
           s.Radial(CourtW / 2, MidY, CourtW * 0.62, {{0, "#ffffff"}, {0.55, "#ffffff"}, {1, "#000000"}}), 0,
           Opacity(0.16));
}

// One half of the markings; the other half is the same mirrored.
inline void HalfMarkings(Svg& s, const CourtStyle& st) {
    const std::string line = "#ffffff";
    const double lw = 5;
    double keyTop = MidY - 110, keyH = 220;
    s.Rect(Edge, keyTop, FreeThrowX - Edge, keyH, st.paint, 0, Opacity(0.85));
    s.Rect(Edge, keyTop, FreeThrowX - Edge, keyH, "none", 0, Stroke(line, lw));
    // Free-throw circle: solid toward the centre, dashed inside the key.
    s.Path(P().M(FreeThrowX, MidY - 110).A(110, 110, 0, false, true, FreeThrowX, MidY + 110), "none", Stroke(line, lw));
    s.Path(P().M(FreeThrowX, MidY - 110).A(110, 110, 0, false, false, FreeThrowX, MidY + 110), "none",
           Stroke(line, lw, "butt") + " stroke-dasharray=\"18 14\"");
    // Lane marks.
    for (double x : {90.0, 130.0, 170.0, 210.0}) {
        s.Line(x, keyTop - 12, x, keyTop, line, 4);
        s.Line(x, keyTop + keyH, x, keyTop + keyH + 12, line, 4);
    }
    // Three-point line.
    double cornerY = 50, r = 340, dx = std::sqrt(r * r - (MidY - cornerY) * (MidY - cornerY));
    s.Path(P().M(Edge, cornerY)
               .L(BasketX + dx, cornerY)
               .A(r, r, 0, false, true, BasketX + dx, CourtH - cornerY)
               .L(Edge, CourtH - cornerY),
           "none", Stroke(line, lw));
    // No-charge arc, backboard, rim and net seen from above.
    s.Path(P().M(BasketX, MidY - 52).A(52, 52, 0, false, true, BasketX, MidY + 52), "none", Stroke(line, 4));
    s.Rect(Edge - 10, MidY - 8, BasketX - Edge - 2, 16, "#5b6577", 3);
    s.Rect(BasketX - 17, MidY - 40, 7, 80, "#f2f4f7", 2, Stroke("#5b6577", 2));
    s.Circle(BasketX + 4, MidY, 15, "#ffffff", Opacity(0.55));
    s.Circle(BasketX + 4, MidY, 15, "none", Stroke("#ff5a1f", 4.5));
    for (int k = -1; k <= 1; ++k)
        s.Line(BasketX + 4 + 9 * k, MidY - 11, BasketX + 4 + 9 * k, MidY + 11, "#d8dde6", 1.2);
}

inline void Emblem(Svg& s, const CourtStyle& st) {
    double cx = CourtW / 2, cy = MidY;
    const std::string light = "#ffffff";
    switch (st.emblem) {
    case 0: // ball seams
        s.Circle(cx, cy, 40, Palette::Orange, Stroke(light, 4));
        s.Line(cx - 40, cy, cx + 40, cy, st.paint, 3);
        s.Line(cx, cy - 40, cx, cy + 40, st.paint, 3);
        s.Path(P().M(cx - 26, cy - 30).Q(cx - 10, cy, cx - 26, cy + 30), "none", Stroke(st.paint, 3));
        s.Path(P().M(cx + 26, cy - 30).Q(cx + 10, cy, cx + 26, cy + 30), "none", Stroke(st.paint, 3));
        break;
    case 1:
        s.Shape(Star({cx, cy + 3}, 46, 19), light, Opacity(0.9));
        break;
    case 2:
        s.Circle(cx, cy, 42, "none", Stroke(light, 5));
        s.Circle(cx, cy, 22, light, Opacity(0.9));
        break;
    default:
        for (int k = 0; k < 2; ++k) {
            double off = k * 26 - 13;
            s.Path(P().M(cx - 30 + off, cy - 34).L(cx + off, cy).L(cx - 30 + off, cy + 34), "none", Stroke(light, 10));
        }
        break;
    }
}

// Draws the court in its own coordinates (0..CourtW, 0..CourtH); wrap it in a transform to place it elsewhere.
// Without planks the floor is a flat painted surface, as on an outdoor court.
inline void DrawCourt(Svg& s, const CourtStyle& st, bool planks = true) {
    Rng rng(Hash("court") + static_cast<uint64_t>(st.number));
    if (planks)
        Planks(s, st, rng);
    else
        s.Rect(0, 0, CourtW, CourtH, st.wood);
    // Apron: a coloured band outside the lines, with a thin light edge toward the floor.
    const double band = Edge - 2.5;
    s.Path(P().M(0, 0).H(CourtW).V(CourtH).H(0).Z().M(band, band).V(CourtH - band).H(CourtW - band).V(band).Z(),
           st.apron, " fill-rule=\"evenodd\" opacity=\"0.92\"");
    HalfMarkings(s, st);
    s.Group("transform=\"translate(" + Num(CourtW) + " 0) scale(-1 1)\"");
    HalfMarkings(s, st);
    s.End();
    s.Line(CourtW / 2, Edge, CourtW / 2, CourtH - Edge, "#ffffff", 5);
    s.Circle(CourtW / 2, MidY, 110, st.paint, Opacity(0.85));
    s.Circle(CourtW / 2, MidY, 110, "none", Stroke("#ffffff", 5));
    Emblem(s, st);
    s.Rect(Edge, Edge, CourtW - 2 * Edge, CourtH - 2 * Edge, "none", 0, Stroke("#ffffff", 6));
    // Team benches marks on the apron (sideline, both halves).
    for (double x : {CourtW / 2 - 250, CourtW / 2 + 250})
        s.Line(x, CourtH - Edge, x, CourtH - 2, "#ffffff", 4);
}

inline Svg CourtPicture(const CourtStyle& st) {
    Svg s(CourtW, CourtH);
    DrawCourt(s, st);
    return s;
}

} // namespace Gen
