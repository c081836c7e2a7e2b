// Writes the portraits: the referee avatars, the players of both avatar regions in the six shirt colours, the
// coaches and the interview reporter. A player's face depends only on region and number, so the same person wears
// each team colour.
// Usage: gen-people [assets folder]   (default: ./assets)

#include "Svg.h"

// Faces are written as designated initialisers that leave the other features at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace Gen;

namespace {

// The frame circle has radius 124 on a 256 canvas, so 4 units stay free on each side for the ring
// and outline strokes. The bodies, the head and the background are all placed from these three
// values.
constexpr double Size = 256, Mid = 128, Radius = 124;

// A style may be painted in two places: BackHair adds what hangs behind the neck and TopHair adds
// the cap over the forehead. A new style needs a case in TopHair, and one in BackHair if it has
// volume behind the head.
enum class Hair {
    Bald,
    Buzz,
    Short,
    SidePart,
    Quiff,
    Spiky,
    Curly,
    Afro,
    HighTop,
    Locs,
    Cornrows,
    Mohawk,
    Long,
    Ponytail,
    Bun,
    Bob,
    Puff
};
enum class Beard { None, Stubble, Full, Moustache, Goatee };
enum class Mouth { Smile, Grin, Calm };

// The initialisers in RefereeFaces, Coaches and Reporter name these fields, and C++ requires such
// names in declaration order. Reordering the fields breaks those lists, while a new field with a
// default leaves them valid.
struct Face {
    std::string skin, hair;
    Hair style = Hair::Short;
    Beard beard = Beard::None;
    Mouth mouth = Mouth::Smile;
    // Copied into Head::rx by both DrawHead and DrawFace, so hair, ears, beard and headband all
    // follow a wider or narrower face. The faces in this program use 43 to 49.
    double width = 46; // half-width of the face
    double jaw = 0.15; // how much the chin narrows
    double brow = 0;   // -1 stern .. 1 raised
    bool glasses = false;
    bool wrinkles = false;
    // PlayerFace stores "#ffffff" here only as a mark for "has a headband"; main then swaps it for
    // a colour of the kit being drawn.
    std::string headband; // colour, empty for none
};

// Built on the first call and then reused, since the bodies are clipped against it for each
// portrait. It is a polygon of 96 sides rather than a true circle, so that Clip can work on it.
const Poly& Frame() {
    static const Poly p = Circle({Mid, Mid}, Radius, 96);
    return p;
}

// The shape is cut before it is written, so the saved picture holds the finished outline and needs
// no mask of its own. Use it for shapes that reach past the round frame, such as shoulders.
void Clipped(Svg& s, const Poly& p, const std::string& fill, const std::string& extra = "") {
    s.Shape(Clip(p, Frame()), fill, extra);
}

// Head geometry, shared by every part of the face.
struct Head {
    // The centre and height are fixed; only rx changes with the face. A y below cy is above the
    // middle of the head, because SVG's y axis points down.
    double cx = Mid, cy = 102, rx = 46, ry = 53;
};

// Walks an ellipse in 5 degree steps and pulls the lower half inward. With rx 46 and jaw 0.15, the
// point at 45 degrees has sn * sn = 0.5, so narrow is 0.925 and its x offset shrinks from 32.5 to
// about 30.1. The tip of the chin stays at cy + ry whatever the jaw.
Poly FacePoly(const Head& h, double jaw) {
    Poly p;
    for (int i = 0; i < 72; ++i) {
        double a = i * 2 * Pi / 72, sn = std::sin(a);
        // A positive sine is the lower half of the face. The factor starts at 1 at ear height, so
        // the narrowed half joins the upper half without a step.
        double narrow = sn > 0 ? 1 - jaw * sn * sn : 1;
        p.push_back({h.cx + h.rx * std::cos(a) * narrow, h.cy + h.ry * sn});
    }
    return p;
}

// The hair that covers the top of the head, down to a hairline over the forehead.
Poly HairCap(const Head& h, double volume, double hairline, double part, double temple) {
    Poly p;
    AddArc(p, {h.cx, h.cy - 2}, h.rx + volume, h.ry + volume, 180, 360, 30);
    p.push_back({h.cx + h.rx + 1, h.cy + temple});
    AddCubic(p, {h.cx + h.rx + 1, h.cy + temple}, {h.cx + h.rx * 0.6, h.cy + hairline + part},
             {h.cx - h.rx * 0.6, h.cy + hairline - part}, {h.cx - h.rx - 1, h.cy + temple}, 16);
    return p;
}

// Called from DrawHead before the neck and the clothes, so everything here ends up behind them.
// Styles without a case have nothing to show behind the head.
void BackHair(Svg& s, const Face& f, const Head& h) {
    switch (f.style) {
    case Hair::Afro:
        // The disc gives the volume and the 14 small circles roughen its upper edge. For rx 46 the
        // disc has radius 74, while the bumps sit on radius 70 and reach 80, so they stick out by
        // 6.
        s.Circle(h.cx, h.cy - 14, h.rx + 28, f.hair);
        for (int i = 0; i < 14; ++i) {
            double a = (180 + i * 180.0 / 13) * Pi / 180;
            s.Circle(h.cx + (h.rx + 24) * std::cos(a), h.cy - 14 + (h.rx + 24) * std::sin(a), 10, f.hair);
        }
        break;
    case Hair::Long: {
        Poly p;
        AddArc(p, {h.cx, h.cy}, h.rx + 10, h.ry + 8, 180, 360, 24);
        p.push_back({h.cx + h.rx + 14, h.cy + 80});
        AddQuad(p, {h.cx + h.rx + 14, h.cy + 80}, {h.cx, h.cy + 96}, {h.cx - h.rx - 14, h.cy + 80});
        Clipped(s, p, f.hair);
        break;
    }
    // The outline runs over the head, rounds the right tip, crosses to the left under the face and
    // rounds the left tip. The straight inner edge between the tips is later hidden by the neck
    // and the face.
    case Hair::Bob: {
        Poly p;
        AddArc(p, {h.cx, h.cy}, h.rx + 11, h.ry + 8, 180, 360, 24);
        p.push_back({h.cx + h.rx + 12, h.cy + 40});
        AddQuad(p, {h.cx + h.rx + 12, h.cy + 40}, {h.cx + h.rx, h.cy + 48}, {h.cx + h.rx - 10, h.cy + 40});
        p.push_back({h.cx - h.rx + 10, h.cy + 40});
        AddQuad(p, {h.cx - h.rx + 10, h.cy + 40}, {h.cx - h.rx, h.cy + 48}, {h.cx - h.rx - 12, h.cy + 40});
        s.Shape(p, f.hair);
        break;
    }
    // Only the tail that swings out on the right is drawn here. The hair on the head itself comes
    // from the shared cap in TopHair.
    case Hair::Ponytail:
        s.Path(P().M(h.cx + h.rx - 6, h.cy - 30)
                   .C(h.cx + h.rx + 40, h.cy - 36, h.cx + h.rx + 34, h.cy + 40, h.cx + h.rx + 14, h.cy + 62)
                   .C(h.cx + h.rx + 16, h.cy + 30, h.cx + h.rx + 8, h.cy, h.cx + h.rx - 8, h.cy - 12)
                   .Z(),
               f.hair);
        break;
    // Four strands hang on each side. Each one further in starts 6 lower and is 8 shorter, so the
    // lower ends stay almost level, at y 144, 142, 140 and 138.
    case Hair::Locs:
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 4; ++i) {
                double x = h.cx + side * (h.rx + 2 - i * 3);
                double y0 = h.cy - 20 + i * 6;
                s.Line(x, y0, x + side * 4, y0 + 62 - i * 8, f.hair, 11);
            }
        break;
    default:
        break;
    }
}

// Must run before the face shape is painted, because the face hides the inner part of each ear.
// The centre lies 2 inside the face edge and the half-width is 9, which leaves about 7 units
// showing.
void Ears(Svg& s, const Face& f, const Head& h) {
    for (int side = -1; side <= 1; side += 2) {
        double x = h.cx + side * (h.rx - 2);
        s.Ellipse(x, h.cy + 6, 9, 13, f.skin);
        s.Ellipse(x + side * 1.5, h.cy + 6, 4.5, 7.5, Darken(f.skin, 0.14));
    }
}

// Everything is placed from the head centre at fixed distances, so a wider face gets more cheek
// and not larger eyes. FacialHair and Glasses repeat some of these positions and must be moved
// along with them.
void Features(Svg& s, const Face& f, const Head& h) {
    const std::string dark = "#2a1a12", brow = Darken(f.hair, 0.15), line = Darken(f.skin, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        double ex = h.cx + side * 17, ey = h.cy + 5;
        s.Ellipse(ex, ey, 6.6, 6.8, "#fbfbf8");
        // The shifts of the pupil and the highlight are not multiplied by side, so both eyes look
        // the same way. Mirroring them would make the face squint.
        s.Ellipse(ex + 0.4, ey + 0.6, 4.6, 5.4, dark);
        s.Circle(ex + 1.9, ey - 1.4, 1.6, "#ffffff");
        double inner = h.cx + side * 9, outer = h.cx + side * 26;
        // Moves only the middle of the brow, by up to 3 units. At brow 0.8 the control point is
        // 19.4 above the eye; at -0.8 it is 14.6 above, and the inner end also drops by 2, which
        // gives the frown.
        double lift = f.brow * 3;
        s.Path(P().M(inner, ey - 12 + (f.brow < 0 ? 2 : 0)).Q(h.cx + side * 17, ey - 17 - lift, outer, ey - 11), "none",
               Stroke(brow, 4.5));
        s.Circle(h.cx + side * 27, h.cy + 25, 7, "#ff7b6b", Opacity(0.16));
    }
    s.Path(P().M(h.cx - 1, h.cy + 11).Q(h.cx - 7, h.cy + 23, h.cx + 2, h.cy + 25), "none", Stroke(line, 3));
    // The mouth height is relative to the head centre. FacialHair computes the same value again,
    // so beard and mouth only fit while the two agree.
    double my = h.cy + 34;
    switch (f.mouth) {
    case Mouth::Grin:
        s.Path(P().M(h.cx - 13, my - 2).Q(h.cx, my + 14, h.cx + 13, my - 2).Z(), "#5a2320");
        // The teeth are a thinner sliver inside the dark mouth: the lip curve sags to my + 6 in
        // the middle and this one to my + 1. It has to be painted second.
        s.Path(P().M(h.cx - 11, my - 1).Q(h.cx, my + 3, h.cx + 11, my - 1).Z(), "#ffffff");
        break;
    case Mouth::Calm:
        s.Path(P().M(h.cx - 9, my).Q(h.cx, my + 4, h.cx + 9, my), "none", Stroke("#7a3b2e", 3.5));
        break;
    default:
        s.Path(P().M(h.cx - 12, my - 2).Q(h.cx, my + 9, h.cx + 12, my - 2), "none", Stroke("#7a3b2e", 3.5));
        break;
    }
    if (f.wrinkles) {
        s.Path(P().M(h.cx - 14, h.cy - 28).Q(h.cx, h.cy - 31, h.cx + 14, h.cy - 28), "none",
               Stroke(line, 2) + Opacity(0.5));
        for (int side = -1; side <= 1; side += 2)
            s.Path(P().M(h.cx + side * 30, h.cy + 2).L(h.cx + side * 35, h.cy + 5), "none",
                   Stroke(line, 2) + Opacity(0.5));
    }
}

// Runs after Features, because a beard covers part of the mouth drawn there. It builds the jaw
// line once, keeps its lower part as the outer edge of the beard and closes that with a curve
// above the mouth.
void FacialHair(Svg& s, const Face& f, const Head& h) {
    if (f.beard == Beard::None) return;
    const double my = h.cy + 34;
    Poly jaw;
    AddArc(jaw, {h.cx, h.cy}, h.rx * 1.0, h.ry, 0, 180, 24);
    // The same narrowing as in FacePoly, since (y - cy) / ry is the sine used there. If one
    // formula changes and the other does not, the beard leaves the edge of the face.
    for (auto& q : jaw)
        q.x = h.cx + (q.x - h.cx) * (1 - f.jaw * std::pow((q.y - h.cy) / h.ry, 2));
    Poly beard;
    // Keeps the jaw from 14 below the head centre downward, so the beard starts beneath the eyes.
    // The points stay in order from right to left, which the inner edge below relies on when it
    // runs from the last point back to the first.
    for (auto& q : jaw)
        if (q.y >= h.cy + 14) beard.push_back(q);
    // Inner edge: up around the mouth.
    Poly inner;
    AddCubic(inner, beard.back(), {h.cx - h.rx * 0.5, my - 10}, {h.cx + h.rx * 0.5, my - 10}, beard.front(), 14);
    beard.insert(beard.end(), inner.begin() + 1, inner.end() - 1);
    // Not a real hole: for a full beard this shape is painted over the hair in a slightly darkened
    // skin colour, and the mouth is then drawn on it.
    std::string mouthHole =
        P().M(h.cx - 13, my - 2).Q(h.cx, my + 10, h.cx + 13, my - 2).Q(h.cx, my - 6, h.cx - 13, my - 2).Z();
    // Moustache falls to the default on purpose, as its only hair is the shape drawn after the
    // switch.
    switch (f.beard) {
    case Beard::Stubble:
        s.Shape(beard, f.hair, Opacity(0.22));
        break;
    case Beard::Full:
        s.Shape(beard, f.hair);
        s.Path(mouthHole, Darken(f.skin, 0.05));
        break;
    case Beard::Goatee:
        s.Path(P().M(h.cx - 10, my + 7).Q(h.cx, my + 24, h.cx + 10, my + 7).Q(h.cx, my + 11, h.cx - 10, my + 7).Z(),
               f.hair);
        break;
    default:
        break;
    }
    // Full, Goatee and Moustache share this upper lip shape. Stubble is left out because a solid
    // moustache would not match its faint tint.
    if (f.beard != Beard::Stubble)
        s.Path(P().M(h.cx - 15, my - 3)
                   .Q(h.cx - 8, my - 11, h.cx, my - 7)
                   .Q(h.cx + 8, my - 11, h.cx + 15, my - 3)
                   .Q(h.cx, my - 4, h.cx - 15, my - 3)
                   .Z(),
               f.hair);
    // The mouth again, over the hair.
    if (f.beard == Beard::Full || f.beard == Beard::Moustache)
        s.Path(P().M(h.cx - 9, my).Q(h.cx, my + 6, h.cx + 9, my), "none", Stroke("#5a2320", 3));
}

// Comes after the features, so the cap can cover the top of the forehead. The arguments of HairCap
// set most of the look: volume, hairline, part and temple.
void TopHair(Svg& s, const Face& f, const Head& h) {
    const std::string& c = f.hair;
    switch (f.style) {
    case Hair::Bald:
        // The highlight turns about its own centre, so the rotation does not move it. The space
        // before "transform" separates it from the opacity attribute in front.
        s.Ellipse(h.cx - 16, h.cy - 38, 12, 6, "#ffffff",
                  Opacity(0.22) + " transform=\"rotate(-20 " + Num(h.cx - 16) + " " + Num(h.cy - 38) + ")\"");
        break;
    case Hair::Buzz:
        // Mixing skin into the hair colour makes very short hair look as if the scalp shows
        // through. The shaved sides of the Mohawk use the same idea with a share of 0.55.
        s.Shape(HairCap(h, 1, -30, 0, -4), Mix(c, f.skin, 0.35));
        break;
    case Hair::Short:
        s.Shape(HairCap(h, 5, -28, 2, 0), c);
        break;
    case Hair::SidePart:
        // A part of 8 tilts the hairline: the control point is 38 above the head centre on the
        // left and 22 on the right. The dark line then marks the parting on the higher side.
        s.Shape(HairCap(h, 6, -30, 8, 0), c);
        s.Path(P().M(h.cx - 18, h.cy - 56).Q(h.cx - 16, h.cy - 40, h.cx - 12, h.cy - 30), "none",
               Stroke(Darken(c, 0.3), 2.5));
        break;
    case Hair::Quiff:
        s.Shape(HairCap(h, 5, -30, 4, 0), c);
        s.Path(P().M(h.cx - 36, h.cy - 36)
                   .C(h.cx - 34, h.cy - 70, h.cx + 20, h.cy - 76, h.cx + 40, h.cy - 46)
                   .C(h.cx + 20, h.cy - 58, h.cx - 10, h.cy - 54, h.cx - 36, h.cy - 36)
                   .Z(),
               c);
        break;
    case Hair::Spiky: {
        s.Shape(HairCap(h, 4, -28, 0, 0), c);
        Poly spikes;
        // Nine points from 200 to 340 degrees: the odd ones are tips at rx + 20 and the even ones
        // are valleys at rx + 2, which gives four spikes. The extra point after the loop closes
        // the shape inside the cap, where its base can't be seen.
        for (int i = 0; i <= 8; ++i) {
            double a = (200 + i * 140.0 / 8) * Pi / 180;
            double r = i % 2 ? h.rx + 20 : h.rx + 2;
            spikes.push_back({h.cx + r * std::cos(a), h.cy - 6 + r * std::sin(a) * 1.1});
        }
        spikes.push_back({h.cx, h.cy - 20});
        s.Shape(spikes, c);
        break;
    }
    case Hair::Curly:
        s.Shape(HairCap(h, 6, -26, 0, 0), c);
        for (int i = 0; i < 9; ++i) {
            double a = (195 + i * 150.0 / 8) * Pi / 180;
            s.Circle(h.cx + (h.rx + 2) * std::cos(a), h.cy - 4 + (h.ry + 2) * std::sin(a), 11, c);
        }
        break;
    // Both styles share the cap. The afro gets its volume from BackHair, so only the puff adds
    // something here. Its ball sits above the head with its top at y = 5, just inside the frame,
    // which begins at y = 4, and nothing clips it.
    case Hair::Afro:
    case Hair::Puff:
        s.Shape(HairCap(h, 6, -26, 0, 0), c);
        if (f.style == Hair::Puff) {
            s.Circle(h.cx, h.cy - h.ry - 18, 26, c);
            s.Rect(h.cx - 14, h.cy - h.ry - 2, 28, 7, Palette::Orange, 3.5);
        }
        break;
    case Hair::HighTop:
        s.Shape(HairCap(h, 3, -30, 0, -2), c);
        // The block starts 30 above the skull and is 44 high, so its lower end sinks into the cap
        // and no gap shows. Its width follows rx and stays 4 inside the face on each side.
        s.Rect(h.cx - h.rx + 4, h.cy - h.ry - 30, 2 * h.rx - 8, 44, c, 12);
        break;
    case Hair::Locs:
        s.Shape(HairCap(h, 7, -30, 0, 2), c);
        for (int i = -2; i <= 2; ++i)
            s.Circle(h.cx + i * 16, h.cy - h.ry - 2 + std::abs(i) * 5, 10, c);
        break;
    case Hair::Cornrows:
        s.Shape(HairCap(h, 2, -32, 0, -2), c);
        for (int i = -2; i <= 2; ++i)
            s.Path(P().M(h.cx + i * 12, h.cy - 32).Q(h.cx + i * 15, h.cy - 52, h.cx + i * 9, h.cy - h.ry - 2), "none",
                   Stroke(Lighten(c, 0.25), 2.2));
        break;
    case Hair::Mohawk:
        s.Shape(HairCap(h, 1, -30, 0, -4), Mix(c, f.skin, 0.55));
        s.Path(P().M(h.cx - 10, h.cy - 30)
                   .C(h.cx - 16, h.cy - 70, h.cx - 4, h.cy - 86, h.cx + 6, h.cy - 82)
                   .C(h.cx + 16, h.cy - 70, h.cx + 12, h.cy - 44, h.cx + 10, h.cy - 30)
                   .Z(),
               c);
        break;
    case Hair::Long:
    case Hair::Ponytail:
    case Hair::Bun:
    case Hair::Bob:
        // One cap for the four longer styles. Long brings the temples down to 30 below the head
        // centre, so the hair frames the cheeks; the others stop at 8. Only Bob has a slanted
        // fringe, and the parting line below leans to 18 on the right to match it.
        s.Shape(HairCap(h, 7, -24, f.style == Hair::Bob ? 10 : 0, f.style == Hair::Long ? 30 : 8), c);
        s.Path(P().M(h.cx, h.cy - h.ry - 4).Q(h.cx + 2, h.cy - 40, h.cx + (f.style == Hair::Bob ? 18 : 2), h.cy - 28),
               "none", Stroke(Darken(c, 0.3), 2));
        if (f.style == Hair::Bun) s.Circle(h.cx, h.cy - h.ry - 14, 19, c);
        break;
    }
}

// A light arc on top of the hair, so that dark hair stands out on the dark background.
void HairSheen(Svg& s, const Face& f, const Head& h) {
    if (f.style == Hair::Bald || f.style == Hair::Buzz || f.style == Hair::Mohawk) return;
    // The afro is taller than the skull, so its arc is measured from the disc of BackHair; that rx
    // + 28 must match there. For other styles with rx 46, top is 43 and r is 40, and the arc runs
    // from about (100, 56) to (142, 51).
    double top = f.style == Hair::Afro ? h.cy - 14 - (h.rx + 28) : h.cy - h.ry - 6;
    double r = f.style == Hair::Afro ? h.rx + 20 : h.rx - 6;
    s.Path(P().M(h.cx - r * 0.7, top + r * 0.32).Q(h.cx - r * 0.2, top + 4, h.cx + r * 0.35, top + 8), "none",
           Stroke(Lighten(f.hair, 0.45), 5) + Opacity(0.45));
}

// Painted after the hair and its sheen, so the band lies over both. An empty colour means no band.
void Headband(Svg& s, const Face& f, const Head& h) {
    if (f.headband.empty()) return;
    Poly band;
    AddArc(band, {h.cx, h.cy + 4}, h.rx + 3, h.ry - 4, 195, 345, 20);
    Poly lower;
    // The second arc runs backwards, from 345 to 195 degrees, so that joining the two gives a
    // closed strip instead of a crossed shape. Its centre is 10 lower, which makes the band 10
    // high above the forehead.
    AddArc(lower, {h.cx, h.cy + 14}, h.rx + 4, h.ry - 4, 345, 195, 20);
    band.insert(band.end(), lower.begin(), lower.end());
    s.Shape(band, f.headband);
}

// Last of the face parts, so the frame covers eyes and hair. Each lens is 24 by 18 and centred on
// the eye position of Features, 17 to the side and 5 below the head centre. The bridge runs from
// -5 to 5, exactly between the inner edges of the lenses.
void Glasses(Svg& s, const Face& f, const Head& h) {
    if (!f.glasses) return;
    const std::string frame = "#1e2a3a";
    for (int side = -1; side <= 1; side += 2)
        s.Rect(h.cx + side * 17 - 12, h.cy - 4, 24, 18, "#ffffff", 7, Opacity(0.25) + Stroke(frame, 3.2));
    s.Line(h.cx - 5, h.cy + 2, h.cx + 5, h.cy + 2, frame, 3);
}

// First half of the head: what must lie behind the clothes. The caller paints the body next and
// then calls DrawFace. Both functions build the same Head from the face, so any change to that
// setup belongs in both.
void DrawHead(Svg& s, const Face& f) {
    Head h;
    h.rx = f.width;
    BackHair(s, f, h);
    s.Rect(h.cx - 17, h.cy + 30, 34, 60, Darken(f.skin, 0.1));
    // The shadow of the chin on the neck. It ends at y = 158 and the face, painted later, reaches
    // 155, so only a narrow crescent stays visible.
    s.Ellipse(h.cx, h.cy + h.ry - 6, 20, 9, Darken(f.skin, 0.2), Opacity(0.6));
}

// Second half of the head, painted over the clothes. The order counts: ears under the face, beard
// over the mouth, cap over the forehead, and then sheen, headband and glasses.
void DrawFace(Svg& s, const Face& f) {
    Head h;
    h.rx = f.width;
    Ears(s, f, h);
    s.Shape(FacePoly(h, f.jaw), f.skin);
    Features(s, f, h);
    FacialHair(s, f, h);
    TopHair(s, f, h);
    HairSheen(s, f, h);
    Headband(s, f, h);
    Glasses(s, f, h);
}

// Upper body outline (left half mirrored), reaching below the frame; the caller clips it.
Poly Shoulders(double neckY, double width) {
    Poly half;
    half.push_back({Mid, Size + 10});
    half.push_back({Mid - width - 20, Size + 10});
    half.push_back({Mid - width - 16, neckY + 54});
    AddCubic(half, {Mid - width - 16, neckY + 54}, {Mid - width - 8, neckY + 14}, {Mid - 62, neckY + 2},
             {Mid - 30, neckY}, 12);
    half.push_back({Mid - 16, neckY - 4});
    half.push_back({Mid, neckY - 4});
    Poly right = MirrorX(half, Mid);
    // The first and last points of the half lie on the axis x = Mid and mirror onto themselves, so
    // they are dropped from the copy. A half that starts or ends off the axis would lose real
    // corners here.
    half.insert(half.end(), right.begin() + 1, right.end() - 1);
    return half;
}

// Must be painted first. The ring is 6 wide on radius 121, so it fills 118 to 124 and its outer
// side meets the edge that the bodies are clipped to.
void Background(Svg& s, const std::string& ring) {
    s.Circle(Mid, Mid, Radius, s.Radial(Mid, Mid - 30, Radius * 1.3, {{0, "#3a5288"}, {1, Palette::NavyLight}}));
    s.Circle(Mid, Mid, Radius - 3, "none", Stroke(ring, 6));
}

// Painted last, as a thin dark line over the edge where clipped clothes, ring and background meet.
void Outline(Svg& s) {
    s.Circle(Mid, Mid, Radius - 0.5, "none", Stroke(Palette::NavyDark, 1.5) + Opacity(0.6));
}

// Main passes the address of one of these through the untyped data pointer of Portrait, and its
// player lambda casts it back.
struct Kit {
    std::string colour, trim;
};

// The bare shoulders go down first and the sleeveless shirt lies on top, so the arms and neck stay
// skin-coloured. The shirt is built as its left half and mirrored, like the shoulders.
void PlayerBody(Svg& s, const Face& f, const Kit& kit) {
    const double neck = 184;
    Clipped(s, Shoulders(neck, 84), f.skin);
    Poly half;
    half.push_back({Mid, Size + 10});
    half.push_back({Mid - 70, Size + 10});
    half.push_back({Mid - 66, 226});
    AddCubic(half, {Mid - 66, 226}, {Mid - 60, 208}, {Mid - 56, 196}, {Mid - 52, neck - 2}, 8);
    half.push_back({Mid - 34, neck - 5});
    AddQuad(half, {Mid - 34, neck - 5}, {Mid - 26, 212}, {Mid, 214}, 10);
    Poly right = MirrorX(half, Mid);
    half.insert(half.end(), right.begin() + 1, right.end() - 1);
    Clipped(s, half, kit.colour);
    // The trim retraces the neckline and the armholes with the same points as the shirt outline
    // above. It is not clipped or derived from that outline, so a change to the cut of the shirt
    // must be repeated here.
    for (int side = -1; side <= 1; side += 2) {
        double x = Mid + side * 34;
        s.Path(P().M(Mid - side * 0 + side * 0, 214).Q(Mid + side * 26, 212, x, neck - 5), "none", Stroke(kit.trim, 5));
        s.Path(P().M(Mid + side * 52, neck - 2).C(Mid + side * 56, 196, Mid + side * 60, 208, Mid + side * 66, 226),
               "none", Stroke(kit.trim, 5));
    }
}

// The unnamed parameter is the face, which this outfit does not need; it has no bare skin to
// colour.
void RefereeBody(Svg& s, const Face&) {
    const double neck = 182;
    Poly shirt = Clip(Shoulders(neck, 92), Frame());
    s.Shape(shirt, "#f4f4f4");
    // Black stripes of 13 on a pitch of 26 leave white gaps of equal width. Each stripe is clipped
    // to the shirt, and the shirt was already cut to the frame, so one clip is enough.
    for (double x = Mid - 119; x < Mid + 124; x += 26)
        s.Shape(Clip(shirt, RectPoly(x, 0, 13, Size)), "#1c1c1c");
    // Collar, placket and whistle on its cord.
    s.Path(P().M(Mid - 28, neck - 6).L(Mid, neck + 18).L(Mid - 6, neck + 30).L(Mid - 34, neck + 8).Z(), "#1c1c1c",
           Stroke("#3a3a3a", 1.5));
    s.Path(P().M(Mid + 28, neck - 6).L(Mid, neck + 18).L(Mid + 6, neck + 30).L(Mid + 34, neck + 8).Z(), "#1c1c1c",
           Stroke("#3a3a3a", 1.5));
    // The two halves of the cord start at the left and right of the collar and both end at (Mid +
    // 18, 230), inside the whistle, which is drawn over the joint.
    s.Path(P().M(Mid - 22, neck - 2).Q(Mid - 16, 222, Mid + 18, 230), "none", Stroke(Palette::Orange, 3));
    s.Path(P().M(Mid + 22, neck - 2).Q(Mid + 22, 212, Mid + 18, 230), "none", Stroke(Palette::Orange, 3));
    s.Rect(Mid + 10, 226, 26, 13, "#d7dde5", 6, Stroke("#6b7686", 1.5));
    s.Circle(Mid + 30, 232.5, 4, "#6b7686");
}

// Layers from back to front: jacket, shirt front, tie, knot, then lapels and collar tips. The
// shirt is a simple tapered strip, and the lapels painted later cover its sides.
void CoachBody(Svg& s, const Face&, const std::string& suit, const std::string& tie) {
    const double neck = 182;
    Poly jacket = Clip(Shoulders(neck, 90), Frame());
    s.Shape(jacket, suit);
    s.Shape(Clip({{Mid - 26, neck - 6}, {Mid + 26, neck - 6}, {Mid + 12, Size}, {Mid - 12, Size}}, Frame()), "#f5f7fa");
    s.Shape(Clip({{Mid - 7, neck + 8}, {Mid + 7, neck + 8}, {Mid + 10, 240}, {Mid, 252}, {Mid - 10, 240}}, Frame()),
            tie);
    s.Path(P().M(Mid - 8, neck + 1).L(Mid + 8, neck + 1).L(Mid + 6, neck + 12).L(Mid - 6, neck + 12).Z(),
           Darken(tie, 0.15));
    for (int side = -1; side <= 1; side += 2) {
        Poly lapel = {{Mid + side * 26, neck - 8},
                      {Mid + side * 40, neck - 2},
                      {Mid + side * 30, neck + 22},
                      {Mid + side * 38, neck + 30},
                      {Mid + side * 14, Size}};
        s.Shape(Clip(lapel, Frame()), Darken(suit, 0.22));
        s.Path(P().M(Mid + side * 16, neck - 6).L(Mid + side * 10, neck + 10).L(Mid + side * 26, neck - 4), "#ffffff");
    }
}

// Body is a plain function pointer, so main can pass lambdas only if they capture nothing; what an
// outfit needs arrives through data. The pointer must have the type that the chosen body casts to,
// because the compiler can't check it. It is used only during this call.
void Portrait(Writer& out, const std::string& path, const Face& f, const std::string& ring,
              void (*body)(Svg&, const Face&, const void*), const void* data) {
    Svg s(Size, Size);
    Background(s, ring);
    // The body goes between the two halves of the head: clothes cover the neck and back hair, and
    // the face covers the collar.
    DrawHead(s, f);
    body(s, f, data);
    DrawFace(s, f);
    Outline(s);
    out.Save(path, s);
}

// Skin and hair ranges of the two avatar regions.
const std::vector<std::string> LightSkins = {"#f8d9c4", "#f1c7a6", "#e8b48c", "#dba27a", "#c98d62"};
const std::vector<std::string> DarkSkins = {"#b37a4e", "#9a6440", "#7e4f31", "#683f27", "#55321f"};
const std::vector<std::string> LightHair = {"#2b1d14", "#4a2f1b", "#7a4e2a", "#c9a050",
                                            "#a4482a", "#1b1b1b", "#8a6a48"};
const std::vector<std::string> DarkHair = {"#140e0c", "#201612", "#2e1d15", "#0f0f0f"};

// The seed comes from region and number alone, so each run gives the same person. Features are
// drawn from one random sequence: a new draw placed in the middle would change everything after it
// for the whole squad, so add new ones at the end.
Face PlayerFace(bool africa, int number) {
    Rng rng(Hash(africa ? "Africa" : "Europe") * 31 + static_cast<uint64_t>(number));
    Face f;
    f.skin = rng.Pick(africa ? DarkSkins : LightSkins);
    f.hair = rng.Pick(africa ? DarkHair : LightHair);
    static const std::vector<Hair> europe = {Hair::Short, Hair::SidePart, Hair::Quiff, Hair::Spiky,
                                             Hair::Buzz,  Hair::Curly,    Hair::Bald,  Hair::Mohawk,
                                             Hair::Long,  Hair::Bun,      Hair::Short, Hair::Quiff};
    static const std::vector<Hair> africaStyles = {Hair::Buzz,     Hair::Afro, Hair::HighTop, Hair::Locs,
                                                   Hair::Cornrows, Hair::Bald, Hair::Curly,   Hair::Mohawk,
                                                   Hair::Buzz,     Hair::Puff, Hair::Short};
    const auto& styles = africa ? africaStyles : europe;
    // Walk the style list by number so that neighbours differ; the rest is drawn.
    f.style = styles[static_cast<size_t>((number * 5 + (africa ? 3 : 0)) % int(styles.size()))];
    double beard = rng.Real();
    // The limits are running totals, so the shares are 0.55, 0.17, 0.14, 0.08 and 0.06. A draw of
    // 0.80 passes 0.55 and 0.72 and gives a full beard.
    f.beard = beard < 0.55   ? Beard::None
              : beard < 0.72 ? Beard::Stubble
              : beard < 0.86 ? Beard::Full
              : beard < 0.94 ? Beard::Goatee
                             : Beard::Moustache;
    // Smile is listed twice to make it twice as likely as each of the other two.
    f.mouth = rng.Pick(std::vector<Mouth>{Mouth::Smile, Mouth::Grin, Mouth::Calm, Mouth::Smile});
    f.width = rng.Real(43, 49);
    f.jaw = rng.Real(0.08, 0.22);
    f.brow = rng.Real(-1, 1);
    // The two chances together give about 15% of the players a headband. The second draw happens
    // only if the first succeeds, which shifts no other feature because it comes last.
    if (rng.Chance(0.3)) f.headband = rng.Chance(0.5) ? "#ffffff" : "";
    return f;
}

// The referee avatars offered at career start, chosen by hand for variety.
std::vector<Face> RefereeFaces() {
    using enum Hair;
    // The position in the list gives the file name, starting at 1, so moving an entry gives an
    // avatar number a different face. Add new faces at the end.
    return {
        {.skin = "#f1c7a6", .hair = "#4a2f1b", .style = SidePart, .width = 46, .brow = 0.3},
        {.skin = "#dba27a", .hair = "#2b1d14", .style = Ponytail, .mouth = Mouth::Grin, .width = 44, .brow = 0.8},
        {.skin = "#7e4f31", .hair = "#140e0c", .style = Buzz, .beard = Beard::Full, .width = 47, .brow = -0.4},
        {.skin = "#f8d9c4", .hair = "#c9a050", .style = Bob, .width = 44, .brow = 0.5},
        {.skin = "#c98d62",
         .hair = "#1b1b1b",
         .style = Quiff,
         .beard = Beard::Moustache,
         .mouth = Mouth::Calm,
         .width = 47,
         .brow = -0.8},
        {.skin = "#683f27", .hair = "#140e0c", .style = Puff, .mouth = Mouth::Grin, .width = 44, .brow = 0.6},
        {.skin = "#f1c7a6", .hair = "#a4482a", .style = Bald, .beard = Beard::Full, .width = 48, .glasses = true},
        {.skin = "#f3d2b2", .hair = "#151515", .style = Long, .mouth = Mouth::Calm, .width = 43, .brow = 0.2},
    };
}

struct CoachLook {
    Face face;
    std::string suit, tie;
};

std::vector<CoachLook> Coaches() {
    // Holds what the coaches have in common: a calm mouth, a broad face and slightly lowered
    // brows. Only the differences are passed in; the jaw keeps its default.
    auto coach = [](std::string skin, std::string hair, Hair style, Beard beard, bool glasses, bool wrinkles) {
        return Face{.skin = std::move(skin),
                    .hair = std::move(hair),
                    .style = style,
                    .beard = beard,
                    .mouth = Mouth::Calm,
                    .width = 48,
                    .brow = -0.5,
                    .glasses = glasses,
                    .wrinkles = wrinkles};
    };
    using enum Hair;
    // As with the referees, the position plus 1 becomes the file name.
    return {
        {coach("#f1c7a6", "#b8b8b8", SidePart, Beard::None, true, true), "#1f2a44", "#c0392b"},
        {coach("#7e4f31", "#2a2a2a", Bald, Beard::Full, false, true), "#2d2d2d", Palette::Orange},
        {coach("#e8b48c", "#4a2f1b", Short, Beard::Stubble, false, false), "#3b4a5e", "#1e90ff"},
        {coach("#f8d9c4", "#d0d0d0", Bald, Beard::Moustache, true, true), "#4a3b2e", "#2e7d4f"},
        {coach("#9a6440", "#140e0c", Buzz, Beard::Goatee, false, false), "#14213d", "#ffd700"},
        {coach("#dba27a", "#1b1b1b", Quiff, Beard::None, true, false), "#5a5f69", "#dc143c"},
        {coach("#c98d62", "#9a9a9a", Short, Beard::Full, false, true), "#263238", "#8e44ad"},
        {coach("#f1c7a6", "#7a4e2a", Bob, Beard::None, true, false), "#37474f", Palette::Orange},
        {coach("#55321f", "#cfcfcf", Buzz, Beard::Full, false, true), "#1a1a1a", "#1e90ff"},
        {coach("#e8b48c", "#a4482a", Curly, Beard::None, false, false), "#2f3e2f", Palette::Navy},
    };
}

// The reporter of the interview scene: standing, turned a little toward the referee, holding a microphone.
Svg Reporter() {
    Svg s(512, 640);
    const Face f{.skin = "#e8b48c", .hair = "#3a2418", .style = Hair::Bob, .width = 45, .brow = 0.6};
    const std::string jacket = "#2b4170", shirt = "#f5f7fa";
    // SVG applies these steps from right to left: the head centre (128, 102) moves to the origin,
    // is enlarged 1.9 times and lands on (256, 258). The chin at y = 155 thus comes out at about
    // 359, a little above the blazer, which starts at 382.
    const std::string head = "transform=\"translate(256 258) scale(1.9) translate(-128 -102)\"";
    s.Group(head);
    // The head is split around the clothes as in Portrait. The blazer and shirt cover the lower
    // end of the neck, which would otherwise reach to about y = 429.
    DrawHead(s, f);
    s.End();
    // Blazer down to the bottom edge, shirt, lapels and the press lanyard.
    s.Path(P().M(96, 640).C(96, 470, 130, 400, 200, 382).L(312, 382).C(382, 400, 416, 470, 416, 640).Z(), jacket);
    s.Path(P().M(222, 382).L(290, 382).L(256, 470).Z(), shirt);
    s.Path(P().M(210, 384).L(256, 470).L(236, 640).L(190, 640).L(212, 470).L(186, 420).Z(), Darken(jacket, 0.25));
    s.Path(P().M(302, 384).L(256, 470).L(276, 640).L(322, 640).L(300, 470).L(326, 420).Z(), Darken(jacket, 0.25));
    s.Path(P().M(226, 386).L(262, 520).L(298, 386), "none", Stroke(Palette::Orange, 6));
    s.Rect(236, 512, 52, 68, "#ffffff", 6, Stroke("#c9d1dc", 2));
    s.Rect(244, 522, 36, 12, Palette::Orange, 3);
    s.Rect(244, 542, 36, 5, "#8d99ae", 2);
    s.Rect(244, 552, 26, 5, "#8d99ae", 2);
    // The arm bent up to hold the microphone toward the referee on the left.
    const std::string sleeve = Darken(jacket, 0.12), edge = Darken(jacket, 0.35);
    // The arm is stroked twice along the same path, 50 wide in the dark colour and then 44 wide in
    // the sleeve colour. That leaves an edge of 3 on each side. Both paths must stay identical.
    s.Path(P().M(146, 430).Q(132, 520, 160, 576).L(126, 484), "none", Stroke(edge, 50));
    s.Path(P().M(146, 430).Q(132, 520, 160, 576).L(126, 484), "none", Stroke(sleeve, 44));
    // The microphone is drawn upright and then tilted as a whole. Turning by -30 degrees about
    // (112, 440) moves its head from (112, 384) to about (84, 391), toward the left.
    s.Group("transform=\"rotate(-30 112 440)\"");
    s.Rect(102, 404, 20, 104, "#2d2d2d", 8);
    s.Rect(98, 426, 28, 20, Palette::Orange, 4);
    s.Circle(112, 384, 27, "#3a3f47", Stroke("#6b7686", 3));
    for (int i = -1; i <= 1; ++i)
        s.Line(92, 384 + i * 9, 132, 384 + i * 9, "#5b6270", 2);
    s.End();
    // The hand follows the microphone so that the palm and the four fingers close over the handle.
    // Each finger lies 5 further right and 8 lower than the one before, to follow the tilt.
    s.Ellipse(126, 476, 22, 25, f.skin);
    for (int k = 0; k < 4; ++k)
        s.Ellipse(112 + k * 5, 464 + k * 8, 10, 5, f.skin, Stroke(Darken(f.skin, 0.18), 1.4));
    s.Group(head);
    DrawFace(s, f);
    s.End();
    return s;
}

} // namespace

int main(int argc, char** argv) {
    Writer out(argc, argv);

    // Adapts RefereeBody to the signature that Portrait expects. No data is needed, hence the
    // nullptr below.
    auto referee = [](Svg& s, const Face& f, const void*) { RefereeBody(s, f); };
    const auto faces = RefereeFaces();
    for (size_t i = 0; i < faces.size(); ++i)
        Portrait(out, "Sprites/Avatars/" + std::to_string(i + 1), faces[i], Palette::Orange, referee, nullptr);

    const std::vector<std::pair<std::string, Kit>> kits = {
        {"Black", {"#111111", "#fca311"}},  {"White", {"#ffffff", "#14213d"}}, {"Green", {"#32cd32", "#ffffff"}},
        {"Yellow", {"#ffd700", "#14213d"}}, {"Red", {"#dc143c", "#ffffff"}},   {"Blue", {"#1e90ff", "#ffffff"}},
    };
    auto player = [](Svg& s, const Face& f, const void* kit) { PlayerBody(s, f, *static_cast<const Kit*>(kit)); };
    for (bool africa : {false, true})
        for (int n = 1; n <= 22; ++n) {
            // Made once per number and outside the kit loop, so the six pictures of a player
            // differ only in clothes, ring and headband.
            Face f = PlayerFace(africa, n);
            for (const auto& [name, kit] : kits) {
                Face worn = f;
                // The band takes the trim colour, or the shirt colour where the trim is white. The
                // White kit gives "#14213d" and the Green one "#32cd32". It works on a copy, so
                // the mark in f is still there for the next kit.
                if (worn.headband == "#ffffff") worn.headband = kit.trim == "#ffffff" ? kit.colour : kit.trim;
                if (worn.headband == "#111111") worn.headband = kit.trim;
                // The ring has the shirt colour, except for the black kit, where a light grey
                // keeps it visible on the dark background.
                Portrait(out,
                         std::string("Sprites/Player Avatars/") + (africa ? "Africa" : "Europe") + "/" + name + "/" +
                             std::to_string(n),
                         worn, kit.colour == "#111111" ? "#e5e5e5" : kit.colour, player, &kit);
            }
        }

    auto coach = [](Svg& s, const Face& f, const void* look) {
        auto* c = static_cast<const CoachLook*>(look);
        CoachBody(s, f, c->suit, c->tie);
    };
    // Kept in a named vector because Portrait gets the address of each element as its data.
    const auto coaches = Coaches();
    for (size_t i = 0; i < coaches.size(); ++i)
        Portrait(out, "Sprites/Player Avatars/Coach/" + std::to_string(i + 1), coaches[i].face, Palette::Grey, coach,
                 &coaches[i]);

    out.Save("Sprites/Interview/Reporter", Reporter());
    return out.Finish("gen-people");
}
