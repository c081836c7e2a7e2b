// Writes the flat pieces of the interface: flags, foul warnings and whistles, match badges, hub icons, small glyphs,
// buttons, panels, switches, bars, the logo and the banners.
// Usage: gen-icons [assets folder]   (default: ./assets)

#include "Shapes.h"

using namespace Gen;

namespace {

const std::string Light = Palette::Text, Accent = Palette::Orange, Navy = Palette::Navy;

// ---- Flags ---------------------------------------------------------------------------------------------------

// Everything of a flag is clipped to its outline (a rounded rectangle or a circle), which is convex.
struct FlagCanvas {
    // Held by reference, so the picture has to outlive the canvas. Flag and RoundFlag meet this by
    // keeping both as locals of the same function and not using the canvas after the return.
    Svg& s;
    // Goes to Clip as the cutting window, in the coordinates the painter draws in. A painter that
    // runs inside a moved group therefore needs an outline moved the opposite way, as in
    // RoundFlag.
    Poly outline;
    // The shape is cut first and drawn afterwards, so a stroke passed in extra follows the cut
    // edge too and may reach half its width past the outline.
    void Fill(const Poly& p, const std::string& colour, const std::string& extra = "") const {
        s.Shape(Clip(p, outline), colour, extra);
    }
    // Painters may let a band run past the flag, as the last stripe of StarsAndStripes does by
    // half a pixel, because Fill cuts it back to the outline.
    void Band(double x, double y, double w, double h, const std::string& colour) const {
        Fill(RectPoly(x, y, w, h), colour);
    }
};

// A thick straight line as a polygon, so that it can be clipped.
Poly Bar(Pt a, Pt b, double width) {
    // The two points must differ: with equal ends len is 0 and the corners are not numbers. The
    // ends are cut square to the line, not to the axes.
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // (nx, ny) is the line's normal, half the width long. From (0, 0) to (180, 120) with width 24,
    // len is about 216.3 and the normal about (-6.7, 10), so the corners lie 12 to either side of
    // the line.
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

// Paints a whole flag into any box, so it serves both as the full English badge and as the upper
// left quarter of the Australian flag. Order matters: later layers cover earlier ones, so the
// field comes first, then white and red diagonals, then the white and red upright cross on top.
void UnionJack(const FlagCanvas& f, double x, double y, double w, double h) {
    Poly area = RectPoly(x, y, w, h);
    // Cut twice: here to the box, then in Fill to the flag's outline. Without the first cut the
    // ends of the diagonals would stick out of the quarter on the Australian flag.
    auto fill = [&](const Poly& p, const std::string& c) { f.Fill(Clip(p, area), c); };
    // Widths are counted in thirtieths of the box height. For a box 60 high u is 2, so the white
    // cross is 20 wide and the red one 12, which leaves a white border of 4 on both sides.
    double u = h / 30;
    fill(area, "#012169");
    fill(Bar({x, y}, {x + w, y + h}, 6 * u), "#ffffff");
    fill(Bar({x + w, y}, {x, y + h}, 6 * u), "#ffffff");
    // Centred on the white diagonals, so 1.8 units of white stay visible on either side of the
    // red.
    fill(Bar({x, y}, {x + w, y + h}, 2.4 * u), "#c8102e");
    fill(Bar({x + w, y}, {x, y + h}, 2.4 * u), "#c8102e");
    fill(RectPoly(x + w / 2 - 5 * u, y, 10 * u, h), "#ffffff");
    fill(RectPoly(x, y + h / 2 - 5 * u, w, 10 * u), "#ffffff");
    fill(RectPoly(x + w / 2 - 3 * u, y, 6 * u, h), "#c8102e");
    fill(RectPoly(x, y + h / 2 - 3 * u, w, 6 * u), "#c8102e");
}

// Simplified to seven stripes, red first and last. The blue corner must follow the stripes and the
// stars must follow the corner, since each layer covers the one before.
void StarsAndStripes(const FlagCanvas& f, double x, double y, double w, double h) {
    const int stripes = 7;
    double sh = h / stripes;
    // Stripes are half a pixel taller than their step, so that no thin gap shows between
    // neighbours. The next stripe then covers the extra.
    for (int i = 0; i < stripes; ++i)
        f.Band(x, y + i * sh, w, sh + 0.5, i % 2 ? "#ffffff" : "#b22234");
    // The corner is exactly four stripes high, so its lower edge falls on a stripe border. On a
    // 180 by 120 flag it measures 75.6 by about 68.6.
    double cw = w * 0.42, ch = sh * 4;
    f.Band(x, y, cw, ch, "#3c3b6e");
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < (row % 2 ? 4 : 5); ++col) {
            // Even rows hold five stars at 0.1 to 0.9 of the corner's width, odd rows four stars
            // shifted by half a step to 0.2 to 0.8. That gives 5 + 4 + 5 + 4 + 5 = 23 stars.
            double sx = x + cw * (0.1 + col * 0.2 + (row % 2 ? 0.1 : 0)), sy = y + ch * (0.12 + row * 0.19);
            f.Fill(Star({sx, sy}, ch * 0.075, ch * 0.03), "#ffffff");
        }
}

using FlagPainter = void (*)(const FlagCanvas&, double w, double h);

// Fits the general stripe routine, which takes a position, to the FlagPainter signature, which has
// none.
void PaintUsa(const FlagCanvas& f, double w, double h) {
    StarsAndStripes(f, 0, 0, w, h);
}

void PaintChina(const FlagCanvas& f, double w, double h) {
    // Star positions are on a grid 20 units high, which makes a 3:2 flag 30 units wide. At a
    // height of 120, u is 6 and the large star sits at (30, 30) with radius 18.
    double u = h / 20;
    f.Band(0, 0, w, h, "#de2910");
    f.Fill(Star({5 * u, 5 * u}, 3 * u, 1.15 * u), "#ffde00");
    for (Pt p : {Pt{10, 2}, Pt{12, 4}, Pt{12, 7}, Pt{10, 9}}) {
        // Direction in degrees from the small star to the large one at grid point (5, 5), passed
        // on as the star's angle. For (10, 2) it is atan2(3, -5), about 149 degrees. Both points
        // are in grid units, so u is not needed here.
        double toward = std::atan2(5 - p.y, 5 - p.x) * 180 / Pi;
        f.Fill(Star({p.x * u, p.y * u}, u, 0.38 * u, 5, toward), "#ffde00");
    }
}

void PaintFrance(const FlagCanvas& f, double w, double h) {
    // The first two bands are half a pixel too wide and the next band covers the overlap, which
    // hides the seams. This works only while they are painted from left to right.
    f.Band(0, 0, w / 3 + 0.5, h, "#0055a4");
    f.Band(w / 3, 0, w / 3 + 0.5, h, "#ffffff");
    f.Band(2 * w / 3, 0, w / 3, h, "#ef4135");
}

// Seven-pointed star of the southern flags.
Poly Star7(Pt c, double r) {
    // Keeps the inner radius at 0.45 of the outer one, so the large and small stars have the same
    // shape.
    return Star(c, r, r * 0.45, 7);
}

void PaintAustralia(const FlagCanvas& f, double w, double h) {
    f.Band(0, 0, w, h, "#012169");
    // Takes the upper left quarter. It must come after the blue field, which would otherwise paint
    // over it.
    UnionJack(f, 0, 0, w / 2, h / 2);
    // Star sizes are given in pixels of a flag 120 high and scaled from there, while the positions
    // below are fractions of the width and height. Both follow the flag when its size changes.
    double u = h / 120;
    f.Fill(Star7({w / 4, h * 0.75}, 14 * u), "#ffffff");
    for (Pt p : {Pt{0.75, 0.83}, Pt{0.625, 0.45}, Pt{0.75, 0.2}, Pt{0.88, 0.4}})
        f.Fill(Star7({w * p.x, h * p.y}, 8 * u), "#ffffff");
    f.Fill(Star({w * 0.81, h * 0.55}, 4.5 * u, 2 * u), "#ffffff");
}

// Draws the rays as one jagged polygon, then the disc over its middle, then two dots for the eyes.
// Everything is a multiple of r, but the tips reach 1.75 times r, so leave that much room around
// the centre.
void Sun(const FlagCanvas& f, Pt c, double r) {
    Poly rays;
    for (int i = 0; i < 32; ++i) {
        // The 32 corners alternate between 1.75 and 1.15 times r, which makes 16 pointed rays. The
        // inner corners stay outside the disc and its edge, so the rays remain visible all round.
        double a = i * Pi / 16, rr = i % 2 ? r * 1.15 : r * 1.75;
        rays.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
    }
    f.Fill(rays, "#f6b40e");
    f.Fill(Circle(c, r, 32), "#f6b40e", Stroke("#85340a", r * 0.08));
    f.Fill(Circle({c.x - r * 0.35, c.y - r * 0.15}, r * 0.12, 12), "#85340a");
    f.Fill(Circle({c.x + r * 0.35, c.y - r * 0.15}, r * 0.12, 12), "#85340a");
}

void PaintArgentina(const FlagCanvas& f, double w, double h) {
    f.Band(0, 0, w, h / 3 + 0.5, "#74acdf");
    f.Band(0, h / 3, w, h / 3 + 0.5, "#ffffff");
    f.Band(0, 2 * h / 3, w, h / 3, "#74acdf");
    // At a height of 120 the radius is 12 and the ray tips reach 21 from the centre, while the
    // white band ends at 20. The sun has to follow the bands, or the lower blue one would cut its
    // tips.
    Sun(f, {w / 2, h / 2}, h * 0.1);
}

// A small shield with a crown: the simplified arms of Serbia and Spain.
void Arms(const FlagCanvas& f, Pt c, double size, const std::string& left, const std::string& right,
          const std::string& cross) {
    // The shield is 0.8 times as wide as it is high, and c is its centre. The crown stands above
    // that box and reaches 0.95 of the size above c, so it needs extra room at the top.
    double w = size * 0.8, h = size;
    Poly shield;
    shield.push_back({c.x - w / 2, c.y - h / 2});
    shield.push_back({c.x + w / 2, c.y - h / 2});
    shield.push_back({c.x + w / 2, c.y + h * 0.1});
    // The two curves round the lower corners and meet at the bottom centre. The control points are
    // the corners of the surrounding box, so the shield stays inside it.
    AddQuad(shield, {c.x + w / 2, c.y + h * 0.1}, {c.x + w / 2, c.y + h / 2}, {c.x, c.y + h / 2}, 8);
    AddQuad(shield, {c.x, c.y + h / 2}, {c.x - w / 2, c.y + h / 2}, {c.x - w / 2, c.y + h * 0.1}, 8);
    f.Fill(shield, left, Stroke("#f1bf00", size * 0.06));
    // Repaints the right half by cutting the shield with a box that starts at the centre line and
    // is larger than the shield on the other three sides. The shield is the subject and the box
    // the window, which keeps the window convex.
    f.Fill(Clip(shield, RectPoly(c.x, c.y - h, w, 2 * h)), right);
    // An empty cross colour leaves the cross out.
    if (!cross.empty()) {
        f.Fill(RectPoly(c.x - size * 0.07, c.y - h * 0.38, size * 0.14, h * 0.76), cross);
        f.Fill(RectPoly(c.x - w * 0.36, c.y - h * 0.12, w * 0.72, size * 0.14), cross);
    }
    // A zigzag of seven corners whose base lies 0.55 of the height above the centre. The shield's
    // top is at 0.5, so a narrow gap separates the two.
    Poly crown = {{c.x - w * 0.45, c.y - h * 0.55}, {c.x - w * 0.5, c.y - h * 0.85},
                  {c.x - w * 0.2, c.y - h * 0.7},   {c.x, c.y - h * 0.95},
                  {c.x + w * 0.2, c.y - h * 0.7},   {c.x + w * 0.5, c.y - h * 0.85},
                  {c.x + w * 0.45, c.y - h * 0.55}};
    f.Fill(crown, "#f1bf00");
}

void PaintSerbia(const FlagCanvas& f, double w, double h) {
    f.Band(0, 0, w, h / 3 + 0.5, "#c6363c");
    f.Band(0, h / 3, w, h / 3 + 0.5, "#0c4076");
    f.Band(0, 2 * h / 3, w, h / 3, "#ffffff");
    // The same colour goes to both halves, so the shield looks undivided under the white cross.
    Arms(f, {w * 0.34, h * 0.52}, h * 0.42, "#c6363c", "#c6363c", "#ffffff");
}

// Nine stripes, blue at the even places, so blue is at both the top and the bottom. The square
// corner with its cross is painted over them afterwards.
void PaintGreece(const FlagCanvas& f, double w, double h) {
    double sh = h / 9;
    for (int i = 0; i < 9; ++i)
        f.Band(0, i * sh, w, sh + 0.5, i % 2 ? "#ffffff" : "#0d5eaf");
    // The corner is five stripes high, and the cross arms, 0.2 of its side, are therefore exactly
    // one stripe wide. At a height of 120 a stripe is about 13.3 and the side about 66.7.
    double side = sh * 5;
    f.Band(0, 0, side, side, "#0d5eaf");
    f.Band(side * 0.4, 0, side * 0.2, side, "#ffffff");
    f.Band(0, side * 0.4, side, side * 0.2, "#ffffff");
}

void PaintSpain(const FlagCanvas& f, double w, double h) {
    // The middle band is twice as high as the outer ones. At a height of 120 the bands start at 0,
    // 30 and 90.
    f.Band(0, 0, w, h / 4 + 0.5, "#aa151b");
    f.Band(0, h / 4, w, h / 2 + 0.5, "#f1bf00");
    f.Band(0, 3 * h / 4, w, h / 4, "#aa151b");
    Arms(f, {w * 0.33, h * 0.53}, h * 0.36, "#aa151b", "#c8a04a", "");
}

// Sets up the canvas, lets the painter fill it, then lays light and an edge over the result. The
// painter sees the full 180 by 120, although the outline lies one pixel inside it.
Svg Flag(FlagPainter paint) {
    const double w = 180, h = 120;
    Svg s(w, h);
    FlagCanvas f{s, RoundRect(1, 1, w - 2, h - 2, 10)};
    paint(f, w, h);
    // Soft light from the top left and a thin edge, so that white flags keep their shape on white.
    s.Shape(f.outline, s.Linear(0, 0, w, h, {{0, "#ffffff"}, {0.5, "#ffffff"}, {1, "#000000"}}), Opacity(0.12));
    // The stroke is 2 wide on an outline inset by 1, so its outer half just reaches the border of
    // the picture and is not cut off.
    s.Shape(f.outline, "none", Stroke("#0b1426", 2) + Opacity(0.35));
    return s;
}

// Round flag badges: the region icon and the two language icons.
Svg RoundFlag(FlagPainter paint) {
    // The painter draws a flag of 240 by 160 and the badge shows its middle through a circle.
    // Parts far to the left or right of the flag are lost, so a painter used here should keep its
    // main features near the centre.
    const double size = 160, r = 74;
    Svg s(size, size);
    s.Circle(80, 84, r, "#000000", Opacity(0.25));
    FlagCanvas f{s, Circle({80, 80}, r, 72)};
    // Moves the flag 40 to the left, so that its centre at x = 120 lands on the badge's centre at
    // x = 80. The outline in the next canvas moves 40 to the right, which cancels this shift and
    // keeps the cut circle in place.
    s.Group("transform=\"translate(-40 0)\"");
    FlagCanvas shifted{s, Translate(f.outline, 40, 0)};
    paint(shifted, 240, 160);
    // The group has to end before the light and the ring, or they would be moved 40 to the left as
    // well.
    s.End();
    s.Circle(80, 80, r, s.Linear(0, 0, 160, 160, {{0, "#ffffff"}, {0.5, "#ffffff"}, {1, "#000000"}}), Opacity(0.14));
    // The ring covers radii 69.5 to 74.5 and so hides the edge of the flag at 74, which is a
    // polygon of 72 corners and not a true circle.
    s.Circle(80, 80, r - 2, "none", Stroke("#ffffff", 5));
    return s;
}

void PaintEnglish(const FlagCanvas& f, double w, double h) {
    UnionJack(f, 0, 0, w, h);
}

void PaintRussian(const FlagCanvas& f, double w, double h) {
    f.Band(0, 0, w, h / 3 + 0.5, "#ffffff");
    f.Band(0, h / 3, w, h / 3 + 0.5, "#0039a6");
    f.Band(0, 2 * h / 3, w, h / 3, "#d52b1e");
}

// ---- Whistles and match badges -------------------------------------------------------------------------------

Svg Warning(const std::string& colour) {
    // Built from back to front: a pale halo of radius 46, a shadow 2 lower than the disc, the
    // disc, its white ring and the whistle. The shades all come from the one colour given, so a
    // new warning level needs just a new colour in main.
    Svg s(96, 96);
    s.Circle(48, 48, 46, colour, Opacity(0.3));
    s.Circle(48, 50, 37, "#000000", Opacity(0.25));
    s.Circle(48, 48, 37, s.Linear(0, 14, 0, 86, {{0, Lighten(colour, 0.2)}, {1, Darken(colour, 0.18)}}));
    s.Circle(48, 48, 37, "none", Stroke("#ffffff", 4.5));
    // The whistle alone is tilted, about the centre of the disc. The group must be closed again
    // with End.
    s.Group("transform=\"rotate(-12 48 48)\"");
    WhistleGlyph(s, 48, 50, 0.98, "#ffffff", Darken(colour, 0.25));
    s.End();
    return s;
}

Svg ColorWhistle() {
    Svg s(128, 128);
    s.Ellipse(64, 108, 40, 6, "#000000", Opacity(0.2));
    // The cord and the ring come before the whistle, which covers them where they overlap.
    s.Path(P().M(30, 52).Q(8, 20, 40, 12).Q(72, 6, 100, 26), "none", Stroke(Navy, 5));
    s.Circle(30, 52, 7, "none", Stroke("#c9d1dc", 4));
    WhistleGlyph(s, 66, 72, 1.55, Accent, Palette::NavyDark, "#c9d1dc");
    s.Path(P().M(40, 78).A(20, 20, 0, false, true, 56, 60), "none", Stroke("#ffffff", 4.5) + Opacity(0.5));
    return s;
}

// Base for several badges, which add their sign on top of the returned picture. Margins and ring
// width are fixed in pixels, so the ring takes up more of a 64 badge than of a 96 one.
Svg RoundBadge(const std::string& fill, const std::string& ring, double size = 96) {
    Svg s(size, size);
    double c = size / 2;
    s.Circle(c, c + 2, c - 4, "#000000", Opacity(0.25));
    s.Circle(c, c, c - 4, s.Linear(0, 0, 0, size, {{0, Lighten(fill, 0.15)}, {1, Darken(fill, 0.15)}}));
    // A stroke of 4 at radius c - 6 ends flush with the disc at c - 4. For size 96 the disc has
    // radius 44 and the ring covers 40 to 44.
    s.Circle(c, c, c - 6, "none", Stroke(ring, 4));
    return s;
}

Svg StarBadge() {
    Svg s(96, 96);
    s.Shape(Star({48, 52}, 44, 20), "#000000", Opacity(0.22));
    s.Shape(Star({48, 49}, 44, 20), s.Linear(0, 6, 0, 90, {{0, "#ffe27a"}, {1, Palette::GoldDark}}),
            Stroke("#ffffff", 4));
    s.Shape(Star({44, 42}, 16, 7), "#ffffff", Opacity(0.35));
    return s;
}

Svg InjuryBadge() {
    Svg s = RoundBadge(Palette::Bad, "#ffffff");
    // Both bars are centred on (48, 48), the middle of the default badge size: 40 + 16 / 2 and 22
    // + 52 / 2 both give 48.
    s.Rect(40, 22, 16, 52, "#ffffff", 4);
    s.Rect(22, 40, 52, 16, "#ffffff", 4);
    return s;
}

Svg WarningTriangle() {
    Svg s(96, 96);
    // The three corners are rounded by quadratic curves. The path is kept in a string because the
    // shadow and the sign use the same shape, the shadow 3 lower through its transform.
    std::string tri = P().M(48, 8)
                          .Q(53, 8, 56, 13)
                          .L(90, 76)
                          .Q(93, 84, 84, 84)
                          .L(12, 84)
                          .Q(3, 84, 6, 76)
                          .L(40, 13)
                          .Q(43, 8, 48, 8)
                          .Z();
    s.Path(tri, "#000000", Opacity(0.2) + " transform=\"translate(0 3)\"");
    s.Path(tri, "#ffd23f", Stroke("#ffffff", 4));
    s.Rect(43, 30, 10, 32, Navy, 5);
    s.Circle(48, 72, 6, Navy);
    return s;
}

Svg WhistleIcon() {
    Svg s = RoundBadge(Palette::NavyLighter, Accent);
    s.Group("transform=\"rotate(-12 48 48)\"");
    WhistleGlyph(s, 48, 50, 0.98, "#ffffff", Palette::NavyDark);
    s.End();
    return s;
}

Svg BackCourtIcon() {
    Svg s = RoundBadge("#1e6fc2", "#ffffff");
    s.Rect(20, 28, 56, 40, "none", 4, Stroke("#ffffff", 4));
    s.Line(48, 28, 48, 68, "#ffffff", 4);
    // The arrow points from right to left and is drawn after the halfway line, so it visibly
    // crosses it.
    s.Path(P().M(66, 48).L(30, 48), "none", Stroke(Accent, 7));
    s.Path(P().M(40, 38).L(29, 48).L(40, 58), "none", Stroke(Accent, 7));
    return s;
}

// ---- Hub icons (light on the navy buttons, orange details) --------------------------------------------------

constexpr double IconSize = 128;

// The hub icons below use fixed coordinates from 0 to 128. Changing IconSize alone would crop them
// or leave a margin; it would not scale them.
Svg IconCanvas() {
    return Svg(IconSize, IconSize);
}

Svg InboxIcon() {
    Svg s = IconCanvas();
    s.Rect(14, 30, 100, 72, Light, 12);
    s.Path(P().M(18, 36).L(64, 72).L(110, 36), "none", Stroke(Navy, 6));
    s.Path(P().M(18, 98).L(52, 66), "none", Stroke(Palette::Grey, 4));
    s.Path(P().M(110, 98).L(76, 66), "none", Stroke(Palette::Grey, 4));
    s.Circle(102, 32, 14, Accent, Stroke(Navy, 4));
    return s;
}

Svg NewsIcon() {
    Svg s = IconCanvas();
    s.Rect(26, 20, 86, 92, Light, 10);
    s.Path(P().M(26, 40).L(14, 40).L(14, 100).Q(14, 112, 26, 112), Palette::Grey);
    s.Rect(36, 32, 66, 16, Accent, 4);
    // The four lines start at y = 58, 70, 82 and 94, and the last ends at 100, level with the
    // lower edge of the picture beside them.
    for (int i = 0; i < 4; ++i)
        s.Rect(36, 58 + i * 12, 28, 6, Palette::Grey, 3);
    s.Rect(70, 58, 32, 42, Palette::Sky, 5);
    return s;
}

Svg SeasonIcon() {
    Svg s = IconCanvas();
    s.Rect(16, 18, 96, 92, Light, 12);
    s.Rect(16, 18, 96, 24, Accent, 12);
    // Squares off the lower corners of the orange header: the rounded bar spans y = 18 to 42 and
    // this plain one covers 30 to 42.
    s.Rect(16, 30, 96, 12, Accent);
    for (int i = 0; i < 4; ++i) {
        double y = 52 + i * 14;
        s.Circle(30, y + 3, 4, i == 0 ? Palette::Gold : Palette::Grey);
        s.Rect(40, y, 44, 6, Palette::GreyDark, 3);
        s.Rect(90, y, 12, 6, Navy, 3);
    }
    return s;
}

Svg CupIcon() {
    Svg s = IconCanvas();
    TrophyShape(s, 64, 14, 1, Palette::Gold, Palette::GoldDark);
    s.Shape(Star({64, 40}, 12, 5), "#ffffff", Opacity(0.9));
    return s;
}

Svg SocialIcon() {
    Svg s = IconCanvas();
    s.Path(Bubble(12, 18, 104, 76, 18, 32, 20), Light);
    s.Shape(HeartPoly({64, 58}, 22), Accent);
    return s;
}

Svg ShopIcon() {
    Svg s = IconCanvas();
    // The handle's ends reach y = 44, below the bag's upper edge at 40, so the bag drawn next
    // hides them.
    s.Path(P().M(44, 44).L(44, 34).Q(44, 14, 64, 14).Q(84, 14, 84, 34).L(84, 44), "none", Stroke(Light, 8));
    s.Path(P().M(22, 40).L(106, 40).L(112, 110).Q(112, 116, 106, 116).L(22, 116).Q(16, 116, 16, 110).Z(), Light);
    s.Circle(44, 56, 5, Navy);
    s.Circle(84, 56, 5, Navy);
    s.Rect(38, 76, 52, 22, Accent, 8);
    return s;
}

Svg StatisticsIcon() {
    Svg s = IconCanvas();
    s.Line(14, 112, 114, 112, Palette::Grey, 6);
    // The three columns end together at y = 108. A column with a new height needs a new y as well,
    // so that both still add up to 108.
    s.Rect(22, 66, 20, 42, Light, 5);
    s.Rect(54, 44, 20, 64, Light, 5);
    s.Rect(86, 24, 20, 84, Accent, 5);
    s.Polyline({{20, 50}, {50, 30}, {70, 38}, {104, 12}}, Palette::Sky, 6);
    return s;
}

// Everything scales with r. The ribbon starts 2.2 times r above the centre, so with r = 34 and cy
// = 78 it begins at y = 3.2, just inside the picture. The ribbons go first, so that the disc hides
// their crossed lower ends.
void MedalShape(Svg& s, double cx, double cy, double r, const std::string& face, const std::string& ribbon) {
    s.Path(P().M(cx - r * 0.9, cy - r * 2.2)
               .L(cx - r * 0.25, cy - r * 2.2)
               .L(cx + r * 0.35, cy - r * 0.6)
               .L(cx - r * 0.25, cy - r * 0.4)
               .Z(),
           ribbon);
    s.Path(P().M(cx + r * 0.9, cy - r * 2.2)
               .L(cx + r * 0.25, cy - r * 2.2)
               .L(cx - r * 0.35, cy - r * 0.6)
               .L(cx + r * 0.25, cy - r * 0.4)
               .Z(),
           Darken(ribbon, 0.2));
    s.Circle(cx, cy, r, face);
    s.Circle(cx, cy, r * 0.72, "none", Stroke(Darken(face, 0.2), r * 0.1));
}

Svg AchievementsIcon() {
    Svg s = IconCanvas();
    MedalShape(s, 64, 78, 34, Palette::Gold, Accent);
    s.Shape(Star({64, 80}, 17, 7), "#ffffff");
    return s;
}

Svg GoalsIcon() {
    Svg s = IconCanvas();
    s.Circle(58, 70, 46, Light);
    s.Circle(58, 70, 33, Navy);
    s.Circle(58, 70, 21, Light);
    s.Circle(58, 70, 10, Accent);
    s.Line(58, 70, 104, 24, Palette::Grey, 6);
    s.Path(P().M(96, 14).L(112, 14).L(112, 30).L(104, 24).Z(), Accent);
    s.Path(P().M(100, 34).L(112, 34).L(112, 30).Z(), Accent);
    return s;
}

Poly GearPoly(Pt c, double outer, double inner, int teeth) {
    Poly p;
    for (int i = 0; i < teeth; ++i) {
        // A tooth starts at a0 and owns one step of the full turn. With 8 teeth the step is 45
        // degrees.
        double a0 = 2 * Pi * i / teeth, step = 2 * Pi / teeth;
        // Fractions of the step paired with radii: up from the inner radius, across the tip, down
        // again, and the rest is the gap to the next tooth. With 8 teeth the tip runs from 8.1 to
        // 22.5 degrees. The first entry names std::pair because the list could not get its type
        // from plain braces.
        for (auto [t, r] : {std::pair{0.0, inner}, {0.18, outer}, {0.5, outer}, {0.68, inner}})
            p.push_back({c.x + r * std::cos(a0 + t * step), c.y + r * std::sin(a0 + t * step)});
    }
    return p;
}

Svg SettingsIcon() {
    Svg s = IconCanvas();
    s.Shape(GearPoly({64, 64}, 54, 42, 8), Light);
    s.Circle(64, 64, 18, Navy);
    s.Circle(64, 64, 18, "none", Stroke(Accent, 6));
    return s;
}

Svg SaveIcon() {
    Svg s = IconCanvas();
    s.Path(P().M(18, 14)
               .L(94, 14)
               .L(114, 34)
               .L(114, 106)
               .Q(114, 114, 106, 114)
               .L(22, 114)
               .Q(14, 114, 14, 106)
               .L(14, 18)
               .Q(14, 14, 18, 14)
               .Z(),
           Light);
    s.Rect(32, 14, 56, 32, Palette::Grey, 4);
    s.Rect(70, 20, 12, 20, Navy, 2);
    s.Rect(28, 64, 72, 42, Accent, 6);
    s.Rect(38, 76, 52, 5, "#ffffff", 2.5, Opacity(0.7));
    s.Rect(38, 88, 36, 5, "#ffffff", 2.5, Opacity(0.7));
    return s;
}

Svg PlayIcon() {
    Svg s = IconCanvas();
    s.Circle(64, 64, 54, Accent);
    s.Circle(64, 64, 54, "none", Stroke("#ffffff", 5) + Opacity(0.4));
    // The stroke has the colour of the fill, so it makes the triangle 4 larger on every side and
    // softens its corners.
    s.Path(P().M(50, 36).L(94, 64).L(50, 92).Z(), "#ffffff", Stroke("#ffffff", 8));
    return s;
}

Svg MatchIcon() {
    Svg s = IconCanvas();
    s.Circle(64, 64, 50, "#e8702a");
    // The ends of the curved seams lie about 49.7 from the centre, practically on the ball's edge
    // at 50. The white ring drawn afterwards covers them.
    for (const std::string& d :
         std::vector<std::string>{P().M(14, 64).L(114, 64), P().M(64, 14).L(64, 114), P().M(32, 26).Q(52, 64, 32, 102),
                                  P().M(96, 26).Q(76, 64, 96, 102)})
        s.Path(d, "none", Stroke("#3a1d0e", 5));
    s.Circle(64, 64, 50, "none", Stroke("#ffffff", 5));
    return s;
}

Svg HomeIcon() {
    Svg s = IconCanvas();
    s.Path(P().M(64, 14).L(118, 60).L(104, 60).L(104, 112).L(24, 112).L(24, 60).L(10, 60).Z(), Light, Stroke(Light, 6));
    s.Rect(52, 76, 24, 36, Accent, 4);
    return s;
}

Svg InfoIcon() {
    Svg s = IconCanvas();
    s.Circle(64, 64, 52, Light);
    s.Circle(64, 38, 8, Navy);
    s.Rect(56, 54, 16, 44, Navy, 6);
    return s;
}

Svg LogsIcon() {
    Svg s = IconCanvas();
    s.Rect(20, 14, 88, 100, Light, 12);
    for (int i = 0; i < 5; ++i) {
        s.Circle(36, 34 + i * 16, 4, i == 2 ? Palette::Bad : Accent);
        s.Rect(46, 31 + i * 16, 48, 6, Palette::GreyDark, 3);
    }
    return s;
}

// ---- Small glyphs (white, so that the screens can tint them) ------------------------------------------------

constexpr double GlyphSize = 64;
const std::string G = "#ffffff";

// As with the hub icons, the glyphs have fixed coordinates, here from 0 to 64, so GlyphSize cannot
// be changed on its own.
Svg GlyphCanvas() {
    return Svg(GlyphSize, GlyphSize);
}

// Each string becomes a separate stroked path. The fill is "none" because SVG would otherwise fill
// the area between the ends of an open line, for example inside an arrow head.
Svg Glyph(const std::vector<std::string>& strokes, double width = 8) {
    Svg s = GlyphCanvas();
    for (const auto& d : strokes)
        s.Path(d, "none", Stroke(G, width));
    return s;
}

Svg FilledGlyph(const std::string& d) {
    Svg s = GlyphCanvas();
    // One string may hold several closed parts, as the two bars of the pause sign do.
    s.Path(d, G);
    return s;
}

Svg LockGlyph() {
    Svg s = GlyphCanvas();
    s.Path(P().M(20, 30).L(20, 22).Q(20, 8, 32, 8).Q(44, 8, 44, 22).L(44, 30), "none", Stroke(G, 7));
    s.Rect(12, 28, 40, 30, G, 7);
    // The keyhole is grey because a white one would vanish on the white body.
    s.Circle(32, 41, 4.5, "#8d99ae");
    s.Rect(30, 42, 4, 9, "#8d99ae", 2);
    return s;
}

Svg CoinGlyph() {
    Svg s(GlyphSize, GlyphSize);
    // Unlike the white glyphs, the coin has its own colours. The darker disc lies 3 lower and
    // shows as the coin's thickness.
    s.Circle(32, 34, 26, Palette::GoldDark);
    s.Circle(32, 31, 26, Palette::Gold);
    s.Circle(32, 31, 19, "none", Stroke(Palette::GoldDark, 3));
    s.Rect(28, 20, 8, 22, Palette::GoldDark, 3);
    return s;
}

Svg PeopleGlyph() {
    Svg s = GlyphCanvas();
    s.Circle(24, 20, 9, G);
    s.Path(P().M(6, 52).Q(6, 32, 24, 32).Q(42, 32, 42, 52).Z(), G);
    s.Circle(44, 22, 8, G, Opacity(0.75));
    s.Path(P().M(34, 35).Q(38, 33, 44, 33).Q(60, 33, 60, 52).L(46, 52).Q(46, 40, 34, 35).Z(), G, Opacity(0.75));
    return s;
}

Svg SoundGlyph(bool on) {
    Svg s = GlyphCanvas();
    // The speaker is the same in both states, so switching between the two pictures changes just
    // the signs on its right.
    s.Path(P().M(8, 24).L(20, 24).L(34, 10).L(34, 54).L(20, 40).L(8, 40).Z(), G, Stroke(G, 3));
    if (on) {
        s.Path(P().M(42, 22).Q(48, 32, 42, 42), "none", Stroke(G, 5));
        s.Path(P().M(48, 14).Q(60, 32, 48, 50), "none", Stroke(G, 5));
    } else {
        s.Line(42, 22, 58, 42, G, 5);
        s.Line(58, 22, 42, 42, G, 5);
    }
    return s;
}

Svg VibrationGlyph() {
    Svg s = GlyphCanvas();
    s.Rect(20, 8, 24, 48, "none", 5, Stroke(G, 5));
    s.Line(28, 48, 36, 48, G, 4);
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 for the left and 1 for the right, which mirrors the zigzag about x = 32. It
        // runs between x = 11 and 6 on the left, and between 53 and 58 on the right.
        double x = 32 + side * 21;
        s.Polyline({{x, 18}, {x + side * 5, 24}, {x, 30}, {x + side * 5, 36}, {x, 42}}, G, 4);
    }
    return s;
}

Svg CommentGlyph() {
    return FilledGlyph(Bubble(6, 10, 52, 38, 8, 14, 10));
}

Svg Dot(const std::string& colour, double r) {
    // The picture stays 32 wide for any r, so the normal and the active dot take the same space on
    // a screen. A radius above 16 would be cut off.
    Svg s(32, 32);
    s.Circle(16, 16, r, colour);
    return s;
}

Svg NotificationBadge() {
    Svg s(48, 48);
    s.Circle(24, 25, 20, "#000000", Opacity(0.25));
    s.Circle(24, 24, 20, Palette::Bad);
    s.Circle(24, 24, 20, "none", Stroke("#ffffff", 4));
    s.Circle(24, 24, 6, "#ffffff");
    return s;
}

Svg CheckBadge() {
    Svg s = RoundBadge(Palette::Good, "#ffffff", 64);
    // Coordinates are for the 64 size passed to RoundBadge, not for its default of 96.
    s.Path(P().M(18, 33).L(28, 43).L(46, 23), "none", Stroke("#ffffff", 7));
    return s;
}

Svg LockBadge() {
    Svg s = RoundBadge(Palette::GreyDark, Palette::Grey, 64);
    s.Path(P().M(24, 30).L(24, 25).Q(24, 16, 32, 16).Q(40, 16, 40, 25).L(40, 30), "none", Stroke("#e5e5e5", 4.5));
    s.Rect(19, 29, 26, 20, "#e5e5e5", 4);
    return s;
}

// ---- Buttons, panels, bars, switches ------------------------------------------------------------------------

Svg Button(double w, double h, const std::string& colour, double r) {
    Svg s(w, h);
    // The button's thickness: the dark shape lies this much lower than the face and shows below
    // it. At a height of 112 the lip is 7.84 and the face 104.16.
    const double lip = h * 0.07;
    s.Rect(0, lip, w, h - lip, Darken(colour, 0.3), r);
    s.Rect(0, 0, w, h - lip, s.Linear(0, 0, 0, h, {{0, Lighten(colour, 0.12)}, {1, Darken(colour, 0.06)}}), r);
    // The sheen is inset by 0.6 of the corner radius on both sides, so w must be greater than 1.2
    // times r. The square button, 128 wide with radius 30, gets a sheen of 92.
    s.Rect(r * 0.6, h * 0.08, w - r * 1.2, h * 0.22, "#ffffff", h * 0.11, Opacity(0.16));
    return s;
}

Svg RoundButton(const std::string& colour) {
    Svg s(128, 128);
    // The dark disc reaches from 8 to 128 and the face from 2 to 122, so the lower 6 pixels show
    // as the lip.
    s.Circle(64, 68, 60, Darken(colour, 0.3));
    s.Circle(64, 62, 60, s.Linear(0, 0, 0, 128, {{0, Lighten(colour, 0.12)}, {1, Darken(colour, 0.06)}}));
    s.Ellipse(64, 26, 34, 12, "#ffffff", Opacity(0.16));
    return s;
}

Svg Tile() {
    Svg s(360, 300);
    s.Rect(0, 8, 360, 292, Palette::NavyDark, 36);
    s.Rect(0, 0, 360, 292, s.Linear(0, 0, 0, 300, {{0, Palette::NavyLighter}, {1, Palette::NavyLight}}), 36);
    s.Rect(2, 2, 356, 288, "none", 34, Stroke("#ffffff", 2) + Opacity(0.12));
    s.Rect(30, 260, 300, 8, Accent, 4, Opacity(0.9));
    return s;
}

// The shadow ends at h and the face at h - 8, which leaves the shadow visible below. The content
// area is therefore 8 pixels shorter than the picture.
Svg Panel(double w, double h, double r, bool strip) {
    Svg s(w, h);
    s.Rect(0, 10, w, h - 10, "#000000", r, Opacity(0.3));
    s.Rect(0, 0, w, h - 8, s.Linear(0, 0, 0, h, {{0, Palette::NavyLight}, {1, Navy}}), r);
    // The line runs 3 inside the face on all sides: it starts at 3 and ends at h - 11, while the
    // face ends at h - 8. The radius shrinks by the same 3 to keep the corners parallel.
    s.Rect(3, 3, w - 6, h - 14, "none", r - 3, Stroke("#ffffff", 3) + Opacity(0.14));
    // The strip spans just the straight part of the upper edge, between the rounded corners. With
    // w = 1200 and r = 40 it is 1120 wide.
    if (strip) s.Rect(r, 0, w - 2 * r, 10, Accent, 5);
    return s;
}

Svg Row(double w, double h, const std::string& colour) {
    Svg s(w, h);
    s.Rect(0, 0, w, h, colour, h * 0.22);
    s.Rect(0, 0, 10, h, Accent, 5);
    return s;
}

// Shares its name with the polygon function for flags; the argument types, two numbers here and
// two points there, choose between them. The ends are half circles and the shine lies between
// them, so w must be greater than h. At 600 by 28 the shine runs from x = 14 to 586.
Svg Bar(double w, double h, const std::string& colour) {
    Svg s(w, h);
    s.Rect(0, 0, w, h, colour, h / 2);
    s.Rect(h / 2, h * 0.15, w - h, h * 0.25, "#ffffff", h * 0.12, Opacity(0.2));
    return s;
}

Svg Switch(bool on) {
    Svg s(128, 64);
    s.Rect(2, 6, 124, 54, on ? Palette::Good : Palette::GreyDark, 27);
    s.Rect(2, 4, 124, 54, on ? Lighten(Palette::Good, 0.1) : "#5d6878", 27);
    // The two knob positions lie 33 to either side of the middle at 64, so the on and off pictures
    // mirror each other.
    double x = on ? 97 : 31;
    s.Circle(x, 33, 23, "#000000", Opacity(0.25));
    s.Circle(x, 31, 23, "#ffffff");
    return s;
}

Svg SelectionRing() {
    Svg s(256, 256);
    // Radius 124 plus half the stroke gives 128, so the ring just touches the border of the
    // picture. Its middle stays clear for whatever is selected.
    s.Circle(128, 128, 124, "none", Stroke(Accent, 8));
    s.Circle(212, 212, 30, Accent, Stroke("#ffffff", 5));
    s.Path(P().M(198, 212).L(208, 222).L(226, 202), "none", Stroke("#ffffff", 7));
    return s;
}

Svg SelectionFrame() {
    Svg s(400, 140);
    s.Rect(4, 4, 392, 132, "none", 28, Stroke(Accent, 7));
    return s;
}

Svg Scrim() {
    Svg s(1920, 1080);
    s.Rect(0, 0, 1920, 1080, "#050a14", 0, Opacity(0.66));
    return s;
}

Svg Scoreboard() {
    Svg s(760, 150);
    s.Rect(0, 8, 760, 142, "#000000", 30, Opacity(0.3));
    s.Rect(0, 0, 760, 142, s.Linear(0, 0, 0, 142, {{0, "#22345f"}, {1, Palette::NavyDark}}), 30);
    // The darker middle is centred on the board, 280 + 200 / 2 = 380, and keeps away from the
    // rounded corners, so it can have square ones itself.
    s.Rect(280, 0, 200, 142, Palette::NavyDark, 0, Opacity(0.6));
    s.Rect(280, 112, 200, 30, Accent, 0);
    s.Rect(3, 3, 754, 136, "none", 27, Stroke("#ffffff", 3) + Opacity(0.12));
    return s;
}

Svg HeaderBar() {
    Svg s(1920, 150);
    s.Rect(0, 0, 1920, 150, s.Linear(0, 0, 0, 150, {{0, Palette::NavyDark}, {1, Navy}}));
    s.Rect(0, 144, 1920, 6, Accent);
    return s;
}

// ---- Logo and banners ---------------------------------------------------------------------------------------

void Emblem(Svg& s, double cx, double cy, double r) {
    // Everything scales with r. The shadow reaches 1.06 times r below the centre, which the caller
    // has to leave free: LogoEmblem, with cy = 146 and r = 136, ends at about 290 of 300.
    s.Circle(cx, cy + r * 0.06, r, "#000000", Opacity(0.3));
    s.Circle(cx, cy, r, Accent);
    s.Circle(cx, cy, r * 0.86, Navy);
    s.Circle(cx, cy, r * 0.68, "#e8702a");
    // The ball's radius. The seams end on this circle: 0.62 and 0.78 of b across and down give a
    // distance of about 0.996 times b.
    double b = r * 0.68;
    std::string seam = Stroke("#3a1d0e", r * 0.05);
    s.Path(P().M(cx - b, cy).L(cx + b, cy), "none", seam);
    s.Path(P().M(cx, cy - b).L(cx, cy + b), "none", seam);
    s.Path(P().M(cx - b * 0.62, cy - b * 0.78).Q(cx - b * 0.2, cy, cx - b * 0.62, cy + b * 0.78), "none", seam);
    s.Path(P().M(cx + b * 0.62, cy - b * 0.78).Q(cx + b * 0.2, cy, cx + b * 0.62, cy + b * 0.78), "none", seam);
    s.Group("transform=\"rotate(-18 " + Num(cx) + " " + Num(cy) + ")\"");
    WhistleGlyph(s, cx + r * 0.12, cy + r * 0.12, r / 52, "#ffffff", Navy, "#c9d1dc");
    s.End();
}

// The word mark drawn with round strokes on a grid of letter cells (no font needed).
void WordMark(Svg& s, double x, double y, double h, const std::string& colour, const std::string& accentColour) {
    // A letter cell is 0.62 of the height wide, followed by a gap of 0.2. The stroke is centred on
    // the cell's lines, so letters reach 0.1 of the height beyond their cell on every side.
    const double w = h * 0.62, gap = h * 0.2, sw = h * 0.2;
    auto letter = [&](char c, double lx, const std::string& col) {
        double t = y, b = y + h, l = lx, r = lx + w, m = y + h / 2, cx = lx + w / 2;
        std::string st = Stroke(col, sw);
        switch (c) {
        case 'C':
            // The two flags ask for the longer arc, drawn counterclockwise, so it runs from the
            // upper right over the left side to the lower right and leaves the opening on the
            // right.
            s.Path(P().M(r, t + h * 0.18).A(w / 2, h / 2, 0, true, false, r, b - h * 0.18), "none", st);
            break;
        case 'O':
            s.Ellipse(cx, m, w / 2, h / 2, "none", st);
            break;
        case 'U':
            // The arc is half a circle as wide as the cell. The stems stop w / 2 above the base
            // line so that the curve just touches it.
            s.Path(P().M(l, t).L(l, b - w / 2).A(w / 2, w / 2, 0, false, false, r, b - w / 2).L(r, t), "none", st);
            break;
        case 'R':
            // The bowl is a half circle of radius h / 4 between the top and the middle. The second
            // M then starts the leg at the middle without a line back to the stem.
            s.Path(P().M(l, b).L(l, t).L(cx, t).A(h / 4, h / 4, 0, false, true, cx, m).L(l, m).M(cx, m).L(r, b), "none",
                   st);
            break;
        case 'T':
            s.Path(P().M(l, t).L(r, t).M(cx, t).L(cx, b), "none", st);
            break;
        case 'A':
            s.Path(P().M(l, b).L(cx, t).L(r, b).M(l + w * 0.24, b - h * 0.32).L(r - w * 0.24, b - h * 0.32), "none",
                   st);
            break;
        case 'L':
            s.Path(P().M(l, t).L(l, b).L(r, b), "none", st);
            break;
        default:
            // A letter without a case draws nothing but still uses up its cell. A new word needs a
            // case for each new letter.
            break;
        }
    };
    const std::string word = "COURTCALL";
    // Cells follow at 0.82 of the height. At h = 96 that is 78.72, so the sixth letter, the first
    // in the accent colour, starts 393.6 to the right of x.
    for (size_t i = 0; i < word.size(); ++i)
        letter(word[i], x + i * (w + gap), i < 5 ? colour : accentColour);
}

double WordMarkWidth(double h) {
    // Nine cells and eight gaps, repeating the factors of WordMark. The word's length and both
    // factors must be changed in the two places together, or the line under the logo no longer
    // matches.
    return 9 * h * 0.62 + 8 * h * 0.2;
}

Svg Logo() {
    Svg s(1000, 300);
    Emblem(s, 140, 150, 118);
    // These values nearly fill the picture: the word is 689.28 wide and ends at 989.28, and half a
    // stroke of 9.6 brings it to about 998.9 of 1000. A taller or longer word needs a wider
    // picture.
    double h = 96, x = 300;
    // The shadow is the same word in black, 6 lower. Opacity is set on the group as a whole, so
    // places where strokes of neighbouring letters meet do not turn darker.
    s.Group("transform=\"translate(0 6)\" opacity=\"0.3\"");
    WordMark(s, x, 102, h, "#000000", "#000000");
    s.End();
    WordMark(s, x, 102, h, Light, Accent);
    s.Rect(x, 222, WordMarkWidth(h), 8, Accent, 4, Opacity(0.8));
    return s;
}

Svg LogoEmblem() {
    Svg s(300, 300);
    Emblem(s, 150, 146, 136);
    return s;
}

// A ribbon banner with folded tails, in the box (x, y, w, h): the band in front, the tails behind it and lower.
void DrawRibbon(Svg& s, double x, double y, double w, double h, const std::string& colour) {
    // Measures are shares of h. At 260 the band runs from 36.4 to 202.8, and the tails, which hang
    // 41.6 lower, end at 244.4, still inside the box.
    double tail = h * 0.55, f = h * 0.16, top = y + h * 0.14, bandH = h * 0.64, bottom = top + bandH;
    double l = x + tail, r = x + w - tail;
    std::string dark = Darken(colour, 0.38), mid = Darken(colour, 0.18);
    for (int side = -1; side <= 1; side += 2) {
        // edge is the outer end of the tail, end the end of the band, and inner a point f further
        // in, behind the band. Multiplying by side turns the same formulas towards the middle on
        // both sides.
        double edge = side < 0 ? x : x + w, end = side < 0 ? l : r, inner = end - side * f;
        s.Path(P().M(edge, top + f)
                   .L(inner, top + f)
                   .L(inner, bottom + f)
                   .L(edge, bottom + f)
                   .L(edge - side * tail * 0.3, top + f + bandH / 2)
                   .Z(),
               mid);
        // The fold: a dark triangle just below the band, joining its lower corner to the tail
        // behind. The band itself comes last and covers the inner ends of the tails.
        s.Path(P().M(end, bottom).L(inner, bottom).L(inner, bottom + f).Z(), dark);
    }
    s.Rect(l, top, r - l, bandH, s.Linear(0, top, 0, bottom, {{0, Lighten(colour, 0.15)}, {1, Darken(colour, 0.08)}}),
           6);
    s.Rect(l + 12, top + 10, r - l - 24, bandH - 20, "none", 4, Stroke("#ffffff", 3) + Opacity(0.4));
}

Svg GoalBanner() {
    Svg s(1200, 260);
    DrawRibbon(s, 0, 0, 1200, 260, Accent);
    for (int side = -1; side <= 1; side += 2) {
        // Written as 470.0 because braces do not allow a computed int to be narrowed to the double
        // in a point; with 470 this would not compile. The stars land at x = 130 and 1070.
        s.Shape(Star({600 + side * 470.0, 40}, 26, 11), "#ffffff");
        s.Shape(Star({600 + side * 420.0, 225}, 16, 7), "#ffffff", Opacity(0.8));
    }
    return s;
}

Svg WinnerBanner() {
    Svg s(1400, 520);
    // One gradient shared by the rays and the disc. It has faded out at radius 600, before the
    // rays end at 700, so their outer ends do not show.
    std::string glow =
        s.Radial(700, 170, 600, {{0, "#fff3c4", 0.9}, {0.35, Palette::Gold, 0.35}, {1, Palette::Gold, 0}});
    for (int i = 0; i < 18; ++i) {
        // 18 rays at steps of 20 degrees, each 0.16 radians or about 9 degrees wide, so the gaps
        // are slightly wider than the rays. The small offset turns the whole fan.
        double a = i * Pi / 9 + 0.09;
        Poly ray = {{700, 170},
                    {700 + 700 * std::cos(a - 0.08), 170 + 700 * std::sin(a - 0.08)},
                    {700 + 700 * std::cos(a + 0.08), 170 + 700 * std::sin(a + 0.08)}};
        // Rays pointing up or sideways leave the picture and are cut to it here.
        s.Shape(Clip(ray, RectPoly(0, 0, 1400, 520)), glow, Opacity(0.5));
    }
    s.Circle(700, 170, 190, glow);
    TrophyShape(s, 700, 4, 2.6, Palette::Gold, Palette::GoldDark);
    s.Shape(Star({700, 90}, 40, 16), "#ffffff", Opacity(0.9));
    // Comes last, so it covers the lower rays and whatever of the trophy reaches down to it.
    DrawRibbon(s, 0, 280, 1400, 240, "#d9a520");
    return s;
}

Svg SubstitutionBanner() {
    Svg s(900, 160);
    s.Rect(0, 10, 900, 150, "#000000", 40, Opacity(0.3));
    s.Rect(0, 0, 900, 150, s.Linear(0, 0, 0, 150, {{0, Palette::NavyLighter}, {1, Navy}}), 40);
    s.Circle(80, 75, 44, Palette::Good);
    // Shaft and head are a single path, so one stroke draws the whole arrow: up on green at the
    // left, and its mirror image, down on red, at the right.
    s.Path(P().M(80, 100).L(80, 52).M(62, 68).L(80, 50).L(98, 68), "none", Stroke("#ffffff", 9));
    s.Circle(820, 75, 44, Palette::Bad);
    s.Path(P().M(820, 50).L(820, 98).M(802, 82).L(820, 100).L(838, 82), "none", Stroke("#ffffff", 9));
    s.Rect(3, 3, 894, 144, "none", 37, Stroke("#ffffff", 3) + Opacity(0.15));
    return s;
}

Svg BreakingTag() {
    Svg s(640, 130);
    s.Path(P().M(0, 10).L(600, 10).L(640, 65).L(600, 120).L(0, 120).Z(), "#000000", Opacity(0.3));
    s.Path(P().M(0, 0).L(600, 0).L(640, 55).L(600, 110).L(0, 110).Z(), Palette::Bad);
    s.Rect(0, 0, 24, 110, Accent);
    return s;
}

Svg LevelUpBanner() {
    Svg s(1000, 420);
    // The glow has the radius of half the picture's height and fades to nothing at its rim, so no
    // edge shows at the top or bottom.
    s.Circle(500, 210, 210, s.Radial(500, 210, 210, {{0, Palette::OrangeLight, 0.8}, {1, Palette::Orange, 0}}));
    s.Path(P().M(500, 30).L(640, 190).L(560, 190).L(560, 340).L(440, 340).L(440, 190).L(360, 190).Z(), Accent,
           Stroke("#ffffff", 8));
    for (Pt p : {Pt{250, 120}, Pt{760, 100}, Pt{200, 300}, Pt{800, 290}})
        s.Shape(Star(p, 30, 12), Palette::Gold);
    return s;
}

} // namespace

// Builds every picture and hands it to the writer under a path below the assets folder, without an
// extension. The saves do not depend on one another, so their order is free, but Finish has to
// come after them because its result is the exit code.
int main(int argc, char** argv) {
    Writer out(argc, argv);

    // A new flag needs a painter with the FlagPainter signature and an entry here; the name
    // becomes the file name.
    const std::vector<std::pair<std::string, FlagPainter>> flags = {
        {"USA", PaintUsa},
        {"China", PaintChina},
        {"France", PaintFrance},
        {"Australia", PaintAustralia},
        {"Argentina", PaintArgentina},
        {"Serbia", PaintSerbia},
        {"Greece", PaintGreece},
        {"Spain", PaintSpain},
    };
    for (const auto& [name, paint] : flags)
        out.Save("Sprites/Flags/" + name, Flag(paint));
    out.Save("Sprites/Basketball/America Flag/America", RoundFlag(PaintUsa));
    out.Save("Sprites/UI/Language/English", RoundFlag(PaintEnglish));
    out.Save("Sprites/UI/Language/Russian", RoundFlag(PaintRussian));

    for (const auto& [name, colour] : std::vector<std::pair<std::string, std::string>>{
             {"Green", "#2fb344"}, {"Yellow", "#f2c200"}, {"Orange", "#f57c00"}, {"Red", "#d62839"}})
        out.Save("Sprites/Warnings/" + name, Warning(colour));
    out.Save("Sprites/Whistle/Color Whistle", ColorWhistle());

    out.Save("Sprites/Icons/Whistle", WhistleIcon());
    out.Save("Sprites/Icons/Warning", WarningTriangle());
    out.Save("Sprites/Icons/SuperStar", StarBadge());
    out.Save("Sprites/Icons/Injury", InjuryBadge());
    out.Save("Sprites/Icons/BackCourt", BackCourtIcon());

    // Holds functions, so a picture is made just before it is saved. An entry must take no
    // parameters at all: a function with defaults, such as RoundBadge, does not fit this pointer
    // type.
    const std::vector<std::pair<std::string, Svg (*)()>> hub = {
        {"Inbox", InboxIcon},
        {"News", NewsIcon},
        {"Season", SeasonIcon},
        {"Cup", CupIcon},
        {"Social", SocialIcon},
        {"Shop", ShopIcon},
        {"Statistics", StatisticsIcon},
        {"Achievements", AchievementsIcon},
        {"Goals", GoalsIcon},
        {"Settings", SettingsIcon},
        {"Save", SaveIcon},
        {"Play", PlayIcon},
        {"Match", MatchIcon},
        {"Home", HomeIcon},
        {"Info", InfoIcon},
        {"Logs", LogsIcon},
    };
    for (const auto& [name, make] : hub)
        out.Save("Sprites/Icons/Hub/" + name, make());

    // Holds finished pictures, because many entries are built with arguments. The whole list is
    // made before the first save, and the braces copy each entry into the vector, so Svg must be
    // copyable. In TeamColor, 2.0 / 3 scales the 96 wide shirt to 64; written as 2 / 3 it would be
    // 0.
    const std::vector<std::pair<std::string, Svg>> glyphs = {
        {"Close", Glyph({P().M(16, 16).L(48, 48), P().M(48, 16).L(16, 48)})},
        {"Back", Glyph({P().M(52, 32).L(14, 32), P().M(30, 14).L(12, 32).L(30, 50)})},
        {"ArrowLeft", Glyph({P().M(40, 12).L(20, 32).L(40, 52)}, 9)},
        {"ArrowRight", Glyph({P().M(24, 12).L(44, 32).L(24, 52)}, 9)},
        {"ArrowUp", Glyph({P().M(12, 40).L(32, 20).L(52, 40)}, 9)},
        {"ArrowDown", Glyph({P().M(12, 24).L(32, 44).L(52, 24)}, 9)},
        {"Check", Glyph({P().M(12, 34).L(26, 48).L(52, 18)}, 9)},
        {"Plus", Glyph({P().M(32, 12).L(32, 52), P().M(12, 32).L(52, 32)})},
        {"Minus", Glyph({P().M(12, 32).L(52, 32)})},
        {"Pause",
         FilledGlyph(P().M(14, 10).L(26, 10).L(26, 54).L(14, 54).Z().M(38, 10).L(50, 10).L(50, 54).L(38, 54).Z())},
        {"Play", FilledGlyph(P().M(18, 10).L(54, 32).L(18, 54).Z())},
        {"Menu", Glyph({P().M(12, 18).L(52, 18), P().M(12, 32).L(52, 32), P().M(12, 46).L(52, 46)})},
        {"Star", FilledGlyph(PolyPath(Star({32, 34}, 28, 12)))},
        {"Heart", FilledGlyph(PolyPath(HeartPoly({32, 32}, 24)))},
        {"Comment", CommentGlyph()},
        {"TeamColor", FilledGlyph(JerseyPath(2.0 / 3))},
        {"Lock", LockGlyph()},
        {"People", PeopleGlyph()},
        {"SoundOn", SoundGlyph(true)},
        {"SoundOff", SoundGlyph(false)},
        {"Vibration", VibrationGlyph()},
        {"Coin", CoinGlyph()},
        {"Dot", Dot("#8d99ae", 8)},
        {"DotActive", Dot(Accent, 11)},
        {"Notification", NotificationBadge()},
        {"CheckBadge", CheckBadge()},
        {"LockBadge", LockBadge()},
    };
    for (const auto& [name, svg] : glyphs)
        out.Save("Sprites/UI/Glyphs/" + name, svg);

    const std::vector<std::pair<std::string, std::string>> colours = {
        {"Orange", Accent},       {"Navy", Palette::NavyLighter}, {"Blue", "#1e6fc2"},
        {"Green", Palette::Good}, {"Red", Palette::Bad},          {"Grey", "#5d6878"},
        {"White", "#f2f4f7"},
    };
    // Each colour gives four pictures with the same name in different folders, so one new entry
    // adds a complete set.
    for (const auto& [name, colour] : colours) {
        out.Save("Sprites/UI/Buttons/" + name, Button(400, 112, colour, 30));
        out.Save("Sprites/UI/Buttons/Small/" + name, Button(240, 88, colour, 24));
        out.Save("Sprites/UI/Buttons/Square/" + name, Button(128, 128, colour, 30));
        out.Save("Sprites/UI/Buttons/Round/" + name, RoundButton(colour));
    }
    out.Save("Sprites/UI/Buttons/Tile", Tile());

    out.Save("Sprites/UI/Panels/Dialog", Panel(1200, 760, 40, true));
    out.Save("Sprites/UI/Panels/Panel", Panel(1680, 940, 44, false));
    out.Save("Sprites/UI/Panels/Card", Panel(520, 360, 28, false));
    out.Save("Sprites/UI/Panels/Row", Row(1400, 120, Palette::NavyLight));
    out.Save("Sprites/UI/Panels/RowHighlight", Row(1400, 120, "#34497c"));
    out.Save("Sprites/UI/Panels/Header", HeaderBar());
    out.Save("Sprites/UI/Panels/Scoreboard", Scoreboard());
    out.Save("Sprites/UI/Panels/Scrim", Scrim());

    // Track and fills have the same size, so a fill laid over the track lines up with it. Change
    // the four sizes together.
    out.Save("Sprites/UI/Bars/Track", Bar(600, 28, Palette::NavyDark));
    out.Save("Sprites/UI/Bars/Fill", Bar(600, 28, Accent));
    out.Save("Sprites/UI/Bars/Gain", Bar(600, 28, Palette::Good));
    out.Save("Sprites/UI/Bars/Loss", Bar(600, 28, Palette::Bad));
    out.Save("Sprites/UI/Switch/On", Switch(true));
    out.Save("Sprites/UI/Switch/Off", Switch(false));
    out.Save("Sprites/UI/Selection/Ring", SelectionRing());
    out.Save("Sprites/UI/Selection/Frame", SelectionFrame());

    out.Save("Sprites/UI/Logo", Logo());
    out.Save("Sprites/UI/LogoEmblem", LogoEmblem());
    out.Save("Sprites/UI/Banners/Goal", GoalBanner());
    out.Save("Sprites/UI/Banners/Winner", WinnerBanner());
    out.Save("Sprites/UI/Banners/Substitution", SubstitutionBanner());
    out.Save("Sprites/UI/Banners/Breaking", BreakingTag());
    out.Save("Sprites/UI/Banners/LevelUp", LevelUpBanner());
    return out.Finish("gen-icons");
}
