// Writes the pictures of the social network posts (16:9 scenes seen from the side), the locker room, award and cup
// pictures, and the wide banners of the two sibling referee games.
// Usage: gen-pictures [assets folder]   (default: ./assets)

#include "Shapes.h"

using namespace Gen;

namespace {

// The helpers below use these sizes directly for full-width bands and grounds, so they fit only
// pictures of this size.
constexpr double W = 960, H = 540;

// The gradient ends at "to", so a scene with a horizon gets the whole colour change above it. The
// scene has to paint the rest itself: Yacht ends the sky at 320 and starts the sea at 300, so the
// join is covered.
void Sky(Svg& s, const std::string& top, const std::string& bottom, double to = H) {
    s.Rect(0, 0, W, to, s.Linear(0, 0, 0, to, {{0, top}, {1, bottom}}));
}

// The glow reaches 2.6 times the radius and fades to nothing; for r = 40 that is 104. It goes
// first so that the disc on top keeps a crisp edge.
void SunDisc(Svg& s, double x, double y, double r, const std::string& colour) {
    s.Circle(x, y, r * 2.6, s.Radial(x, y, r * 2.6, {{0, colour, 0.55}, {1, colour, 0}}));
    s.Circle(x, y, r, colour);
}

// The size k scales every part about (x, y). The base is rounded by half its height, which makes a
// capsule, and the three puffs rise from it to 56 * k above y.
void Cloud(Svg& s, double x, double y, double k, double opacity = 1) {
    std::string c = "#ffffff";
    std::string o = Opacity(opacity);
    s.Rect(x - 60 * k, y - 14 * k, 120 * k, 28 * k, c, 14 * k, o);
    s.Circle(x - 26 * k, y - 14 * k, 24 * k, c, o);
    s.Circle(x + 12 * k, y - 24 * k, 32 * k, c, o);
    s.Circle(x + 44 * k, y - 8 * k, 18 * k, c, o);
}

// A smooth band of hills from y (the average height) down to the bottom.
void Hills(Svg& s, Rng& rng, double y, double amplitude, const std::string& colour, int bumps = 4) {
    P d;
    d.M(0, H).L(0, y);
    double step = W / bumps;
    for (int i = 0; i < bumps; ++i) {
        double x0 = i * step;
        d.C(x0 + step * 0.3, y - amplitude * rng.Real(0.4, 1), x0 + step * 0.7, y - amplitude * rng.Real(0.4, 1),
            x0 + step, y + amplitude * rng.Real(-0.2, 0.3));
    }
    d.L(W, H).Z();
    s.Path(d, colour);
}

// Peaks are painted in list order, so later ones overlap earlier ones. The foot is 1.3 times as
// wide to each side as the peak is high: a peak at 170 over a base of 400 spreads 299 each way.
void Mountains(Svg& s, const std::vector<Pt>& peaks, double base, const std::string& colour, bool snow) {
    for (const Pt& p : peaks) {
        double half = (base - p.y) * 1.3;
        s.Path(P().M(p.x - half, base).L(p.x, p.y).L(p.x + half, base).Z(), colour);
        // A darker facet from the peak to the right foot acts as the side away from the light. It
        // goes before the snow, which covers its top.
        s.Path(P().M(p.x, p.y).L(p.x + half, base).L(p.x + half * 0.3, base).Z(), Darken(colour, 0.15));
        if (snow) {
            // The snow reaches 28% of the way down. Using the same share for width and height puts
            // its outer corners exactly on the slopes, and the inner points at different depths
            // give the jagged lower edge. For a height of 230, the outer corners are 64.4 below
            // the peak.
            double k = 0.28;
            s.Path(P().M(p.x, p.y)
                       .L(p.x + half * k, p.y + (base - p.y) * k)
                       .L(p.x + half * k * 0.4, p.y + (base - p.y) * k * 0.8)
                       .L(p.x, p.y + (base - p.y) * k)
                       .L(p.x - half * k * 0.4, p.y + (base - p.y) * k * 0.8)
                       .L(p.x - half * k, p.y + (base - p.y) * k)
                       .Z(),
                   "#f8f9fa");
        }
    }
}

// Each tier starts 0.22 of the height lower and is wider than the one above, and it is painted
// over that one. The lowest ends at 0.14 of the height above the base, just under the top of the
// trunk at 0.15, so no gap shows.
void Pine(Svg& s, double x, double base, double h, const std::string& colour) {
    s.Rect(x - h * 0.04, base - h * 0.15, h * 0.08, h * 0.15, "#4a3222");
    for (int i = 0; i < 3; ++i) {
        double top = base - h + i * h * 0.22, w = h * (0.22 + i * 0.08);
        s.Path(P().M(x, top).L(x + w, top + h * 0.42).L(x - w, top + h * 0.42).Z(),
               i % 2 ? Darken(colour, 0.1) : colour);
    }
}

// All parts are fractions of h measured up from base, so one number sizes the tree. The darker and
// lighter circles on the crown suggest light from above.
void RoundTree(Svg& s, double x, double base, double h, const std::string& green) {
    s.Rect(x - h * 0.05, base - h * 0.45, h * 0.1, h * 0.45, "#6b4226");
    s.Circle(x, base - h * 0.65, h * 0.33, green);
    s.Circle(x - h * 0.18, base - h * 0.55, h * 0.22, Darken(green, 0.08));
    s.Circle(x + h * 0.1, base - h * 0.8, h * 0.15, Lighten(green, 0.12));
}

// Lean shifts the crown sideways, to the left if negative, while the foot stays at x. The fronds
// then start from the shifted top.
void Palm(Svg& s, double x, double base, double h, double lean) {
    s.Path(P().M(x, base).Q(x + lean * 0.4, base - h * 0.6, x + lean, base - h), "none", Stroke("#8d5b3a", h * 0.07));
    double tx = x + lean, ty = base - h;
    for (int i = 0; i < 6; ++i) {
        double a = (190 + i * 32) * Pi / 180;
        // The six fronds fan out from 190 to 350 degrees, the upper half of the circle. The
        // control point is lifted by 0.12 * h and the tip lowered by the same amount, so each
        // frond arches up and then droops.
        s.Path(P().M(tx, ty).Q(tx + h * 0.3 * std::cos(a), ty + h * 0.3 * std::sin(a) - h * 0.12,
                               tx + h * 0.48 * std::cos(a), ty + h * 0.48 * std::sin(a) + h * 0.12),
               "none", Stroke(i % 2 ? "#2d6a4f" : "#40916c", h * 0.08));
    }
    s.Circle(tx - 4, ty + 6, h * 0.04, "#6b4226");
    s.Circle(tx + 6, ty + 8, h * 0.04, "#6b4226");
}

// Places the stars at random heights down to maxY, which keeps them in the sky part of the scene.
// Paint them before the things that should hide them.
void Stars(Svg& s, Rng& rng, int n, double maxY) {
    for (int i = 0; i < n; ++i)
        s.Circle(rng.Real(0, W), rng.Real(0, maxY), rng.Real(0.8, 2.4), "#ffffff", Opacity(rng.Real(0.4, 1)));
}

// Starts a little left of the picture and adds houses until the right edge is passed, so neither
// side shows a gap. Lit is the chance for each window to be drawn; the others simply stay wall.
void Skyline(Svg& s, Rng& rng, double base, const std::vector<std::string>& colours, const std::string& window,
             double lit) {
    double x = -10;
    while (x < W) {
        double w = rng.Real(50, 110), h = rng.Real(80, 230);
        const std::string& c = rng.Pick(colours);
        s.Rect(x, base - h, w - 4, h, c);
        // Windows stand on a grid of 16 by 20. The limits keep the last column at least 2 inside
        // the wall, which is itself 4 narrower than the step to the next house.
        for (double wy = base - h + 12; wy < base - 14; wy += 20)
            for (double wx = x + 8; wx < x + w - 14; wx += 16)
                if (rng.Chance(lit)) s.Rect(wx, wy, 8, 10, window, 1);
        // Each width is at least 50, so the loop moves on and ends.
        x += w;
    }
}

// Each 80 units hold one crest and one trough, and 960 is a multiple of 80, so the line ends
// exactly at the right edge. A quadratic curve reaches only half the height of its control point:
// an amplitude of 4 shows as 2.
void Waves(Svg& s, double y, double amplitude, const std::string& colour, double opacity) {
    P d;
    d.M(0, y);
    for (double x = 0; x < W; x += 80)
        d.Q(x + 20, y - amplitude, x + 40, y).Q(x + 60, y + amplitude, x + 80, y);
    s.Path(d, "none", Stroke(colour, 3) + Opacity(opacity));
}

// Painted from back to front, as in the other scenes. The generator has a fixed seed, so stars,
// hills and trees come out the same on each run, but a new draw changes those that follow it.
Svg NightCamp() {
    Svg s(W, H);
    Rng rng(Hash("night camp"));
    Sky(s, "#0b1426", "#2b4170");
    Stars(s, rng, 90, 300);
    s.Circle(780, 100, 46, "#f8f3dc");
    s.Circle(766, 90, 8, "#e6dfc4");
    s.Circle(792, 116, 6, "#e6dfc4");
    Mountains(s, {{180, 210}, {430, 170}, {700, 230}, {900, 200}}, 400, "#1f3160", true);
    Hills(s, rng, 400, 30, "#16302a");
    for (int i = 0; i < 9; ++i)
        Pine(s, 30 + i * 110 + rng.Real(-20, 20), 420 + rng.Real(-10, 10), rng.Real(110, 170), "#0f2a24");
    s.Rect(0, 440, W, 100, "#132620");
    // Tent with a warm glow and the campfire.
    s.Circle(470, 460, 230, s.Radial(470, 460, 230, {{0, "#ffb347", 0.45}, {1, "#ffb347", 0}}));
    s.Path(P().M(250, 480).L(360, 300).L(470, 480).Z(), Palette::Orange);
    s.Path(P().M(360, 300).L(470, 480).L(430, 480).Z(), Palette::OrangeDark);
    s.Path(P().M(330, 480).L(360, 380).L(390, 480).Z(), "#5a2d0c");
    // The two passes draw the same log mirrored, so the logs cross at (560, 482). The flames are
    // painted afterwards and rise from that point.
    for (int side = -1; side <= 1; side += 2)
        s.Line(560 + side * 26, 494, 560 - side * 26, 470, "#6b4226", 10);
    s.Path(P().M(530, 478).Q(528, 430, 560, 400).Q(556, 436, 574, 440).Q(590, 444, 588, 478).Z(), "#ff6b35");
    s.Path(P().M(546, 478).Q(546, 448, 562, 432).Q(562, 452, 574, 458).Q(580, 470, 576, 478).Z(), "#ffd166");
    return s;
}

// Y is the far edge and h the depth, with a pale border inside each side. The dash pattern is
// passed as a raw SVG attribute.
void Road(Svg& s, double y, double h) {
    s.Rect(0, y, W, h, "#4a4e57");
    s.Rect(0, y, W, 6, "#dee2e6");
    s.Rect(0, y + h - 6, W, 6, "#dee2e6");
    s.Line(0, y + h / 2, W, y + h / 2, "#ffd166", 5, " stroke-dasharray=\"40 30\"");
}

// The sea is only a strip between sky and hills, and the hills fill everything below it until the
// road is laid on top.
Svg Trip() {
    Svg s(W, H);
    Rng rng(Hash("trip"));
    Sky(s, "#4cc9f0", "#caf0f8", 330);
    SunDisc(s, 800, 90, 40, "#ffe066");
    Cloud(s, 200, 90, 1);
    Cloud(s, 560, 130, 0.7, 0.9);
    s.Rect(0, 300, W, 60, s.Linear(0, 300, 0, 360, {{0, "#0096c7"}, {1, "#48cae4"}}));
    Waves(s, 322, 3, "#ffffff", 0.5);
    Hills(s, rng, 360, 20, "#74c69d", 3);
    Road(s, 400, 80);
    CarShape(s, 420, 482, 1.7, "#e63946");
    // The sum puts the palms at x 90, 720 and 750: one on the left and a pair on the right, with
    // the middle left open for the car.
    for (int i = 0; i < 3; ++i)
        Palm(s, 90 + i * 330.0 + (i == 1 ? 300 : 0), 404, 140, 20);
    // Painted after the car, so the near verge covers whatever reaches below the road's edge at
    // 480.
    s.Rect(0, 480, W, 60, "#95d5b2");
    return s;
}

// The base of an indoor scene: it covers the whole canvas, so it has to come before the furniture.
// The skirting board sits just above the floor line.
void Wall(Svg& s, const std::string& wall, const std::string& floor, double floorY) {
    s.Rect(0, 0, W, floorY, wall);
    s.Rect(0, floorY, W, H - floorY, floor);
    s.Rect(0, floorY - 8, W, 8, Darken(wall, 0.2));
}

// The generator is the caller's, so the window also moves the sequence for anything drawn after
// it. Night and day use different numbers of draws, and changing the flag therefore alters later
// random details too.
void Window(Svg& s, double x, double y, double w, double h, bool night, Rng& rng) {
    s.Rect(x - 10, y - 10, w + 20, h + 20, "#f8f9fa", 6);
    s.Rect(x, y, w, h, night ? "#14213d" : "#90e0ef");
    if (night) {
        // Stars stay in the upper 40% of the pane, and the houses below are at most 60% high, so
        // the two do not meet.
        for (int i = 0; i < 30; ++i)
            s.Circle(x + rng.Real(0, w), y + rng.Real(0, h * 0.4), 1.2, "#ffffff");
    } else {
        Cloud(s, x + w * 0.3, y + h * 0.3, 0.4);
    }
    double base = y + h;
    double bx = x;
    while (bx < x + w) {
        double bw = rng.Real(24, 46), bh = rng.Real(h * 0.25, h * 0.6);
        // The last house is usually wider than the space left, so its width is cut at the edge of
        // the pane. The window loop below uses the same limit.
        s.Rect(bx, base - bh, std::min(bw, x + w - bx) - 2, bh, night ? "#22345f" : "#adb5bd");
        if (night)
            for (double wy = base - bh + 6; wy < base - 6; wy += 10)
                for (double wx = bx + 4; wx < std::min(bx + bw, x + w) - 6; wx += 8)
                    if (rng.Chance(0.4)) s.Rect(wx, wy, 4, 5, "#ffd166");
        bx += bw;
    }
    // The bars come last, over the view, so that the houses appear to stand outside.
    s.Line(x + w / 2, y, x + w / 2, y + h, "#f8f9fa", 8);
    s.Line(x, y + h / 2, x + w, y + h / 2, "#f8f9fa", 8);
}

// K scales pot and leaves together, with base as the floor. The five leaves spread from -150 to
// -30 degrees, which is upward in SVG, and the middle one ends 130 * k above the base.
void Plant(Svg& s, double x, double base, double k) {
    s.Path(P().M(x - 26 * k, base - 50 * k).L(x + 26 * k, base - 50 * k).L(x + 20 * k, base).L(x - 20 * k, base).Z(),
           "#e07a5f");
    for (int i = 0; i < 5; ++i) {
        double a = (-150 + i * 30) * Pi / 180;
        s.Path(P().M(x, base - 50 * k)
                   .Q(x + 60 * k * std::cos(a) * 0.5, base - 50 * k + 60 * k * std::sin(a), x + 70 * k * std::cos(a),
                      base - 50 * k + 80 * k * std::sin(a)),
               "none", Stroke(i % 2 ? "#2d6a4f" : "#40916c", 12 * k));
    }
}

// X is the left side of the lid and base the level of the table; the keyboard part sticks out 50
// beyond the lid on each side. The screen starts at (x + 10, base - h), which Blog relies on.
void Laptop(Svg& s, double x, double base, double w) {
    double h = w * 0.62;
    s.Rect(x, base - h - 10, w, h, "#2b2d42", 10);
    s.Rect(x + 10, base - h, w - 20, h - 20, "#f8f9fa", 4);
    s.Path(P().M(x - 30, base - 10).L(x + w + 30, base - 10).L(x + w + 50, base + 6).L(x - 50, base + 6).Z(),
           "#8d99ae");
}

Svg Blog() {
    Svg s(W, H);
    Rng rng(Hash("blog"));
    Wall(s, "#f1e3d3", "#b08968", 390);
    Window(s, 80, 60, 230, 220, false, rng);
    s.Rect(640, 90, 240, 12, "#8d6e4f", 4);
    for (int i = 0; i < 6; ++i)
        s.Rect(650 + i * 34, 40, 26, 50,
               rng.Pick(std::vector<std::string>{"#e63946", "#1e6fc2", "#2a9d8f", Palette::Orange}), 3);
    s.Rect(0, 380, W, 24, "#7f5539");
    Laptop(s, 330, 380, 300);
    // The upper left corner of the laptop's screen, worked out by hand: 330 + 10 across, and 380
    // minus the height of 300 * 0.62 = 186, so 194 down. If the Laptop call above changes, these
    // numbers must change too.
    double lx = 340, ly = 380 - 186 - 10 + 10;
    s.Rect(lx + 10, ly + 8, 260, 26, Palette::Orange, 4);
    s.Rect(lx + 10, ly + 42, 110, 100, "#bde0fe", 4);
    // The widths repeat as 138, 118 and 98, so the grey bars look like lines of text in
    // paragraphs.
    for (int i = 0; i < 6; ++i)
        s.Rect(lx + 132, ly + 44 + i * 16, 138 - (i % 3) * 20, 8, "#8d99ae", 4);
    s.Rect(720, 320, 50, 60, "#ffffff", 8);
    s.Path(P().M(770, 334).Q(796, 340, 770, 362), "none", Stroke("#ffffff", 8));
    s.Rect(728, 326, 34, 10, "#6b4226", 4);
    Plant(s, 180, 380, 1);
    return s;
}

Svg Yacht() {
    Svg s(W, H);
    Sky(s, "#ff9e6d", "#ffd6a5", 320);
    SunDisc(s, 640, 290, 70, "#fff1a8");
    s.Rect(0, 300, W, 240, s.Linear(0, 300, 0, 540, {{0, "#277da1"}, {1, "#0b3c5d"}}));
    for (int i = 0; i < 6; ++i)
        Waves(s, 340 + i * 34, 4, "#ffffff", 0.25);
    // The sun's reflection: strips that go down the water, get narrower from 80 to 38 and jump
    // sideways in a pattern of three, which reads as broken light. They come before the yacht so
    // that it covers them.
    for (int i = 0; i < 8; ++i)
        s.Rect(600 + (i % 3) * 20 - i * 4, 318 + i * 18, 80 - i * 6, 5, "#fff1a8", 2.5, Opacity(0.6));
    YachtShape(s, 360, 380, 2.6);
    for (Pt p : {Pt{180, 120}, Pt{230, 150}, Pt{800, 110}})
        s.Path(P().M(p.x - 14, p.y).Q(p.x - 7, p.y - 8, p.x, p.y).Q(p.x + 7, p.y - 8, p.x + 14, p.y), "none",
               Stroke("#5a3e2b", 3));
    return s;
}

// Height must be at least 40, because std::clamp needs its lower limit y + 20 not to exceed y + h
// - 20.
void Monitor(Svg& s, double x, double y, double w, double h, Rng& rng) {
    s.Rect(x, y, w, h, "#1b1f2a", 8);
    s.Rect(x + 8, y + 8, w - 16, h - 16, "#0b132b", 3);
    double v = y + h * 0.7;
    P line;
    line.M(x + 14, v);
    for (double px = x + 14; px < x + w - 20; px += 18) {
        // A smaller y is higher on the screen, and the step is drawn from -10 to 18, so the line
        // climbs by 4 on average. The clamp keeps it inside the screen. A monitor at y 200 with
        // height 180 starts at 326 and stays between 220 and 360.
        v = std::clamp(v - rng.Real(-10, 18), y + 20, y + h - 20);
        // The colour has its own draw and does not follow the step of the line; about seven in ten
        // bars are green.
        bool up = rng.Chance(0.7);
        s.Rect(px, v - 8, 8, 18, up ? "#3bb273" : "#e63946", 2);
        line.L(px + 4, v);
    }
    // The line is collected during the loop and drawn afterwards, so it lies over the bars.
    s.Path(line, "none", Stroke(Palette::Orange, 3.5));
    s.Rect(x + w / 2 - 14, y + h, 28, 24, "#3a3f4b");
    s.Rect(x + w / 2 - 40, y + h + 22, 80, 8, "#3a3f4b", 4);
}

Svg Stocks() {
    Svg s(W, H);
    Rng rng(Hash("stocks"));
    Wall(s, "#1f3160", "#14213d", 420);
    Window(s, 60, 50, 840, 220, true, rng);
    s.Rect(0, 410, W, 30, "#5e3b22");
    // The stand adds 30 below the monitor, so a screen from 200 to 380 rests on the desk at 410.
    Monitor(s, 170, 200, 300, 180, rng);
    Monitor(s, 490, 200, 300, 180, rng);
    s.Path(P().M(600, 340).L(760, 230), "none", Stroke("#3bb273", 12));
    s.Path(P().M(736, 222).L(772, 222).L(768, 256).Z(), "#3bb273");
    s.Rect(820, 366, 40, 44, "#ffffff", 6);
    return s;
}

Svg Room() {
    Svg s(W, H);
    Rng rng(Hash("room"));
    Wall(s, "#e9edc9", "#c9a37a", 380);
    // Each board line ends 40 further left than it starts, which makes the flat floor seem to come
    // toward the viewer.
    for (double x = 0; x < W; x += 60)
        s.Line(x, 380, x - 40, H, "#a47e58", 2, Opacity(0.5));
    Window(s, 560, 50, 320, 250, false, rng);
    s.Rect(110, 70, 150, 110, "#ffffff", 4, Stroke("#8d6e4f", 8));
    s.Path(P().M(120, 170).L(170, 110).L(200, 140).L(225, 120).L(250, 170).Z(), "#52b788");
    s.Circle(220, 100, 12, "#ffd166");
    s.Ellipse(330, 480, 250, 40, "#bc6c25", Opacity(0.5));
    // Sofa.
    s.Rect(130, 300, 400, 110, "#e76f51", 26);
    s.Rect(110, 340, 60, 110, "#d35f43", 20);
    s.Rect(490, 340, 60, 110, "#d35f43", 20);
    s.Rect(160, 370, 340, 60, "#f08a6c", 16);
    s.Rect(200, 310, 90, 60, "#ffd166", 14);
    s.Rect(140, 440, 16, 30, "#5e3b22");
    s.Rect(504, 440, 16, 30, "#5e3b22");
    // Floor lamp and plant.
    s.Line(620, 470, 620, 300, "#3a3f4b", 6);
    s.Path(P().M(580, 300).L(660, 300).L(640, 250).L(600, 250).Z(), "#fefae0", Stroke("#ddb892", 3));
    // The glow is painted over the lamp, the wall and the end of the sofa, and not behind them, so
    // it brightens whatever it touches.
    s.Circle(620, 300, 120, s.Radial(620, 300, 120, {{0, "#fff3c4", 0.5}, {1, "#fff3c4", 0}}));
    Plant(s, 820, 470, 1.4);
    return s;
}

Svg SkyPicture() {
    Svg s(W, H);
    Rng rng(Hash("sky"));
    Sky(s, "#48a9f8", "#d7efff");
    // The houses stand on the bottom edge of the picture. The two large clouds that follow are
    // laid across them, so the city seems to lie far below the helicopter.
    Skyline(s, rng, H, {"#9fb7cf", "#8aa5c0", "#b3c7da"}, "#e3f2fd", 0.3);
    Cloud(s, 160, 380, 1.3, 0.95);
    Cloud(s, 800, 420, 1.6, 0.95);
    Cloud(s, 720, 120, 0.8, 0.8);
    HelicopterShape(s, 460, 330, 2.2, "#1e6fc2");
    s.Polyline({{120, 160}, {260, 120}}, "#ffffff", 6, Opacity(0.8));
    s.Path(P().M(250, 110).L(300, 118).L(262, 134).Z(), "#f5f7fa");
    return s;
}

Svg BicyclePicture() {
    Svg s(W, H);
    Rng rng(Hash("bicycle"));
    Sky(s, "#8ecae6", "#e0fbfc", 360);
    SunDisc(s, 140, 90, 42, "#ffe066");
    Cloud(s, 640, 100, 1);
    // The paler, higher hills come first and the stronger green ones second, which gives depth.
    // The trees stand on y = 400, where the flat grass painted after them begins.
    Hills(s, rng, 330, 40, "#95d5b2");
    Hills(s, rng, 380, 30, "#74c69d");
    for (int i = 0; i < 5; ++i)
        RoundTree(s, 80 + i * 210.0, 400, rng.Real(130, 170), i % 2 ? "#40916c" : "#52b788");
    s.Rect(0, 400, W, 140, "#74c69d");
    // The upper edge runs to the right and the lower one returns to the left, so the path is a
    // filled ribbon that is wider on the left.
    s.Path(P().M(0, 520).Q(480, 420, W, 470).L(W, 500).Q(480, 450, 0, 550).Z(), "#e9d8a6");
    BicycleShape(s, 480, 490, 2.1, "#e63946");
    return s;
}

Svg House() {
    Svg s(W, H);
    Rng rng(Hash("house"));
    Sky(s, "#4cc9f0", "#caf0f8", 360);
    SunDisc(s, 820, 80, 36, "#ffe066");
    Cloud(s, 260, 80, 0.9);
    s.Rect(0, 360, W, 180, "#52b788");
    // Two-storey house with big windows and a flat roof over the garage.
    s.Rect(220, 180, 360, 200, "#f8f9fa");
    s.Rect(580, 260, 200, 120, "#e9ecef");
    s.Rect(200, 166, 400, 20, "#343a40", 4);
    s.Rect(570, 246, 220, 18, "#343a40", 4);
    // Three columns over two floors. The lower middle opening is coloured as a door and the others
    // as windows.
    for (int i = 0; i < 3; ++i) {
        s.Rect(246 + i * 110, 206, 80, 64, "#90e0ef", 3, Stroke("#495057", 4));
        s.Rect(246 + i * 110, 296, 80, 84, i == 1 ? "#8d6e4f" : "#90e0ef", 3, Stroke("#495057", 4));
    }
    s.Rect(606, 292, 148, 88, "#adb5bd", 3);
    // Four lines split the garage door into five equal panels: 88 / 5 = 17.6.
    for (int i = 1; i < 5; ++i)
        s.Line(606, 292 + i * 17.6, 754, 292 + i * 17.6, "#868e96", 2);
    // Pool and palms.
    s.Path(P().M(120, 440).L(620, 440).L(680, 520).L(60, 520).Z(), "#48cae4", Stroke("#f8f9fa", 8));
    Waves(s, 480, 3, "#ffffff", 0.6);
    Palm(s, 120, 380, 220, -30);
    Palm(s, 860, 400, 240, 30);
    return s;
}

Svg MountainRoad() {
    Svg s(W, H);
    Rng rng(Hash("mountain"));
    Sky(s, "#a2d2ff", "#edf6f9", 320);
    Mountains(s, {{160, 90}, {420, 40}, {720, 110}, {900, 70}}, 330, "#6d7f96", true);
    Hills(s, rng, 330, 40, "#52796f");
    for (int i = 0; i < 10; ++i)
        Pine(s, rng.Real(0, W), rng.Real(360, 420), rng.Real(60, 100), "#2f5d50");
    // A road winding down toward the viewer.
    s.Path(P().M(560, 330).C(420, 370, 700, 410, 380, 470).L(260, 540).L(560, 540).C(880, 420, 560, 380, 600, 330).Z(),
           "#4a4e57");
    s.Path(P().M(580, 332).C(470, 372, 730, 410, 430, 480).L(400, 540), "none",
           Stroke("#ffd166", 4) + " stroke-dasharray=\"18 16\"");
    // The small scale fits the far part of the road, where the car stands; further down it would
    // need to be larger.
    CarShape(s, 540, 402, 0.45, "#e63946");
    // The nearest trees come last and stand on the bottom edge, so they may cover the left side of
    // the road.
    for (int i = 0; i < 4; ++i)
        Pine(s, 40 + i * 80.0, 540, 160, "#1b4332");
    return s;
}

Svg Island() {
    Svg s(W, H);
    Sky(s, "#00b4d8", "#caf0f8", 300);
    SunDisc(s, 760, 90, 44, "#fff3b0");
    Cloud(s, 220, 100, 0.9);
    s.Rect(0, 290, W, 250, s.Linear(0, 290, 0, 540, {{0, "#48cae4"}, {1, "#0077b6"}}));
    for (int i = 0; i < 5; ++i)
        Waves(s, 330 + i * 42, 4, "#ffffff", 0.3);
    // Shallow water, sand and green are stacked from largest to smallest, so each leaves a rim of
    // the one below. The palms stand on the green.
    s.Ellipse(470, 380, 300, 60, "#90e0ef");
    s.Ellipse(470, 372, 250, 44, "#f4d58d");
    s.Path(P().M(300, 360).Q(380, 300, 470, 330).Q(540, 300, 640, 360).Z(), "#52b788");
    Palm(s, 400, 350, 200, -40);
    Palm(s, 540, 352, 240, 30);
    Palm(s, 470, 356, 150, 10);
    s.Path(P().M(760, 430).L(840, 430).L(826, 450).L(774, 450).Z(), "#8d5b3a");
    s.Line(800, 430, 800, 370, "#5e3b22", 3);
    s.Path(P().M(800, 372).L(800, 424).L(836, 424).Z(), "#ffffff");
    return s;
}

// The picture on the screen is placed from the centre, but the players, ball and circle have fixed
// sizes. Only the frame and the court grow with w and h, so this suits a large set.
void TvSet(Svg& s, double x, double y, double w, double h) {
    s.Rect(x, y, w, h, "#111318", 12);
    s.Rect(x + 12, y + 12, w - 24, h - 24, "#3d6b8f", 4);
    // On the screen: a court with two players and the ball.
    double cx = x + w / 2, cy = y + h / 2;
    s.Rect(x + 30, y + 30, w - 60, h - 60, "#d89a58", 3);
    s.Rect(x + 30, y + 30, w - 60, h - 60, "none", 3, Stroke("#ffffff", 3));
    s.Line(cx, y + 30, cx, y + h - 30, "#ffffff", 3);
    s.Circle(cx, cy, 30, "none", Stroke("#ffffff", 3));
    s.Circle(cx - 70, cy + 10, 12, "#1e90ff");
    s.Circle(cx + 60, cy - 20, 12, "#dc143c");
    s.Circle(cx - 52, cy, 6, "#e8702a");
    s.Rect(x + w / 2 - 20, y + h, 40, 20, "#2b2d42");
}

Svg Videogame() {
    Svg s(W, H);
    Wall(s, "#2b2d42", "#3d405b", 380);
    // The light of the screen on the wall, painted before the set so that the set itself stays
    // dark.
    s.Circle(480, 220, 400, s.Radial(480, 220, 400, {{0, "#4cc9f0", 0.25}, {1, "#4cc9f0", 0}}));
    s.Rect(180, 360, 600, 40, "#5e3b22", 6);
    TvSet(s, 230, 70, 500, 280);
    s.Rect(0, 440, W, 100, "#e76f51", 30);
    GamepadShape(s, 480, 452, 1.5, "#f8f9fa");
    s.Circle(130, 450, 50, "#ffd166");
    // Six small discs in two rows of three: the remainder gives the column and the whole-number
    // division gives the row.
    for (int i = 0; i < 6; ++i)
        s.Circle(110 + (i % 3) * 20, 430 + (i / 3) * 18, 9, "#f4a261");
    return s;
}

Svg DressRoom() {
    Svg s(W, H);
    Wall(s, "#d8e2dc", "#adb5bd", 430);
    // Tiles on the floor and a row of lockers.
    for (double x = 0; x < W; x += 48)
        s.Line(x, 430, x, H, "#8d99ae", 1.5);
    for (double y = 470; y < H; y += 40)
        s.Line(0, y, W, y, "#8d99ae", 1.5);
    // Seven lockers on a pitch of 130, starting at 30. The fourth spans 420 to 540, so its centre
    // is 480, which is where the shirt hangs.
    for (int i = 0; i < 7; ++i) {
        double x = 30 + i * 130;
        s.Rect(x, 40, 120, 360, "#457b9d", 4);
        s.Rect(x, 40, 120, 360, "none", 4, Stroke("#1d3557", 4));
        for (int k = 0; k < 4; ++k)
            s.Rect(x + 30, 70 + k * 12, 60, 5, "#1d3557", 2);
        s.Rect(x + 96, 210, 8, 30, "#f1faee", 3);
    }
    // The referee shirt on a hanger in front of the middle locker.
    double cx = 480;
    s.Path(P().M(cx, 104).Q(cx, 86, cx + 12, 86).Q(cx + 22, 86, cx + 20, 98), "none", Stroke("#e9ecef", 5));
    s.Path(P().M(cx, 106).L(cx - 80, 140).L(cx + 80, 140).Z(), "none", Stroke("#e9ecef", 5));
    // The corners run down the left side and up the right, mirrored about cx. The hanger was drawn
    // before this, so only its hook and the parts beside the collar stay in view.
    Poly shirt = {{cx - 50, 130}, {cx - 110, 170}, {cx - 86, 218}, {cx - 60, 204},  {cx - 60, 350},
                  {cx + 60, 350}, {cx + 60, 204},  {cx + 86, 218}, {cx + 110, 170}, {cx + 50, 130}};
    s.Shape(shirt, "#f8f9fa");
    // Stripes of 12 on a pitch of 24, each cut to the shirt. The clip gives the sleeves their
    // slanted stripe ends, and it trims the last stripe, which would reach 598 while the shirt
    // ends at 590.
    for (double x = cx - 110; x < cx + 110; x += 24)
        s.Shape(Clip(shirt, RectPoly(x, 0, 12, H)), "#1c1c1c");
    s.Path(P().M(cx - 24, 130).L(cx, 162).L(cx + 24, 130).L(cx + 12, 126).L(cx, 146).L(cx - 12, 126).Z(), "#1c1c1c");
    // Bench with a towel and the whistle.
    s.Rect(120, 430, 720, 30, "#8a5a36", 6);
    s.Rect(160, 460, 20, 50, "#5e3b22");
    s.Rect(780, 460, 20, 50, "#5e3b22");
    s.Rect(220, 412, 160, 24, "#f1faee", 8);
    s.Rect(220, 420, 160, 6, "#e63946");
    // The rotation is about the point where the whistle is placed, so it tilts without moving
    // away. The End below must close this group, or the cord would be tilted as well.
    s.Group("transform=\"rotate(-10 640 410)\"");
    WhistleGlyph(s, 640, 410, 1.3, Palette::Orange, "#3a1d0e", "#c9d1dc");
    s.End();
    s.Path(P().M(612, 400).Q(560, 420, 520, 430), "none", Stroke("#1f3160", 3));
    return s;
}

// The beam is 40 wide at the top and twice the spread at the bottom. It fades to nothing at the
// lower edge, so no hard end shows on the stage.
void Spotlight(Svg& s, double x, double spread, const std::string& colour) {
    s.Path(P().M(x - 20, 0).L(x + 20, 0).L(x + spread, H).L(x - spread, H).Z(),
           s.Linear(0, 0, 0, H, {{0, colour, 0.45}, {1, colour, 0}}));
}

// Call it last, so that the pieces fall in front of the scene. They stay in the upper 80% of the
// picture, down to y = 432. Each one turns about its own corner, which keeps it near the place
// that was drawn for it.
void Confetti(Svg& s, Rng& rng, int n) {
    const std::vector<std::string> colours = {Palette::Orange, "#e63946", "#1e90ff", "#32cd32", "#ffd700", "#ffffff"};
    for (int i = 0; i < n; ++i) {
        double x = rng.Real(0, W), y = rng.Real(0, H * 0.8);
        s.Rect(x, y, 10, 5, rng.Pick(colours), 1,
               " transform=\"rotate(" + Num(rng.Real(0, 180)) + " " + Num(x) + " " + Num(y) + ")\"");
    }
}

// Covers the whole canvas and must come first in Award and Cup. Twelve curtain strips of 80 fill
// the width of 960, and their two reds make the folds.
void Stage(Svg& s) {
    s.Rect(0, 0, W, H, "#1b0f24");
    for (int i = 0; i < 12; ++i)
        s.Rect(i * 80, 0, 80, 400, i % 2 ? "#7b1e2b" : "#8f2434");
    // The valance hangs down to y = 70 in the middle: the curve goes halfway from its ends at 50
    // to the control point at 90.
    s.Path(P().M(0, 0).L(W, 0).L(W, 50).Q(W / 2, 90, 0, 50).Z(), "#5a1420");
    s.Rect(0, 400, W, 140, "#2b2d42");
    s.Rect(0, 400, W, 10, Palette::Gold);
}

Svg Award() {
    Svg s(W, H);
    Rng rng(Hash("award"));
    Stage(s);
    // The beam is placed before the pedestal and statuette, so these keep their full colours in
    // front of it.
    Spotlight(s, 480, 300, "#fff3c4");
    s.Rect(380, 360, 200, 70, "#14213d", 8);
    s.Rect(380, 360, 200, 14, Palette::Orange, 6);
    // A statuette: a star held up on a column.
    s.Rect(450, 300, 60, 60, Palette::GoldDark, 6);
    s.Rect(440, 340, 80, 22, Palette::Gold, 6);
    s.Path(P().M(468, 300).Q(470, 220, 480, 190).Q(490, 220, 492, 300).Z(), Palette::Gold);
    s.Shape(Star({480, 150}, 56, 24), Palette::Gold, Stroke("#fff3c4", 4));
    // A smaller star shifted up and to the left serves as a reflection on the gold.
    s.Shape(Star({470, 142}, 18, 8), "#ffffff", Opacity(0.5));
    Confetti(s, rng, 50);
    return s;
}

Svg Cup() {
    Svg s(W, H);
    Rng rng(Hash("cup"));
    Stage(s);
    // The beams stand 180 to each side of the trophy at x = 480 and overlap behind it, where the
    // round glow adds more light.
    Spotlight(s, 300, 260, "#fff3c4");
    Spotlight(s, 660, 260, "#fff3c4");
    s.Circle(480, 230, 220, s.Radial(480, 230, 220, {{0, "#ffe8a3", 0.5}, {1, "#ffe8a3", 0}}));
    s.Rect(360, 380, 240, 60, "#14213d", 8);
    TrophyShape(s, 480, 60, 3.2, Palette::Gold, Palette::GoldDark);
    s.Shape(Star({480, 150}, 34, 14), "#ffffff", Opacity(0.9));
    Confetti(s, rng, 80);
    return s;
}

// Wide banners of the sibling referee games: football and ice hockey.
constexpr double BW = 1024, BH = 512;

// X and y are the corner before turning. The card turns about its centre, half of 70 by 100
// further in, so changing the angle does not move it.
void Card(Svg& s, double x, double y, double angle, const std::string& colour) {
    s.Rect(x, y, 70, 100, colour, 8,
           Stroke("#ffffff", 4) + " transform=\"rotate(" + Num(angle) + " " + Num(x + 35) + " " + Num(y + 50) + ")\"");
}

Svg FootballBanner() {
    Svg s(BW, BH);
    // Eight mown strips of 128 fill the width of 1024 exactly.
    for (int i = 0; i < 8; ++i)
        s.Rect(i * 128, 0, 128, BH, i % 2 ? "#2d8a3e" : "#34a048");
    s.Rect(40, 30, BW - 80, BH - 60, "none", 0, Stroke("#ffffff", 5) + Opacity(0.85));
    s.Line(BW / 2, 30, BW / 2, BH - 30, "#ffffff", 5, Opacity(0.85));
    s.Circle(BW / 2, BH / 2, 80, "none", Stroke("#ffffff", 5) + Opacity(0.85));
    s.Rect(40, BH / 2 - 110, 120, 220, "none", 0, Stroke("#ffffff", 5) + Opacity(0.85));
    s.Rect(BW - 160, BH / 2 - 110, 120, 220, "none", 0, Stroke("#ffffff", 5) + Opacity(0.85));
    // The ball, a card pair and the whistle.
    double bx = 560, by = 250, r = 70;
    s.Ellipse(bx + 10, by + r, r, 14, "#000000", Opacity(0.25));
    s.Circle(bx, by, r, "#ffffff", Stroke("#1b1b1b", 4));
    // With radii of 26 and 22 the star is so blunt that it passes for the dark pentagon of a ball.
    s.Shape(Star({bx, by}, 26, 22, 5), "#1b1b1b");
    // The five seams are 72 degrees apart, beginning straight up. Each runs from the centre patch
    // at 26 to an outer patch centred at 62.
    for (int i = 0; i < 5; ++i) {
        double a = (-90 + i * 72) * Pi / 180;
        s.Line(bx + 26 * std::cos(a), by + 26 * std::sin(a), bx + 52 * std::cos(a), by + 52 * std::sin(a), "#1b1b1b",
               4);
        Poly patch = Star({bx + 62 * std::cos(a), by + 62 * std::sin(a)}, 16, 13, 5, i * 72 + 90);
        // An outer patch would stick out beyond the ball, so it is cut by a circle 2 smaller than
        // the ball, which leaves the black outline untouched.
        s.Shape(Clip(patch, Circle({bx, by}, r - 2)), "#1b1b1b");
    }
    Card(s, 720, 170, 14, "#ffd60a");
    Card(s, 790, 190, 26, "#e63946");
    s.Group("transform=\"rotate(-14 330 270)\"");
    WhistleGlyph(s, 330, 270, 2.6, "#e5e5e5", "#14213d", Palette::Orange);
    s.End();
    // Darkens only the lower part: it is clear down to 70% of the height, about y = 358, and then
    // grows to 35% black. It comes last so that it shades everything above the grass too.
    s.Rect(0, 0, BW, BH, s.Linear(0, 0, 0, BH, {{0, "#000000", 0}, {0.7, "#000000", 0}, {1, "#000000", 0.35}}));
    return s;
}

Svg HockeyBanner() {
    Svg s(BW, BH);
    s.Rect(0, 0, BW, BH, s.Linear(0, 0, 0, BH, {{0, "#f1f8ff"}, {1, "#cfe6fb"}}));
    s.Rect(20, 20, BW - 40, BH - 40, "none", 160, Stroke("#1e6fc2", 8));
    s.Rect(BW / 2 - 5, 24, 10, BH - 48, "#e63946");
    // The two blue lines are mirrored about the middle: 330 to 340 on the left and 684 to 694 on
    // the right.
    s.Rect(330, 24, 10, BH - 48, "#1e6fc2");
    s.Rect(BW - 340, 24, 10, BH - 48, "#1e6fc2");
    s.Circle(BW / 2, BH / 2, 90, "none", Stroke("#1e6fc2", 6));
    s.Circle(BW / 2, BH / 2, 10, "#1e6fc2");
    for (double x : {180.0, BW - 180})
        s.Circle(x, BH / 2, 60, "none", Stroke("#e63946", 5));
    // Crossed sticks, the puck and the whistle.
    for (int side = -1; side <= 1; side += 2) {
        s.Group("transform=\"rotate(" + Num(side * 28) + " 520 260)\"");
        s.Rect(510, 60, 20, 330, "#8d5b3a", 8);
        s.Path(P().M(510, 380).L(530, 380).L(530 + side * 70, 420).L(510 + side * 70 - side * 4, 440).L(510, 410).Z(),
               "#1b1b1b");
        s.End();
    }
    // The puck is built from a lower ellipse, a side wall and a lighter top ellipse. The top must
    // come last to cover the upper edge of the wall.
    s.Ellipse(520, 420, 54, 18, "#111111");
    s.Rect(466, 400, 108, 20, "#111111");
    s.Ellipse(520, 400, 54, 18, "#2b2b2b");
    s.Group("transform=\"rotate(-14 250 240)\"");
    WhistleGlyph(s, 250, 240, 2.4, Palette::Navy, "#e5e5e5", Palette::Orange);
    s.End();
    return s;
}

} // namespace

int main(int argc, char** argv) {
    Writer out(argc, argv);
    // Each name is used for both the folder and the file of its picture, so renaming an entry
    // moves the output. The functions take no arguments and return a finished picture; a new scene
    // needs only a function and a line here.
    const std::vector<std::pair<std::string, Svg (*)()>> posts = {
        {"Night Camp", NightCamp},
        {"Trip", Trip},
        {"Blog", Blog},
        {"Yacht", Yacht},
        {"Stocks", Stocks},
        {"Room", Room},
        {"Sky", SkyPicture},
        {"Bicycle", BicyclePicture},
        {"House", House},
        {"Mountain", MountainRoad},
        {"Island", Island},
        {"Videogame", Videogame},
    };
    for (const auto& [name, make] : posts)
        out.Save("Sprites/Social Network Content/" + name + "/" + name, make());
    out.Save("Sprites/Basketball/Images/Dress Room/Dress Room", DressRoom());
    out.Save("Sprites/Basketball/Images/Award/Award", Award());
    out.Save("Sprites/Basketball/Images/Cup/Cup", Cup());
    // The sibling games' banners sit at the exact path the social network names for them.
    out.Save("Our Game Icons/TolvamiWide", FootballBanner());
    out.Save("Our Game Icons/ZanberoWide", HockeyBanner());
    // The result of Finish becomes the exit code of the program, so this call has to come after
    // the last Save.
    return out.Finish("gen-pictures");
}
