// Writes the match pieces: the ten court pictures, the six shirt tokens and the three balls.
// Usage: gen-court [assets folder]   (default: ./assets)

#include "Svg.h"

using namespace Gen;

namespace {

// Court geometry: the picture covers the grid's drawing area of 29 x 19 cell spacings at 40 px per spacing, so the
// corner cells sit on the picture's corners and the basket spots (+-200 of 217.5 half-width units at a spacing of 15)
// fall at x = 46.7 and 1113.3.
constexpr double CourtW = 1160, CourtH = 760, Cell = 40;
constexpr double Edge = 18;                                   // boundary line inset
constexpr double BasketX = CourtW / 2 - 200.0 / 15 * Cell;    // 46.7
constexpr double FreeThrowX = CourtW / 2 - 120.0 / 15 * Cell; // 260
constexpr double MidY = CourtH / 2;

struct CourtStyle {
    int number;
    std::string wood;  // base plank tone
    std::string paint; // key and centre circle
    std::string apron; // out-of-bounds band
    int emblem;        // 0 ball, 1 star, 2 rings, 3 chevron
};

void Planks(Svg& s, const CourtStyle& st, Rng& rng) {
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
void HalfMarkings(Svg& s, const CourtStyle& st) {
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

void Emblem(Svg& s, const CourtStyle& st) {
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

Svg CourtPicture(const CourtStyle& st) {
    Svg s(CourtW, CourtH);
    Rng rng(Hash("court") + st.number);
    Planks(s, st, rng);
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
    return s;
}

// A shirt token: a tank top in the team colour with room for the number in the middle.
struct ShirtStyle {
    std::string name, colour, trim, side;
};

Svg Shirt(const ShirtStyle& st) {
    Svg s(96, 96);
    s.Ellipse(48, 89, 32, 5, "#000000", Opacity(0.28));
    std::string body = P().M(48, 27)
                           .Q(39, 25, 36, 8)
                           .L(25, 8)
                           .Q(25, 29, 12, 36)
                           .L(14, 84)
                           .Q(48, 90, 82, 84)
                           .L(84, 36)
                           .Q(71, 29, 71, 8)
                           .L(60, 8)
                           .Q(57, 25, 48, 27)
                           .Z();
    s.Path(body, st.colour);
    // Side panels, then a light sheen on the upper left.
    s.Path(P().M(13, 44).L(21, 42).L(21, 86).L(14, 85).Z(), st.side);
    s.Path(P().M(83, 44).L(75, 42).L(75, 86).L(82, 85).Z(), st.side);
    s.Path(body, s.Linear(10, 8, 70, 80, {{0, "#ffffff"}, {0.6, "#ffffff"}, {1, "#000000"}}), Opacity(0.14));
    s.Path(P().M(36, 8).Q(39, 25, 48, 27).Q(57, 25, 60, 8), "none", Stroke(st.trim, 4.5));
    s.Path(P().M(25, 8).Q(25, 29, 12, 36), "none", Stroke(st.trim, 4.5));
    s.Path(P().M(71, 8).Q(71, 29, 84, 36), "none", Stroke(st.trim, 4.5));
    s.Path(P().M(15, 80).Q(48, 86, 81, 80), "none", Stroke(st.trim, 3) + Opacity(0.8));
    s.Path(body, "none", Stroke("#0b1426", 3) + Opacity(0.7));
    return s;
}

struct BallStyle {
    int number;
    std::string base, seam, panel;
};

Svg Ball(const BallStyle& st) {
    Svg s(64, 64);
    const double c = 32, r = 27;
    s.Ellipse(c + 2, c + 4, r, r * 0.96, "#000000", Opacity(0.22));
    s.Circle(
        c, c, r,
        s.Radial(c - 9, c - 10, r * 1.5, {{0, Lighten(st.base, 0.35)}, {0.5, st.base}, {1, Darken(st.base, 0.35)}}));
    if (!st.panel.empty()) {
        // Two opposite panels in a second colour (a street ball).
        s.Path(P().M(c, c - r).A(r, r, 0, false, true, c + r, c).L(c, c).Z(), st.panel);
        s.Path(P().M(c, c + r).A(r, r, 0, false, true, c - r, c).L(c, c).Z(), st.panel);
    }
    std::string seam = Stroke(st.seam, 2.6);
    s.Line(c - r, c, c + r, c, st.seam, 2.6);
    s.Line(c, c - r, c, c + r, st.seam, 2.6);
    s.Path(P().M(c - 17, c - 21).Q(c - 5, c, c - 17, c + 21), "none", seam);
    s.Path(P().M(c + 17, c - 21).Q(c + 5, c, c + 17, c + 21), "none", seam);
    s.Circle(c, c, r, "none", Stroke(Darken(st.base, 0.5), 2));
    s.Ellipse(c - 10, c - 12, 7, 4, "#ffffff",
              Opacity(0.35) + " transform=\"rotate(-35 " + Num(c - 10) + " " + Num(c - 12) + ")\"");
    return s;
}

} // namespace

int main(int argc, char** argv) {
    Writer out(argc, argv);
    const std::vector<CourtStyle> courts = {
        {1, "#e2b47a", Palette::Navy, Palette::Navy, 0}, {2, "#d89a58", Palette::Orange, "#1f3160", 1},
        {4, "#ecd3a6", "#c0392b", "#a32a2a", 2},         {5, "#b87040", Palette::Navy, "#6b3f22", 3},
        {6, "#e0ae72", "#1e6fc2", "#16508f", 0},         {8, "#cdbfa8", "#1f8a8a", "#176b6b", 1},
        {9, "#d99c5c", "#2e7d4f", "#235f3c", 2},         {10, "#eed5ab", "#5b3a8c", "#46296f", 3},
        {11, "#94603a", Palette::Orange, "#1a1a1a", 1},  {12, "#e4b87f", "#222a38", Palette::OrangeDark, 0},
    };
    for (const auto& c : courts) {
        std::string n = std::to_string(c.number);
        out.Save("Sprites/Basketball/Court/" + n + "/" + n, CourtPicture(c));
    }

    const std::vector<ShirtStyle> shirts = {
        {"Black", "#000000", "#fca311", "#2a2a2a"}, {"White", "#ffffff", "#14213d", "#dfe4ec"},
        {"Green", "#32cd32", "#ffffff", "#26a326"}, {"Yellow", "#ffd700", "#14213d", "#e6bd00"},
        {"Red", "#dc143c", "#ffffff", "#b01030"},   {"Blue", "#1e90ff", "#ffffff", "#1573d1"},
    };
    for (const auto& sh : shirts)
        out.Save("Sprites/Player Icons/" + sh.name, Shirt(sh));

    const std::vector<BallStyle> balls = {
        {1, "#e8702a", "#3a1d0e", ""},
        {2, "#c9652f", "#2b1408", ""},
        {3, "#f08a24", "#14213d", "#1f3160"},
    };
    for (const auto& b : balls)
        out.Save("Sprites/Basketball/Balls/" + std::to_string(b.number), Ball(b));
    return out.Finish("gen-court");
}
