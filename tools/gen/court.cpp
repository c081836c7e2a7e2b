// Writes the match pieces: the ten court pictures, the six shirt tokens with their ring and the three balls.
// Usage: gen-court [assets folder]   (default: ./assets)

#include "Court.h"
#include "Shapes.h"

using namespace Gen;

namespace {

// A shirt token: a tank top in the team colour with room for the number in the middle.
struct ShirtStyle {
    std::string name, colour, trim, side;
};

Svg Shirt(const ShirtStyle& st) {
    Svg s(96, 96);
    s.Ellipse(48, 89, 32, 5, "#000000", Opacity(0.28));
    std::string body = JerseyPath(1);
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

// The shirt's silhouette, widened by a round stroke, in white: the match tints it to outline a shirt on any floor.
Svg ShirtRing() {
    Svg s(96, 96);
    s.Path(JerseyPath(1), "#ffffff", Stroke("#ffffff", 8));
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
    out.Save("Sprites/Player Icons/Ring", ShirtRing());

    const std::vector<BallStyle> balls = {
        {1, "#e8702a", "#3a1d0e", ""},
        {2, "#c9652f", "#2b1408", ""},
        {3, "#f08a24", "#14213d", "#1f3160"},
    };
    for (const auto& b : balls)
        out.Save("Sprites/Basketball/Balls/" + std::to_string(b.number), Ball(b));
    return out.Finish("gen-court");
}
