#pragma once

#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/render/RasterPrefetch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Runtime;
class Node;

// Text metrics from DejaVu Sans through SDL2_ttf, in logical pixels.
class FontMeasurer : public TextMeasurer {
public:
    FontMeasurer();
    ~FontMeasurer() override;
    bool Ok() const { return !regularPath.empty(); }
    float Width(std::string_view utf8, float size, bool bold, bool italic) override;
    float LineHeight(float size) override;
    bool CanDraw(char32_t codePoint) override;
    // A font at an exact pixel size (cached).
    TTF_Font* Font(int pixelSize, bool bold, bool italic);

private:
    std::string regularPath;
    std::string boldPath;
    std::string italicPath;
    std::string boldItalicPath;
    // Every size a label shrinks through opens a face with its own glyph cache (a few hundred kB each): only
    // the most recently used ones stay open. Callers use a font at once and never keep it.
    static constexpr std::size_t MaxOpenFonts = 16;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::tuple<int, bool, bool>, OpenFont> fonts;
    std::uint64_t fontUses = 0;
    std::map<std::tuple<std::string, int, bool, bool>, float> widths;
    std::map<int, float> lineSkips; // -1: no font at that size
};

// Draws the scene tree with an SDL renderer whose logical size is 1920 x 1080. Text and vector images are
// rasterised at the output's real pixel size so they stay sharp whatever the window size.
class Renderer {
public:
    // The window's renderer takes the pictures decoded while it was created (prefetch), and lists the ones its
    // first frame drew for the next start.
    Renderer(SDL_Renderer* renderer, FontMeasurer& measurer, std::unique_ptr<RasterPrefetch> prefetch = nullptr);
    ~Renderer();
    void SetPixelScale(float scale) { pixelScale = scale; }
    // Draws the tree. With onlyIfChanged, a frame that would look exactly as the last one drawn is not drawn
    // again, and the result is false: the window then keeps showing what it shows.
    bool Draw(Runtime& runtime, bool onlyIfChanged = false);

private:
    struct Transform {
        float scale = 1;
        Vec2 offset;
        Vec2 Apply(Vec2 p) const { return {p.x * scale + offset.x, p.y * scale + offset.y}; }
        Rect Apply(const Rect& r) const {
            return {r.x * scale + offset.x, r.y * scale + offset.y, r.w * scale, r.h * scale};
        }
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        // Never reused, unlike an address, so two frames compare by what they show.
        std::uint64_t serial = 0;
        int width = 0;
        int height = 0;
        // Every pixel fully covers what is under it: drawn without blending (a software renderer's blend is most
        // of its frame).
        bool opaque = false;
        std::uint64_t lastUsed = 0;
        std::size_t Bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
    };
    // Textures are most of the memory (a full-screen picture is 8 MB, held by the driver, and a software
    // driver holds it in this process): beyond these sums, the longest unused ones go at once rather than
    // after their time.
    static constexpr std::size_t ImageBudget = std::size_t(32) << 20;
    static constexpr std::size_t TextBudget = std::size_t(6) << 20;
    std::size_t imageBytes = 0;
    std::size_t textBytes = 0;
    void KeepInBudget();
    void ReleaseUnused();

    // A frame is first written down as these, then drawn, so that an unchanged frame costs no drawing.
    struct Command {
        enum class Kind : std::uint8_t { Fill, Copy, Clip, NoClip };
        Kind kind = Kind::Fill;
        Color color;
        bool blend = false;
        bool opaque = false;
        bool wholeSource = true;
        float radius = 0;
        float rotation = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        Rect rect;
        int x = 0, y = 0, w = 0, h = 0; // the source rectangle of a copy, the clip rectangle
        friend bool operator==(const Command& a, const Command& b) {
            return a.kind == b.kind && a.color == b.color && a.blend == b.blend && a.opaque == b.opaque &&
                   a.wholeSource == b.wholeSource && a.radius == b.radius && a.rotation == b.rotation &&
                   a.serial == b.serial && a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w &&
                   a.rect.h == b.rect.h && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        }
    };
    void Replay();
    void Copy(const CachedTexture& tex, const Rect& dst, Color color, const int* src, float rotation, bool blend);
    void Clip(const SDL_Rect* rect);

    void DrawNode(Node* node, const Rect& parentRect, Transform transform, float alpha, const Rect* clip);
    // `shape`: the node's own rectangle, which a covering picture keeps the shape of where the node reaches past it.
    void DrawImage(Node* node, const Rect& rect, const Rect& shape, float alpha, float rotation);
    void DrawText(Node* node, const Rect& rect, const Rect& layoutRect, float scale, float alpha);
    void DrawInput(Node* node, const Rect& rect, float scale, float alpha);
    void FillRect(const Rect& rect, Color color, float radius);
    CachedTexture* ImageTexture(const std::string& file, int width, int height);
    CachedTexture* TextTexture(const std::string& text, int pixelSize, bool bold, bool italic);
    void Evict();
    static std::string RasterCachePath(const std::string& file, int width, int height);
    void SavePendingRaster();
    void ListFirstFramePictures();

    SDL_Renderer* renderer;
    FontMeasurer& measurer;
    float pixelScale = 1;
    std::uint64_t frame = 0;
    std::map<std::tuple<std::string, int, int>, CachedTexture> images;
    std::map<std::tuple<std::string, int, bool, bool>, CachedTexture> texts;
    std::vector<std::pair<SDL_Surface*, std::string>> pendingRasters;
    std::unique_ptr<RasterPrefetch> prefetch;
    bool listFirstFrame = false;
    std::vector<std::string> firstFramePictures;
    std::uint64_t nextSerial = 0;
    std::vector<Command> commands;
    std::vector<Command> shown;
    std::uint64_t sceneLoads = 0;
};

} // namespace Engine
