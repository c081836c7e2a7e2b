// Writes the full-screen backgrounds: the match backgrounds by match type (street courts, division gyms, first
// division and cup arenas, all seen from above like the court) and the backgrounds of the menu, hub and interview.
// The match court is drawn over the middle, so the surroundings carry the scene. Backgrounds listed as light in the
// match screen (Street 5, 6, 8 and League 1 17, 19) are light at the top and sides, the others dark.
// Usage: gen-backgrounds [assets folder]   (default: ./assets)

#include "Court.h"

using namespace Gen;

namespace {

constexpr double W = 1920, H = 1080;
// Where the match court sits on screen (the court picture scaled to 900 px high, centred).
constexpr double CourtScale = 900.0 / CourtH, CourtX = (W - CourtW * CourtScale) / 2, CourtY = (H - 900) / 2;
// The floor around the court.
constexpr double FloorX = 230, FloorY = 58, FloorW = W - 2 * FloorX, FloorH = H - 2 * FloorY;

// Rng::Pick draws from this list and from HairTops below, so adding, removing or reordering
// entries recolours the crowds of the existing pictures even though their seeds stay the same.
const std::vector<std::string> Shirts = {"#000000", "#ffffff", "#32cd32", "#ffd700", "#dc143c", "#1e90ff",
                                         "#fca311", "#6a4c93", "#2a9d8f", "#8d99ae", "#e76f51", "#3a86ff"};
const std::vector<std::string> HairTops = {"#2b1d14", "#1b1b1b", "#4a2f1b", "#7a4e2a", "#c9a050",
                                           "#a4482a", "#b8b8b8", "#140e0c", "#e63946", "#1e6fc2"};

// A person seen from above, facing (dx, dy): shoulders in a shirt colour and the top of the head toward the court.
void Spectator(Svg& s, Rng& rng, double x, double y, double dx, double dy) {
    const std::string& shirt = rng.Pick(Shirts);
    // Across is the half-width of the shoulders. Stand sets people 24 px apart with up to 1.5 px
    // of jitter each, so two neighbours are at least 21 px apart, which is exactly twice 10.5.
    double across = 10.5, depth = 6;
    // One of dx and dy is zero. The ellipse is long across the facing direction: for dx = 1 it is
    // 12 px wide and 21 px tall. It sits 2 px behind the point and the head 3 px in front, which
    // makes the person look toward the court.
    s.Ellipse(x - dx * 2, y - dy * 2, dx != 0 ? depth : across, dx != 0 ? across : depth, shirt,
              Stroke(Darken(shirt, 0.35), 1.5));
    s.Circle(x + dx * 3 + rng.Real(-1, 1), y + dy * 3 + rng.Real(-1, 1), 5, rng.Pick(HairTops));
}

struct StandStyle {
    // Riser is the bare step colour under the rows, and the aisles are a lighter tone of it.
    std::string seat, riser;
    // Chance, from 0 to 1, that a seat outside the stairs is taken; it is drawn separately for
    // each such seat.
    double occupancy;
};

// Rows of seats filling a rectangle; rows run along the long side, the first row nearest the court.
void Stand(Svg& s, Rng& rng, double x, double y, double w, double h, const StandStyle& st, int facing) {
    // Both the depth of a row and the width of a seat. A strip of 208 by 1080 gives 8 rows of 45
    // seats; what is left over after the last whole row shows the riser colour.
    const double pitch = 24;
    bool vertical = w < h; // side stands: rows run top to bottom
    s.Rect(x, y, w, h, st.riser);
    int rows = int((vertical ? w : h) / pitch), seats = int((vertical ? h : w) / pitch);
    for (int r = 0; r < rows; ++r) {
        double depth = r * pitch + 3;
        // Row 0 must lie on the court side. With facing > 0 the court is to the right, so rows
        // count back from the right edge: with x = 0 and w = 208, row 0 starts at 184 and row 1 at
        // 160. With facing < 0 they count up from the left edge.
        double rx = vertical ? (facing > 0 ? x + w - depth - pitch + 3 : x + depth) : x;
        double ry = vertical ? y : (facing > 0 ? y + h - depth - pitch + 3 : y + depth);
        // Each row back blends 6 % further into the riser colour, so row 7 is 42 % of the way
        // there and the stand seems to recede.
        std::string seat = Mix(st.seat, st.riser, 0.06 * r);
        if (vertical)
            s.Rect(rx, ry, pitch - 6, h, seat, 4);
        else
            s.Rect(rx, ry, w, pitch - 6, seat, 4);
        for (int k = 0; k < seats; ++k) {
            // Every twelfth place, 11, 23, 35 and so on, is left free without using a random
            // number. The aisle loop below starts at 11 and steps by 12 and has to keep the same
            // rhythm, or aisles would be painted over people.
            if (k % 12 == 11) continue; // stairs
            if (!rng.Chance(st.occupancy)) continue;
            double along = (k + 0.5) * pitch + rng.Real(-1.5, 1.5);
            if (vertical)
                Spectator(s, rng, rx + (pitch - 6) / 2, y + along, facing, 0);
            else
                Spectator(s, rng, x + along, ry + (pitch - 6) / 2, 0, facing);
        }
    }
    // Stair aisles.
    for (int k = 11; k < seats; k += 12) {
        // Aisles come after the rows because the seat bars run the full length unbroken; painting
        // over them is what cuts the gaps.
        double at = k * pitch;
        if (vertical)
            s.Rect(x, y + at, w, pitch, Lighten(st.riser, 0.12));
        else
            s.Rect(x + at, y, pitch, h, Lighten(st.riser, 0.12));
    }
}

// Frames the floor with boards 22 px thick, filling the gap that Arena leaves between floor and
// stands. The top and bottom boards also cover the corners, so the side boards are only as long as
// the floor. The colour list must not be empty, since the index is taken modulo its size.
void LedBoards(Svg& s, const std::vector<std::string>& colours) {
    const double t = 22;
    std::vector<std::tuple<double, double, double, double>> boards = {{FloorX - t, FloorY - t, FloorW + 2 * t, t},
                                                                      {FloorX - t, FloorY + FloorH, FloorW + 2 * t, t},
                                                                      {FloorX - t, FloorY, t, FloorH},
                                                                      {FloorX + FloorW, FloorY, t, FloorH}};
    // Counts on across all four boards, so the colours don't restart at each one. The top board is
    // 1504 px long and takes 7 segments, so with four colours the bottom board begins with the
    // fourth.
    int i = 0;
    for (const auto& [x, y, w, h] : boards) {
        s.Rect(x, y, w, h, "#0b0f18");
        bool horizontal = w > h;
        double len = horizontal ? w : h, seg = 240;
        for (double at = 0; at < len; at += seg, ++i) {
            const std::string& c = colours[static_cast<size_t>(i) % colours.size()];
            double sx = horizontal ? x + at + 4 : x + 4, sy = horizontal ? y + 4 : y + at + 4;
            // The last segment gets only the length that remains: on the top board 1504 - 6 * 240
            // leaves 64 px, drawn 56 px wide after the 4 px margins.
            double sw = horizontal ? std::min(seg, len - at) - 8 : w - 8,
                   sh = horizontal ? h - 8 : std::min(seg, len - at) - 8;
            s.Rect(sx, sy, sw, sh,
                   horizontal ? s.Linear(sx, 0, sx + sw, 0, {{0, c}, {1, Darken(c, 0.45)}})
                              : s.Linear(0, sy, 0, sy + sh, {{0, c}, {1, Darken(c, 0.45)}}),
                   3);
        }
    }
}

// Paints over whatever already lies in the floor rectangle, so it has to run before anything that
// stands on the floor.
void Floor(Svg& s, const std::string& colour, bool planks) {
    s.Rect(FloorX, FloorY, FloorW, FloorH, colour);
    if (planks)
        for (double y = FloorY + 19; y < FloorY + FloorH; y += 19)
            s.Line(FloorX, y, FloorX + FloorW, y, Darken(colour, 0.3), 1, Opacity(0.4));
}

// Each glow fades to zero opacity exactly at the radius of its circle, so no rim shows. Strength
// is the opacity at the centre.
void Spotlights(Svg& s, const std::string& colour, double strength) {
    for (Pt p : {Pt{110, 200}, Pt{110, 880}, Pt{1810, 200}, Pt{1810, 880}, Pt{960, 30}, Pt{960, 1050}}) {
        std::string glow = s.Radial(p.x, p.y, 260, {{0, colour, strength}, {1, colour, 0}});
        s.Circle(p.x, p.y, 260, glow);
    }
}

// Has to be drawn last to darken the finished scene. The middle stays clear up to 0.6 * 1150 = 690
// px from the centre. A corner is about 1101 px away, so it gets roughly nine tenths of the
// strength: about 0.49 for 0.55.
void Vignette(Svg& s, double strength) {
    s.Rect(0, 0, W, H,
           s.Radial(W / 2, H / 2, 1150, {{0, "#000000", 0}, {0.6, "#000000", 0}, {1, "#000000", strength}}));
}

void PlaceCourt(Svg& s, const CourtStyle& st, bool planks) {
    // SVG applies the scale first and then the shift, so the court's own origin lands on CourtX,
    // CourtY and DrawCourt can work in unscaled court units. The group stays open until End.
    s.Group("transform=\"translate(" + Num(CourtX) + " " + Num(CourtY) + ") scale(" + Num(CourtScale) + ")\"");
    DrawCourt(s, st, planks);
    s.End();
}

// ---- Arenas (first division and cup) --------------------------------------------------------------------------

struct ArenaStyle {
    // Added to the random seed, so each arena has its own crowd; main also uses it as folder and
    // file name.
    int number;
    std::string floor, seat, riser, spot;
    // Lights is the opacity of the spotlights; at 0 they are left out and the spot colour has no
    // effect.
    double occupancy, lights;
    // Besides adding the vignette, this picks the bench and table colours and one of the LED
    // colours, so that they stand out from the floor.
    bool dark;
};

// Builds from the bottom up: stands, floor, boards, benches, optional court, then light and shade
// over all of it. The court is placed after the last random draw, so the same style gives the same
// crowd with or without it.
Svg Arena(const ArenaStyle& a, bool withCourt = false) {
    Svg s(W, H);
    Rng rng(Hash("arena") + static_cast<uint64_t>(a.number));
    StandStyle st{a.seat, a.riser, a.occupancy};
    // The side stands run the full height and take the corners; the top and bottom ones fit
    // between them and, at 36 px deep, hold a single row. All four share one generator, so
    // changing the size or occupancy of one also changes the people in those after it.
    Stand(s, rng, 0, 0, FloorX - 22, H, st, 1);
    Stand(s, rng, FloorX + FloorW + 22, 0, FloorX - 22, H, st, -1);
    Stand(s, rng, FloorX - 22, 0, FloorW + 44, FloorY - 22, st, 1);
    Stand(s, rng, FloorX - 22, FloorY + FloorH + 22, FloorW + 44, FloorY - 22, st, -1);
    Floor(s, a.floor, true);
    LedBoards(s, {Palette::Orange, "#1e90ff", a.dark ? "#ffffff" : Palette::Navy, "#e63946"});
    // Bench rows and the scorer's table along the bottom edge of the floor.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 7; ++k)
            s.Rect(W / 2 + side * (380 + k * 30) - 11, FloorY + FloorH - 26, 22, 20, a.dark ? "#2b2d42" : "#5d6878", 5);
    // The table starts at y = 992 and the benches at 996, just below the court's bottom edge at
    // 990, so a court drawn over the middle leaves them visible.
    s.Rect(W / 2 - 160, FloorY + FloorH - 30, 320, 24, a.dark ? "#1b1f2a" : "#3a3f4b", 6);
    if (withCourt) PlaceCourt(s, {2, "#d89a58", Palette::Orange, Palette::Navy, 1}, true);
    if (a.lights > 0) Spotlights(s, a.spot, a.lights);
    if (a.dark) Vignette(s, 0.55);
    return s;
}

// ---- Gyms (second and third division) ------------------------------------------------------------------------

struct GymStyle {
    int number;
    std::string wall, pad, floor;
};

// Works like Arena with fewer parts: stands on the two sides only, bare wall above and below, no
// boards, and always a vignette.
Svg Gym(const GymStyle& g) {
    Svg s(W, H);
    Rng rng(Hash("gym") + static_cast<uint64_t>(g.number));
    s.Rect(0, 0, W, H, g.wall);
    // Wooden bleachers on both sides, sparsely filled.
    StandStyle wood{"#8a5a36", "#5e3b22", 0.32};
    Stand(s, rng, 0, 70, FloorX - 30, H - 140, wood, 1);
    Stand(s, rng, FloorX + FloorW + 30, 70, FloorX - 30, H - 140, wood, -1);
    Floor(s, g.floor, true);
    // Wall pads and doors along the top and bottom walls.
    for (int i = 0; i < 6; ++i) {
        // Splits 1380 px into six steps of 230. Each pad is 218 px wide, which leaves 12 px
        // between neighbours.
        double x = FloorX + 40 + i * (FloorW - 80) / 6;
        s.Rect(x + 6, 6, (FloorW - 80) / 6 - 12, FloorY - 18, g.pad, 6);
        s.Rect(x + 6, H - FloorY + 12, (FloorW - 80) / 6 - 12, FloorY - 18, g.pad, 6);
    }
    // The door frame spans 890 to 1030 and covers the inner ends of the two middle pads, so it
    // must follow the pad loop. The two leaves leave a 4 px gap at the centre line.
    s.Rect(W / 2 - 70, H - 46, 140, 46, "#2b2d42", 4);
    s.Rect(W / 2 - 66, H - 42, 64, 42, "#3a3f4b");
    s.Rect(W / 2 + 2, H - 42, 64, 42, "#3a3f4b");
    // Ceiling lamps.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            double x = 360 + i * 400, y = 260 + j * 560;
            s.Circle(x, y, 200, s.Radial(x, y, 200, {{0, "#fff6d8", 0.22}, {1, "#fff6d8", 0}}));
        }
    Vignette(s, 0.6);
    return s;
}

// ---- Street courts ---------------------------------------------------------------------------------------------

void Tree(Svg& s, Rng& rng, double x, double y, double r, const std::string& green) {
    // The shadow falls to the lower right and the highlight below sits at the upper left, so the
    // light comes from the top left.
    s.Circle(x + r * 0.2, y + r * 0.25, r, "#000000", Opacity(0.22));
    for (int i = 0; i < 5; ++i) {
        // A leaf circle lies at most 0.55 r out and has a radius of at most 0.7 r, so the crown
        // can reach 1.25 r: 72.5 px for r = 58. Allow for that when placing trees.
        double a = rng.Real(0, 2 * Pi), d = rng.Real(0.2, 0.55) * r;
        s.Circle(x + d * std::cos(a), y + d * std::sin(a), r * rng.Real(0.5, 0.7), i % 2 ? Darken(green, 0.12) : green);
    }
    s.Circle(x - r * 0.25, y - r * 0.25, r * 0.3, Lighten(green, 0.15), Opacity(0.7));
}

void CarTop(Svg& s, double x, double y, double angle, const std::string& colour) {
    // The point is the centre of the car and also the pivot, so the body is laid out lying along x
    // and then turned. The shadow is inside the group and turns with it: at 90 degrees its offset
    // of (4, 5) becomes (-5, 4).
    s.Group("transform=\"rotate(" + Num(angle) + " " + Num(x) + " " + Num(y) + ")\"");
    s.Rect(x - 44 + 4, y - 20 + 5, 88, 40, "#000000", 12, Opacity(0.25));
    s.Rect(x - 44, y - 20, 88, 40, colour, 12);
    s.Rect(x - 14, y - 16, 34, 32, Darken(colour, 0.15), 6);
    s.Rect(x + 16, y - 15, 10, 30, "#bde0fe", 3, Opacity(0.9));
    s.Rect(x - 24, y - 15, 8, 30, "#bde0fe", 3, Opacity(0.8));
    s.End();
}

void Bench(Svg& s, double x, double y, bool vertical) {
    // Here the point is the top left corner, not the centre as for cars, trees and lamps, so a
    // mirrored bench needs its width taken into account.
    double w = vertical ? 26 : 90, h = vertical ? 90 : 26;
    s.Rect(x + 3, y + 4, w, h, "#000000", 4, Opacity(0.2));
    s.Rect(x, y, w, h, "#8a5a36", 4);
    for (int i = 1; i < 3; ++i) {
        if (vertical)
            s.Line(x + i * w / 3, y + 2, x + i * w / 3, y + h - 2, "#5e3b22", 2);
        else
            s.Line(x + 2, y + i * h / 3, x + w - 2, y + i * h / 3, "#5e3b22", 2);
    }
}

void Lamp(Svg& s, double x, double y, bool night) {
    // The glow goes under the lamp head, which would otherwise be tinted by it.
    if (night) s.Circle(x, y, 170, s.Radial(x, y, 170, {{0, "#ffe8a3", 0.45}, {1, "#ffe8a3", 0}}));
    s.Circle(x, y, 10, "#3a3f4b");
    s.Circle(x, y, 6, night ? "#fff3c4" : "#c9d1dc");
}

void ChainFence(Svg& s, double x, double y, double w, double h, const std::string& colour) {
    std::string d;
    // Each t is where a 45 degree wire would meet the top edge, from -h so the lower left corner
    // is covered too. The max and min calls clip it to the frame: with w = 100 and h = 40, t = -24
    // runs from (0, 24) to (16, 40) and t = 80 from (80, 0) to (100, 20). The second line is the
    // same wire mirrored top to bottom.
    for (double t = -h; t < w; t += 16) {
        d += P().M(x + std::max(t, 0.0), y + std::max(-t, 0.0)).L(x + std::min(t + h, w), y + std::min(h, w - t)).Str();
        d += P().M(x + std::max(t, 0.0), y + h - std::max(-t, 0.0))
                 .L(x + std::min(t + h, w), y + h - std::min(h, w - t))
                 .Str();
    }
    s.Path(d, "none", Stroke(colour, 1.2) + Opacity(0.45));
    s.Rect(x, y, w, h, "none", 0, Stroke(colour, 4));
}

void Roofs(Svg& s, Rng& rng, double y, double h, const std::vector<std::string>& colours, bool night) {
    // Starts off screen and adds roofs until the right edge is passed, so the row has no gap at
    // either end. The width is at least 180, which also guarantees that the loop ends.
    double x = -20;
    while (x < W) {
        double w = rng.Real(180, 320);
        const std::string& c = rng.Pick(colours);
        s.Rect(x + 6, y + 8, w - 12, h, "#000000", 0, Opacity(0.25));
        s.Rect(x, y, w - 10, h, c);
        s.Rect(x + 8, y + 8, w - 26, h - 16, "none", 0, Stroke(Darken(c, 0.2), 3));
        for (int k = 0; k < 3; ++k) {
            // The narrowest roof, 180 px, spaces its three boxes 36.7 px apart, just more than
            // their 36 px width. The max keeps the upper bound above 18 when the roof strip is
            // shallow.
            double ux = x + 24 + k * (w - 70) / 3, uy = y + rng.Real(18, std::max(20.0, h - 50));
            s.Rect(ux, uy, 36, 26, Lighten(c, 0.12), 3, Stroke(Darken(c, 0.25), 2));
            // By day the test stops before Chance, so no random number is used and the roofs that
            // follow come out differently than at night.
            if (night && rng.Chance(0.5)) s.Rect(ux + 6, uy + 6, 24, 14, "#ffd166", 2, Opacity(0.8));
        }
        x += w;
    }
}

struct StreetStyle {
    int number;
    std::string ground, surface;
    // Park chooses its colours, lamps and vignette by this; NightCity draws its night look without
    // asking.
    bool night;
    // Only the social post's picture shows a court of its own; under a match's court one would show a second
    // court and four hoops.
    bool paintedCourt = false;
};

// The outdoor playing surface in the middle: a plain pad in a match, a painted court in the post picture.
void StreetCourt(Svg& s, const StreetStyle& st, const std::string& paint) {
    // A grey apron reaching 40 px beyond the court on each side. The fences in NightCity and Park
    // repeat these numbers and must change with them.
    s.Rect(CourtX - 40, CourtY - 40, CourtW * CourtScale + 80, 900 + 80, "#6c757d");
    if (st.paintedCourt)
        PlaceCourt(s, {0, st.surface, paint, Darken(st.surface, 0.25), 2}, false);
    else
        s.Rect(CourtX, CourtY, CourtW * CourtScale, 900, st.surface);
}

Svg NightCity(const StreetStyle& st) {
    Svg s(W, H);
    Rng rng(Hash("street") + static_cast<uint64_t>(st.number));
    s.Rect(0, 0, W, H, st.ground);
    Roofs(s, rng, -10, 70, {"#2b2d42", "#353a4a", "#23262f"}, true);
    Roofs(s, rng, H - 60, 80, {"#2b2d42", "#353a4a", "#23262f"}, true);
    for (int side = -1; side <= 1; side += 2) {
        // Both sides are mirrored about the middle of the screen: whatever is at x on the left is
        // at W - x on the right.
        double x = side < 0 ? 90 : W - 90;
        for (int i = 0; i < 4; ++i)
            CarTop(s, x, 200 + i * 230, 90,
                   rng.Pick(std::vector<std::string>{"#e63946", "#3a86ff", "#f5f7fa", "#ffd166", "#2a9d8f"}));
        s.Line(side < 0 ? 180 : W - 180, 70, side < 0 ? 180 : W - 180, H - 60, "#ffffff", 4,
               " stroke-dasharray=\"40 30\" opacity=\"0.5\"");
    }
    StreetCourt(s, st, "#e63946");
    // Follows StreetCourt because the apron would otherwise cover the wire. The lamps come later
    // still, 20 px outside the fence, so their light falls across fence and court.
    ChainFence(s, CourtX - 40, CourtY - 40, CourtW * CourtScale + 80, 900 + 80, "#8d99ae");
    for (Pt p : {Pt{CourtX - 60, 140}, Pt{CourtX - 60, 940}, Pt{W - CourtX + 60, 140}, Pt{W - CourtX + 60, 940}})
        Lamp(s, p.x, p.y, true);
    Vignette(s, 0.5);
    return s;
}

Svg Park(const StreetStyle& st) {
    Svg s(W, H);
    Rng rng(Hash("street") + static_cast<uint64_t>(st.number));
    s.Rect(0, 0, W, H, st.ground);
    for (int i = 0; i < 60; ++i)
        s.Circle(rng.Real(0, W), rng.Real(0, H), rng.Real(20, 60), Lighten(st.ground, rng.Real(-0.05, 0.08)),
                 Opacity(0.5));
    // A path loops around the court.
    s.Rect(CourtX - 110, CourtY - 100, CourtW * CourtScale + 220, 900 + 200, "none", 90,
           Stroke(st.night ? "#6b5b45" : "#e9d8a6", 46));
    StreetCourt(s, st, st.night ? "#fca311" : "#e76f51");
    ChainFence(s, CourtX - 40, CourtY - 40, CourtW * CourtScale + 80, 900 + 80, st.night ? "#6c757d" : "#adb5bd");
    std::string green = st.night ? "#1f4d3a" : "#52b788";
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 5; ++i) {
            // The trees are drawn after the path and may overhang it. Heights go in steps of 215
            // px from 110, shifted by up to 30 px so the rows don't look ruled.
            double x = side < 0 ? rng.Real(40, 150) : W - rng.Real(40, 150);
            Tree(s, rng, x, 110 + i * 215 + rng.Real(-30, 30), rng.Real(55, 80), green);
        }
    for (int side = -1; side <= 1; side += 2) {
        // The left bench covers CourtX - 190 to CourtX - 164. As Bench takes the left edge, its
        // mirror image starts at W - CourtX + 164, not 190.
        Bench(s, side < 0 ? CourtX - 190 : W - CourtX + 164, 420, true);
        Bench(s, side < 0 ? CourtX - 190 : W - CourtX + 164, 600, true);
    }
    for (Pt p : {Pt{CourtX - 150, 250}, Pt{CourtX - 150, 830}, Pt{W - CourtX + 150, 250}, Pt{W - CourtX + 150, 830}})
        Lamp(s, p.x, p.y, st.night);
    if (st.night) Vignette(s, 0.55);
    return s;
}

void Umbrella(Svg& s, double x, double y, double r, const std::string& a, const std::string& b) {
    s.Circle(x + 10, y + 12, r, "#000000", Opacity(0.18));
    for (int i = 0; i < 8; ++i) {
        // Eight wedges of 45 degrees with straight outer edges. The even number lets the two
        // colours alternate all the way round without two equal neighbours.
        double a0 = i * Pi / 4, a1 = a0 + Pi / 4;
        s.Path(
            P().M(x, y).L(x + r * std::cos(a0), y + r * std::sin(a0)).L(x + r * std::cos(a1), y + r * std::sin(a1)).Z(),
            i % 2 ? a : b);
    }
    s.Circle(x, y, 5, "#ffffff");
}

Svg Beach(const StreetStyle& st) {
    Svg s(W, H);
    Rng rng(Hash("street") + static_cast<uint64_t>(st.number));
    s.Rect(0, 0, W, H, st.ground);
    for (int i = 0; i < 120; ++i)
        s.Circle(rng.Real(0, W), rng.Real(0, H), rng.Real(2, 5), Darken(st.ground, 0.08), Opacity(0.5));
    // The sea along the left edge, with foam lines.
    std::string shore =
        P().M(0, 0).L(150, 0).C(190, 260, 120, 520, 170, 760).C(200, 900, 150, 1000, 160, H).L(0, H).Z();
    s.Path(shore, s.Linear(0, 0, 180, 0, {{0, "#0077b6"}, {1, "#48cae4"}}));
    // Each foam line repeats the curve of the shore, moved 20, 60 and 100 px out to sea. Further
    // out they get thinner (5, 4, 3) and fainter (0.6, 0.45, 0.3). If the shore curve changes,
    // these points must follow.
    for (int k = 0; k < 3; ++k)
        s.Path(P().M(130 - k * 40, 0)
                   .C(170 - k * 40, 260, 100 - k * 40, 520, 150 - k * 40, 760)
                   .C(180 - k * 40, 900, 130 - k * 40, 1000, 140 - k * 40, H),
               "none", Stroke("#ffffff", 5 - k) + Opacity(0.6 - k * 0.15));
    StreetCourt(s, st, "#e76f51");
    const std::vector<std::pair<std::string, std::string>> umbrellas = {
        {"#e63946", "#ffffff"}, {"#fca311", "#ffffff"}, {"#1e90ff", "#ffffff"}, {"#2a9d8f", "#ffd166"}};
    for (int i = 0; i < 4; ++i) {
        double y = 160 + i * 250;
        // The list needs an entry for each pass of this loop, as the index is not wrapped.
        const auto& [a, b] = umbrellas[static_cast<size_t>(i)];
        Umbrella(s, W - 120, y, 58, a, b);
        s.Rect(W - 210, y + 40, 40, 90, i % 2 ? "#ffd166" : "#90e0ef", 4);
    }
    return s;
}

Svg Plaza(const StreetStyle& st) {
    Svg s(W, H);
    Rng rng(Hash("street") + static_cast<uint64_t>(st.number));
    s.Rect(0, 0, W, H, st.ground);
    std::string grid;
    for (double x = 0; x <= W; x += 80)
        grid += P().M(x, 0).L(x, H).Str();
    for (double y = 0; y <= H; y += 80)
        grid += P().M(0, y).L(W, y).Str();
    s.Path(grid, "none", Stroke(Darken(st.ground, 0.12), 2));
    // Tints random tiles of the 80 px grid: a draw of 5.7 gives column 5, painted from 402 to 478,
    // so the 2 px inset keeps the joints visible. A tile drawn twice looks the same as once,
    // because the paint is opaque.
    for (int i = 0; i < 40; ++i)
        s.Rect(std::floor(rng.Real(0, 24)) * 80 + 2, std::floor(rng.Real(0, 14)) * 80 + 2, 76, 76,
               Darken(st.ground, 0.05));
    StreetCourt(s, st, "#3a86ff");
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            double x = side < 0 ? 110 : W - 110, y = 200 + i * 340;
            s.Rect(x - 64, y - 64, 128, 128, "#ced4da", 10);
            s.Rect(x - 56, y - 56, 112, 112, "#8d6e4f", 8);
            // The crown may hang over the planter, whose rim is 64 px from the centre, so the tree
            // is drawn last.
            Tree(s, rng, x, y, 58, "#74c69d");
        }
    for (int i = 0; i < 5; ++i) {
        // These seats start at y = 1044, below the apron's bottom edge at 1030.
        double x = CourtX + 120 + i * 260;
        s.Rect(x, H - 36, 120, 22, "#ffffff", 6, Stroke("#adb5bd", 2));
    }
    return s;
}

// ---- Menu, hub and interview -----------------------------------------------------------------------------------

Svg HubBackground() {
    Svg s(W, H);
    s.Rect(0, 0, W, H, s.Linear(0, 0, W, H, {{0, "#1b2b52"}, {1, Palette::NavyDark}}));
    // Faint court lines across the whole screen, and a warm glow at the top left.
    s.Group("opacity=\"0.07\" transform=\"translate(180 60) scale(1.34)\"");
    s.Rect(0, 0, CourtW, CourtH, "none", 0, Stroke("#ffffff", 5));
    s.Line(CourtW / 2, 0, CourtW / 2, CourtH, "#ffffff", 5);
    s.Circle(CourtW / 2, CourtH / 2, 110, "none", Stroke("#ffffff", 5));
    s.Rect(0, CourtH / 2 - 110, 240, 220, "none", 0, Stroke("#ffffff", 5));
    s.Rect(CourtW - 240, CourtH / 2 - 110, 240, 220, "none", 0, Stroke("#ffffff", 5));
    s.End();
    s.Circle(260, 120, 700, s.Radial(260, 120, 700, {{0, Palette::Orange, 0.22}, {1, Palette::Orange, 0}}));
    s.Circle(1700, 1000, 600, s.Radial(1700, 1000, 600, {{0, "#1e90ff", 0.14}, {1, "#1e90ff", 0}}));
    return s;
}

Svg MenuBackground() {
    // The 99 only seeds the crowd here, as this picture is saved under a name of its own.
    Svg s = Arena({99, "#1a1f2b", "#2a3352", "#161c2e", "#ffe8a3", 0.8, 0.5, true}, true);
    // The veil dims the whole arena, court included. The orange glow comes after it and so keeps
    // its full strength.
    s.Rect(0, 0, W, H, Palette::NavyDark, 0, Opacity(0.55));
    s.Circle(W / 2, H * 0.4, 700, s.Radial(W / 2, H * 0.4, 700, {{0, Palette::Orange, 0.18}, {1, Palette::Orange, 0}}));
    return s;
}

Svg InterviewBackground() {
    Svg s(W, H);
    s.Rect(0, 0, W, H, s.Linear(0, 0, 0, H, {{0, "#22345f"}, {1, Palette::NavyDark}}));
    // A press wall: the emblem repeated on a grid, then a floor edge and two soft spotlights.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 12; ++c) {
            // Odd rows move right by half a step, which puts their last emblem on x = 1920, cut in
            // half by the screen edge. The lowest row is at y = 850 and ends above the floor at
            // 900.
            double x = 80 + c * 160 + (r % 2) * 80, y = 70 + r * 130;
            s.Circle(x, y, 30, "none", Stroke(r % 2 ? "#ffffff" : Palette::Orange, 6) + Opacity(0.16));
            s.Line(x - 30, y, x + 30, y, "#ffffff", 4, Opacity(0.12));
        }
    s.Rect(0, 900, W, 180, "#0b1426");
    s.Rect(0, 900, W, 8, Palette::Orange, 0, Opacity(0.7));
    for (double x : {500.0, 1420.0})
        s.Circle(x, 500, 520, s.Radial(x, 500, 520, {{0, "#fff6d8", 0.22}, {1, "#fff6d8", 0}}));
    return s;
}

} // namespace

int main(int argc, char** argv) {
    Writer out(argc, argv);
    const std::string street = "Sprites/Basketball/Court Background/Street/";
    // Each picture goes into a folder named after its number, under the same number as file name.
    // The number in the path and the one in the style are written separately and have to be kept
    // equal.
    out.Save(street + "2/2", NightCity({2, "#2b2f36", "#3d4a5c", true}));
    // The last true asks for the painted court, so of the street pictures this one shows court
    // lines and hoops.
    out.Save(street + "4/4", Park({4, "#23402f", "#7a3b2e", true, true}));
    out.Save(street + "5/5", Park({5, "#95d5b2", "#3d6b8f", false}));
    out.Save(street + "6/6", Beach({6, "#f4e1b6", "#2a9d8f", false}));
    out.Save(street + "8/8", Plaza({8, "#e9ecef", "#457b9d", false}));

    const std::string leagues = "Sprites/Basketball/Court Background/Leagues/";
    for (const GymStyle& g :
         {GymStyle{1, "#1f2a44", "#e63946", "#5e4030"}, GymStyle{5, "#2b2b33", "#1e90ff", "#553a2a"},
          GymStyle{13, "#3b1f2b", "#fca311", "#5a3a2a"}, GymStyle{14, "#1f3b2b", "#ffffff", "#4f3828"}})
        out.Save(leagues + std::to_string(g.number) + "/" + std::to_string(g.number), Gym(g));

    const std::string top = "Sprites/Basketball/Court Background/League 1/";
    // Values follow the field order of ArenaStyle. The two light arenas have lights 0 and dark
    // false, so neither glow nor vignette changes their pale edges.
    const std::vector<ArenaStyle> arenas = {
        {2, "#1a1f2b", "#2a3352", "#161c2e", "#ffe8a3", 0.86, 0.35, true},
        {17, "#dde3ea", "#f5f7fa", "#c9d1dc", "#ffffff", 0.8, 0, false},
        {18, "#1b1511", "#7a2e1f", "#3b1a12", Palette::Orange, 0.9, 0.32, true},
        {19, "#d6eef0", "#bfe3e8", "#9fcfd6", "#ffffff", 0.75, 0, false},
        {20, "#101820", "#1e3a5f", "#0e1c2e", "#9bd1ff", 0.88, 0.38, true},
    };
    for (const auto& a : arenas)
        out.Save(top + std::to_string(a.number) + "/" + std::to_string(a.number), Arena(a));
    // Index 2 is arena 18 by its position in the list. Inserting or reordering arenas before it
    // would save another arena under this name.
    out.Save(top + "18/18 Clean", Arena(arenas[2], true));

    out.Save("Sprites/Backgrounds/Hub", HubBackground());
    out.Save("Sprites/Backgrounds/MainMenu", MenuBackground());
    out.Save("Sprites/Backgrounds/Interview", InterviewBackground());
    // The result of Finish becomes the exit code of the program.
    return out.Finish("gen-backgrounds");
}
