/*
 * Builds pictures as text, from colour and point arithmetic up to the saved file. Points go
 * through the polygon helpers and PolyPath, or are written directly with the path builder, and
 * reach an Svg as path data. The Svg appends each element to its body in painting order and keeps
 * gradients apart, handing back a reference to use as a fill. Str joins the two and Writer stores
 * the result. Numbers pass through Num and random choices through a seeded generator, so the same
 * calls with the same seeds give the same drawing.
 */
#pragma once

// Shared by the art generators: an SVG document builder that writes only what SDL2_image's small rasteriser
// understands (hex colours, user-space gradients, no text, filters or masks), a little polygon geometry to clip
// shapes without clip paths, a seeded PRNG and the palette.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace Gen {

constexpr double Pi = 3.14159265358979323846;

// The house palette; docs/art.md lists the same values.
namespace Palette {
// Each value must be a '#' and six hex digits, since Mix and its callers read the digits at fixed
// positions.
inline const std::string Navy = "#14213d";
inline const std::string NavyDark = "#0b1426";
inline const std::string NavyLight = "#1f3160";
inline const std::string NavyLighter = "#2b4170";
inline const std::string Orange = "#fca311";
inline const std::string OrangeDark = "#d98a00";
inline const std::string OrangeLight = "#ffc85c";
inline const std::string Text = "#e5e5e5";
inline const std::string White = "#ffffff";
inline const std::string Grey = "#8d99ae";
inline const std::string GreyDark = "#4a5568";
inline const std::string Ink = "#1a1a1a";
inline const std::string Good = "#3bb273";
inline const std::string Bad = "#e63946";
inline const std::string Gold = "#f4c430";
inline const std::string GoldDark = "#c9971c";
inline const std::string Silver = "#c0c7d1";
inline const std::string Bronze = "#c7804a";
inline const std::string Sky = "#6ec6ff";
} // namespace Palette

inline std::string Num(double v) {
    // Catches tiny negative values too, which would otherwise print as "-0.00" and end up as "-0".
    if (std::fabs(v) < 0.005) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The two decimals from the format ensure a '.', which stops this loop before it can eat zeros
    // of the whole part: "100.00" becomes "100." and then "100".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Colours as "#rrggbb".
struct Rgb {
    // Channels run from 0 to 255 but stay fractional, so that a blend is rounded once, in ToHex.
    double r = 0, g = 0, b = 0;
};

inline Rgb ParseHex(const std::string& hex) {
    // Reads two digits at an offset past the '#': "#fca311" gives 252, 163 and 17. A word such as
    // "none" makes stoi throw, so named fills cannot be mixed.
    auto h = [&](int i) { return std::stoi(hex.substr(static_cast<size_t>(i), 2), nullptr, 16); };
    return Rgb{double(h(1)), double(h(3)), double(h(5))};
}

inline std::string ToHex(Rgb c) {
    // Rounds first and then limits, which keeps each channel at two digits; buf holds exactly
    // those seven characters and the terminator.
    auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", clamp(c.r), clamp(c.g), clamp(c.b));
    return buf;
}

// t = 0 gives a, t = 1 gives b.
inline std::string Mix(const std::string& a, const std::string& b, double t) {
    // A t outside 0 to 1 runs past the end colours and is cut off channel by channel in ToHex.
    Rgb x = ParseHex(a), y = ParseHex(b);
    return ToHex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
inline std::string Darken(const std::string& c, double t) {
    // Darken("#ffffff", 0.2) gives 255 - 51 = 204 in each channel, "#cccccc".
    return Mix(c, "#000000", t);
}
inline std::string Lighten(const std::string& c, double t) {
    return Mix(c, "#ffffff", t);
}

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}
    // The output depends only on the seed and the number of draws so far. Adding or removing one
    // draw in a generator therefore shifts the later values and changes the rest of its picture.
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The upper 53 bits divided by 2 to the power 53: exact in a double, and never quite 1.
    double Real() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    double Real(double a, double b) { return a + (b - a) * Real(); }
    // Integer in [a, b).
    int Int(int a, int b) { return b <= a ? a : a + static_cast<int>(Next() % static_cast<uint64_t>(b - a)); }
    // Real stays below 1, so p = 1 is always true and p = 0 never is; one draw is used either way.
    bool Chance(double p) { return Real() < p; }
    // Returns a reference into v, so v has to outlive its use, and it needs at least one element.
    // A single choice still uses up a draw.
    template <typename T> const T& Pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(Int(0, int(v.size())))];
    }

private:
    uint64_t state;
};

inline uint64_t Hash(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    // Read as unsigned char so that bytes above 127 hash alike whether or not plain char is
    // signed. Seeds come from this value, so changing the steps changes the pictures drawn with
    // them.
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

struct Pt {
    double x = 0, y = 0;
};
using Poly = std::vector<Pt>;

inline Pt Lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Polygon helpers: shapes are sampled into points so that they can be clipped, mirrored and stroked alike.
inline void AddCubic(Poly& p, Pt a, Pt b, Pt c, Pt d, int steps = 12) {
    // The start point is added only to an empty polygon. Further curves chain without a doubled
    // point, provided that a is where the last one ended.
    if (p.empty()) p.push_back(a);
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        p.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                     u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
    }
}
inline void AddQuad(Poly& p, Pt a, Pt b, Pt c, int steps = 10) {
    // Same joining rule as AddCubic: a is taken to be the polygon's current last point.
    if (p.empty()) p.push_back(a);
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        p.push_back({u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y});
    }
}
// Angles in degrees, 0 = right, 90 = down (screen coordinates).
inline void AddArc(Poly& p, Pt c, double rx, double ry, double from, double to, int steps = 24) {
    // Adds both end points, steps + 1 in all, even to a polygon that already has points; RoundRect
    // needs this to get its straight sides. With from greater than to it runs the other way.
    for (int i = 0; i <= steps; ++i) {
        double a = (from + (to - from) * i / steps) * Pi / 180;
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
}
inline Poly Circle(Pt c, double r, int steps = 64) {
    Poly p;
    AddArc(p, c, r, r, 0, 360, steps);
    // 0 and 360 degrees are the same point, so the last one goes; closing the path joins the ends.
    p.pop_back();
    return p;
}
inline Poly RectPoly(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Sutherland-Hodgman against one convex clip polygon (either winding).
inline Poly Clip(const Poly& subject, const Poly& clip) {
    // Fewer than three points enclose nothing, so the subject comes back unclipped and not empty.
    if (clip.size() < 3) return subject;
    double area = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
        const Pt& a = clip[i];
        const Pt& b = clip[(i + 1) % clip.size()];
        // Sums up twice the signed area; only its sign is used. The square (0, 0), (10, 0), (10,
        // 10), (0, 10) gives 200, so sign is 1.
        area += a.x * b.y - b.x * a.y;
    }
    double sign = area > 0 ? 1 : -1;
    Poly out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Pt a = clip[i], b = clip[(i + 1) % clip.size()];
        // Tells on which side of the line through a and b the point lies, with sign making either
        // winding agree. Points on the line count as inside, so shapes that only touch the edge
        // keep those points.
        auto inside = [&](Pt p) { return sign * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0; };
        // Solves the two line equations for their common point. For the edge (0, 0) to (10, 0) and
        // the segment (5, -5) to (5, 5), det is 100 and the result is (5, 0).
        auto cross = [&](Pt p, Pt q) {
            double a1 = b.y - a.y, b1 = a.x - b.x, c1 = a1 * a.x + b1 * a.y;
            double a2 = q.y - p.y, b2 = p.x - q.x, c2 = a2 * p.x + b2 * p.y;
            double det = a1 * b2 - a2 * b1;
            // Nearly parallel lines have no usable crossing; p itself stands in and avoids
            // dividing by almost nothing.
            if (std::fabs(det) < 1e-12) return p;
            return Pt{(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
        };
        // Each clip edge works on what the previous one left over, and the loop ends early once
        // nothing is left.
        Poly in = out;
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            Pt cur = in[j], prev = in[(j + in.size() - 1) % in.size()];
            if (inside(cur)) {
                // Coming back inside adds the crossing before the point itself; going outside adds
                // the crossing alone. That order keeps the outline running the same way round.
                if (!inside(prev)) out.push_back(cross(prev, cur));
                out.push_back(cur);
            } else if (inside(prev)) {
                out.push_back(cross(prev, cur));
            }
        }
    }
    return out;
}

// Walks the points backwards because mirroring flips the winding; the result turns the same way as
// p. With axis 10, x = 3 becomes 17.
inline Poly MirrorX(const Poly& p, double axis) {
    Poly m;
    for (auto it = p.rbegin(); it != p.rend(); ++it)
        m.push_back({2 * axis - it->x, it->y});
    return m;
}
inline Poly Translate(Poly p, double dx, double dy) {
    for (auto& q : p)
        q = {q.x + dx, q.y + dy};
    return p;
}
// A factor of -1 mirrors about c, but unlike MirrorX it keeps the point order and so reverses the
// winding.
inline Poly Scale(Poly p, Pt c, double sx, double sy) {
    for (auto& q : p)
        q = {c.x + (q.x - c.x) * sx, c.y + (q.y - c.y) * sy};
    return p;
}
inline Poly Rotate(Poly p, Pt c, double degrees) {
    // Positive angles turn clockwise on screen, since y grows downward: a point right of c moves
    // below it at 90 degrees.
    double a = degrees * Pi / 180, cs = std::cos(a), sn = std::sin(a);
    for (auto& q : p)
        q = {c.x + (q.x - c.x) * cs - (q.y - c.y) * sn, c.y + (q.x - c.x) * sn + (q.y - c.y) * cs};
    return p;
}
// A star with n points.
inline Poly Star(Pt c, double outer, double inner, int n = 5, double rotation = -90) {
    Poly p;
    for (int i = 0; i < 2 * n; ++i) {
        // Outer and inner corners alternate, 180 / n degrees apart, which is 36 for five points.
        // The start at -90 puts the first tip at the top.
        double a = (rotation + 180.0 * i / n) * Pi / 180, r = i % 2 ? inner : outer;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}
// Rounded rectangle as points (for clipping).
inline Poly RoundRect(double x, double y, double w, double h, double r, int steps = 6) {
    Poly p;
    // Four quarter arcs, clockwise from the top; the straight sides appear where the end of one
    // arc joins the start of the next. The default gives 4 * 7 = 28 points.
    AddArc(p, {x + w - r, y + r}, r, r, -90, 0, steps);
    AddArc(p, {x + w - r, y + h - r}, r, r, 0, 90, steps);
    AddArc(p, {x + r, y + h - r}, r, r, 90, 180, steps);
    AddArc(p, {x + r, y + r}, r, r, 180, 270, steps);
    return p;
}

inline std::string PolyPath(const Poly& p, bool close = true) {
    std::string d;
    // The command letters separate the points: (0, 0) and (10, 5) become "M0 0L10 5Z". An empty
    // polygon left open gives an empty string, which Svg::Path skips.
    for (size_t i = 0; i < p.size(); ++i)
        d += (i ? "L" : "M") + Num(p[i].x) + " " + Num(p[i].y);
    if (close) d += "Z";
    return d;
}

// Path data builder: P().M(0, 0).L(10, 0).Z().
class P {
public:
    // The commands are upper case, so coordinates are absolute. Each call returns the same builder
    // for chaining.
    P& M(double x, double y) { return Add("M", {x, y}); }
    P& L(double x, double y) { return Add("L", {x, y}); }
    P& H(double x) { return Add("H", {x}); }
    P& V(double y) { return Add("V", {y}); }
    P& Q(double x1, double y1, double x, double y) { return Add("Q", {x1, y1, x, y}); }
    P& C(double x1, double y1, double x2, double y2, double x, double y) { return Add("C", {x1, y1, x2, y2, x, y}); }
    P& A(double rx, double ry, double rot, bool large, bool sweep, double x, double y) {
        // The two flags go through the number list as 1 or 0.
        return Add("A", {rx, ry, rot, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
    }
    P& Z() {
        d += "Z";
        return *this;
    }
    P& Raw(const std::string& s) {
        d += s;
        return *this;
    }
    // Lets a chain be passed wherever path data is expected. It hands out a copy, so the text
    // survives the temporary builder.
    operator std::string() const { return d; }
    const std::string& Str() const { return d; }

private:
    P& Add(const char* cmd, std::initializer_list<double> v) {
        d += cmd;
        bool first = true;
        for (double x : v) {
            d += (first ? "" : " ") + Num(x);
            first = false;
        }
        return *this;
    }
    std::string d;
};

// Attribute snippets.
inline std::string Stroke(const std::string& colour, double width, const std::string& cap = "round") {
    // Begins with a space, as Opacity does, so that snippets can be added to each other and placed
    // right after an attribute's closing quote.
    return " stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\" stroke-linecap=\"" + cap +
           "\" stroke-linejoin=\"round\"";
}
inline std::string Opacity(double o) {
    return " opacity=\"" + Num(o) + "\"";
}
inline std::string NoFill() {
    return "none";
}

struct Stop {
    double offset = 0;
    std::string colour;
    double opacity = 1;
};
using Stops = std::vector<Stop>;

class Svg {
public:
    Svg(double width, double height) : w(width), h(height) {}

    // The other drawing calls end here, or return without adding anything. The text is not
    // checked, and calls paint in the order they are made.
    Svg& Raw(const std::string& s) {
        body += s + "\n";
        return *this;
    }
    Svg& Rect(double x, double y, double rw, double rh, const std::string& fill, double rx = 0,
              const std::string& extra = "") {
        // The extra text follows the fill's quote directly, so it must start with a space. A
        // radius of 0 leaves rx out.
        return Raw("<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(rw) + "\" height=\"" + Num(rh) +
                   "\"" + (rx > 0 ? " rx=\"" + Num(rx) + "\"" : "") + " fill=\"" + fill + "\"" + extra + "/>");
    }
    Svg& Circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "") {
        return Raw("<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" + fill + "\"" +
                   extra + "/>");
    }
    Svg& Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const std::string& extra = "") {
        return Raw("<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
                   "\" fill=\"" + fill + "\"" + extra + "/>");
    }
    Svg& Path(const std::string& d, const std::string& fill, const std::string& extra = "") {
        if (d.empty()) return *this;
        return Raw("<path d=\"" + d + "\" fill=\"" + fill + "\"" + extra + "/>");
    }
    Svg& Shape(const Poly& p, const std::string& fill, const std::string& extra = "") {
        // A shape clipped away to nothing, or to less than a triangle, adds no element.
        if (p.size() < 3) return *this;
        return Path(PolyPath(p), fill, extra);
    }
    Svg& Line(double x1, double y1, double x2, double y2, const std::string& colour, double width,
              const std::string& extra = "") {
        return Raw("<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\"" +
                   Stroke(colour, width) + extra + "/>");
    }
    Svg& Polyline(const Poly& p, const std::string& colour, double width, const std::string& extra = "") {
        return Path(PolyPath(p, false), "none", Stroke(colour, width) + extra);
    }
    // attrs needs no leading space, unlike the extra arguments. Each Group needs its own End,
    // because nothing closes open groups when the text is put together.
    Svg& Group(const std::string& attrs) { return Raw("<g " + attrs + ">"); }
    Svg& End() { return Raw("</g>"); }

    // Gradients in user space: the rasteriser misreads bounding-box fractions without a percent sign.
    std::string Linear(double x1, double y1, double x2, double y2, const Stops& stops) {
        // Linear and Radial share one counter, so ids do not clash within a picture: "g1", "g2"
        // and so on.
        std::string id = "g" + std::to_string(++gradients);
        defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + Num(x1) + "\" y1=\"" +
                Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\">" + StopList(stops) + "</linearGradient>\n";
        return "url(#" + id + ")";
    }
    std::string Radial(double cx, double cy, double r, const Stops& stops) {
        std::string id = "g" + std::to_string(++gradients);
        defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + Num(cx) + "\" cy=\"" +
                Num(cy) + "\" r=\"" + Num(r) + "\">" + StopList(stops) + "</radialGradient>\n";
        return "url(#" + id + ")";
    }

    std::string Str() const {
        std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
                        "\" viewBox=\"0 0 " + Num(w) + " " + Num(h) + "\">\n";
        // Definitions are written ahead of the body that refers to them, whenever the gradients
        // were made.
        if (!defs.empty()) s += "<defs>\n" + defs + "</defs>\n";
        return s + body + "</svg>\n";
    }

    double Width() const { return w; }
    double Height() const { return h; }

private:
    // Writes offsets as percentages, 0.55 as "55%", and names the opacity only where a stop is not
    // fully opaque.
    static std::string StopList(const Stops& stops) {
        std::string s;
        for (const auto& stop : stops)
            s += "<stop offset=\"" + Num(stop.offset * 100) + "%\" stop-color=\"" + stop.colour + "\"" +
                 (stop.opacity < 1 ? " stop-opacity=\"" + Num(stop.opacity) + "\"" : "") + "/>";
        return s;
    }
    double w, h;
    std::string defs, body;
    int gradients = 0;
};

// Writes <root>/<resource path>.svg, making folders as needed.
class Writer {
public:
    Writer(int argc, char** argv) : root(argc > 1 ? argv[1] : "assets") {}
    void Save(const std::string& resourcePath, const Svg& svg) {
        // Adds the extension to the text, so a dot in the name stays. The path should be relative,
        // as an absolute one would replace root.
        std::filesystem::path file = root / (resourcePath + ".svg");
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps "\n" as one byte on each platform, so the files come out identical. An
        // existing file is replaced.
        std::ofstream(file, std::ios::binary) << svg.Str();
        ++count;
    }
    // Returns 0 so that a generator's main can end with this call.
    int Finish(const char* what) const {
        std::cout << what << ": wrote " << count << " files under " << root.string() << "\n";
        return 0;
    }
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
    int count = 0;
};

} // namespace Gen
