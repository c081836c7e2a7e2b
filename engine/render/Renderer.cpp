/*
 * Draws the node tree in two steps: DrawNode walks it and writes commands, then Replay turns them
 * into SDL calls, which can be skipped when the list equals the last one played. Pictures and
 * texts come from texture caches whose entries carry the number of the frame that last used them.
 * The same frame counter times the eviction, the end of the prefetch and the delayed writing of
 * rasterised pictures to disk. Commands hold raw texture pointers, so within a frame textures are
 * freed only after the replay. Fonts come from a borrowed FontMeasurer, which must outlive the
 * renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RasterCache.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Engine {

namespace {

// Counts the living measurers, as SDL_ttf is started and stopped for the whole process: the first
// one starts it and the last one stops it.
int ttfUsers = 0;

// Folders come before names: all names are tried in one folder before the next folder is looked
// at. With the bold list, a folder holding only DejaVuSans.ttf therefore wins over a later folder
// that has the real bold face. An empty result means that nothing was found.
std::string FindFont(const std::vector<std::string>& names) {
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("COURTCALL_FONT_DIR"); dir && *dir) folders.push_back(dir);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/local/share/fonts"});
    // Passing an error code makes a missing or unreadable folder count as "not there" instead of
    // throwing.
    std::error_code ec;
    for (const auto& folder : folders)
        for (const auto& name : names) {
            auto path = std::filesystem::path(folder) / name;
            if (std::filesystem::is_regular_file(path, ec)) return path.string();
        }
    return "";
}

// Tells whether a picture can be drawn without blending. A false answer costs only speed, so
// layouts that can't be read directly as 32-bit pixels, or that would need locking, are answered
// with false without looking at them.
bool Opaque(SDL_Surface* surface) {
    if (surface->format->Amask == 0) return true;
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    const Uint32 mask = surface->format->Amask;
    // Rows are reached through the pitch, in bytes, because a row may be padded beyond its width.
    // The first pixel whose alpha bits are not all set ends the search.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

// The ending is compared with its case, and at least one character must stand before it: "a.svg"
// passes, ".svg" and "a.SVG" do not.
bool IsSvg(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

} // namespace

// If the library does not start, the paths stay empty: Ok() is then false, Font returns null and
// the measuring methods fall back to estimates.
FontMeasurer::FontMeasurer() {
    if (ttfUsers++ == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Could not start the font library: ") + TTF_GetError());
        return;
    }
    regularPath = FindFont({"DejaVuSans.ttf"});
    // Bold falls back to the regular face here. The slanted faces have no such fallback: an empty
    // path tells Font to slant the upright face itself.
    boldPath = FindFont({"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"});
    italicPath = FindFont({"DejaVuSans-Oblique.ttf"});
    boldItalicPath = FindFont({"DejaVuSans-BoldOblique.ttf"});
    if (regularPath.empty()) Log::Error("DejaVu Sans not found (install fonts-dejavu-core or set COURTCALL_FONT_DIR)");
}

// Faces have to be closed before TTF_Quit, which ends the library they belong to.
FontMeasurer::~FontMeasurer() {
    for (auto& [key, open] : fonts)
        if (open.font) TTF_CloseFont(open.font);
    if (--ttfUsers == 0) TTF_Quit();
}

// The size is clamped before the key is built, so requests for 2 and 4 pixels share one entry. The
// returned face stays owned by the cache and may be closed by the next call that opens another
// size or style.
TTF_Font* FontMeasurer::Font(int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts.find(key); it != fonts.end()) {
        it->second.lastUse = ++fontUses;
        return it->second.font;
    }
    // Room is made before the new face is opened, so no more than MaxOpenFonts entries exist at a
    // time. Each use gets a new, higher number, so the smallest one marks the face unused for
    // longest; a linear search is enough for 16 entries.
    if (fonts.size() >= MaxOpenFonts) {
        auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        fonts.erase(oldest);
    }
    const std::string& ownItalic = bold ? boldItalicPath : italicPath;
    // A slanted face of its own is taken if there is one, otherwise the upright face of the same
    // weight, which the style call below then slants.
    const std::string& path = italic && !ownItalic.empty() ? ownItalic : bold ? boldPath : regularPath;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (font && italic && ownItalic.empty()) TTF_SetFontStyle(font, TTF_STYLE_ITALIC | (bold ? TTF_STYLE_BOLD : 0));
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so the same missing face is not tried again at each
    // call while its entry lasts.
    fonts[key] = {font, ++fontUses};
    return font;
}

// Measures at the nearest whole pixel size and stretches the result to the exact size, so close
// sizes share one measurement. For size 18.4 the face is opened at 18; a measured 90 becomes 90 *
// 18.4 / 18 = 92. The max with 1 avoids a division by zero for sizes that round to 0.
float FontMeasurer::Width(std::string_view utf8, float size, bool bold, bool italic) {
    if (utf8.empty()) return 0;
    int px = int(std::lround(size));
    auto key = std::make_tuple(std::string(utf8), px, bold, italic);
    if (auto it = widths.find(key); it != widths.end()) return it->second * (size / float(std::max(px, 1)));
    TTF_Font* font = Font(px, bold, italic);
    float width;
    int w = 0, h = 0;
    // The text is passed from the key because a string_view need not end in a zero, which SDL_ttf
    // expects.
    if (font && TTF_SizeUTF8(font, std::get<0>(key).c_str(), &w, &h) == 0)
        width = float(w);
    else
        width = ApproxMeasurer().Width(utf8, float(px), bold, italic);
    // The cache is emptied as a whole once it passes 50000 entries, which bounds its memory
    // without keeping track of use. What is still needed is measured again.
    if (widths.size() > 50000) widths.clear();
    widths.emplace(std::move(key), width);
    return width * (size / float(std::max(px, 1)));
}

bool FontMeasurer::CanDraw(char32_t codePoint) {
    // The regular and bold faces cover the same characters.
    TTF_Font* font = Font(40, false, false);
    // Without a font the base class decides.
    if (!font) return TextMeasurer::CanDraw(codePoint);
    return TTF_GlyphIsProvided32(font, Uint32(codePoint)) != 0;
}

float FontMeasurer::LineHeight(float size) {
    // Asked for every piece of every layout: kept per size, so that it never reopens a closed face.
    const int px = int(std::lround(size));
    // The line skip at the rounded size is stretched to the exact one, as in Width. A size without
    // a font is remembered as -1 and answered with 1.2 times the size, so 20 gives 24.
    auto it = lineSkips.find(px);
    if (it == lineSkips.end()) {
        TTF_Font* font = Font(px, false, false);
        it = lineSkips.emplace(px, font ? float(TTF_FontLineSkip(font)) : -1.0f).first;
    }
    return it->second >= 0 ? it->second * (size / float(std::max(1, px))) : size * 1.2f;
}

// Members are initialised in the order of their declaration, and prefetch is declared before
// listFirstFrame: the test therefore sees the pointer already moved in. Swapping the two
// declarations would make it read an uninitialised member.
Renderer::Renderer(SDL_Renderer* r, FontMeasurer& m, std::unique_ptr<RasterPrefetch> p)
    : renderer(r), measurer(m), prefetch(std::move(p)), listFirstFrame(prefetch != nullptr) {
    // This mode applies to the rectangles and triangles of FillRounded; textures carry a blend
    // mode of their own, set in Replay.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is not destroyed here and must still exist at this point, as the textures
// belong to it.
Renderer::~Renderer() {
    ListFirstFramePictures();
    // A run that ends within its first frames still leaves its pictures for the next start.
    while (!pendingRasters.empty())
        SavePendingRaster();
    for (auto& [key, t] : images)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Draw calls this every 30th frame, so a text goes 121 to 150 frames after its last use, unless
// the budget or a scene change takes it sooner. The list of the last played frame may still point
// to a freed texture, which does no harm: it is compared by serial and never played again.
void Renderer::Evict() {
    // Texts change all the time (the clock makes a new one every game second), so they go soon after they stop
    // being drawn; pictures stay longer, as panels come back.
    auto old = [&](auto& map, std::uint64_t frames, std::size_t* bytes) {
        for (auto it = map.begin(); it != map.end();) {
            if (frame - it->second.lastUsed > frames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                if (bytes) *bytes -= it->second.Bytes();
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    old(images, 600, &imageBytes);
    old(texts, 120, &textBytes);
}

// Frees the longest unused textures until the sum fits, but never one used in the current frame,
// so the sum may stay above the budget. Four pictures of 1920 x 1088 take 33,423,360 bytes and fit
// within the 33,554,432 of ImageBudget; a fifth pushes out the oldest one not on screen.
void Renderer::KeepInBudget() {
    auto trim = [&](auto& map, std::size_t& bytes, std::size_t budget) {
        while (bytes > budget) {
            auto oldest = map.end();
            for (auto it = map.begin(); it != map.end(); ++it)
                if (it->second.lastUsed < frame &&
                    (oldest == map.end() || it->second.lastUsed < oldest->second.lastUsed))
                    oldest = it;
            if (oldest == map.end()) return; // everything is on screen now
            if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
            bytes -= oldest->second.Bytes();
            map.erase(oldest);
        }
    };
    trim(images, imageBytes, ImageBudget);
    trim(texts, textBytes, TextBudget);
}

// Returns null if there is no texture. The failure is cached as well, so a broken file is not read
// and logged again each frame while it is being drawn. The pointer stays good while other entries
// are added, as a std::map does not move its elements, but not beyond the entry's removal.
Renderer::CachedTexture* Renderer::ImageTexture(const std::string& file, int width, int height) {
    // Vector images are rasterised per size bucket; bitmaps once.
    bool svg = IsSvg(file);
    if (svg) {
        // Sizes are rounded up to the next multiple of 64, so 1920 x 1080 becomes 1920 x 1088.
        // Small changes of the window or an animated scale then mostly reuse a texture, and below
        // the upper limit it is never smaller than what was asked for.
        width = std::clamp((width + 63) / 64 * 64, 64, 4096);
        height = std::clamp((height + 63) / 64 * 64, 64, 4096);
    } else {
        // One key for all sizes: a bitmap is loaded once, at its own size, and scaled when drawn.
        width = height = 0;
    }
    auto key = std::make_tuple(file, width, height);
    auto it = images.find(key);
    if (it == images.end()) {
        SDL_Surface* surface = nullptr;
        if (svg) {
            // A large vector picture takes a good part of a second to rasterise: the result is kept on disk.
            std::string cached = RasterCachePath(file, width, height);
            if (frame == 1 && listFirstFrame && !cached.empty()) firstFramePictures.push_back(cached);
            // Three sources are tried, cheapest first: the prefetched picture, the PNG in the
            // cache folder, and rasterising the vector file.
            if (prefetch && !cached.empty()) surface = prefetch->Take(cached);
            // A folder emptied since the start (a fresh data folder) gets the decoded picture back.
            if (surface && !FileSystem::IsRegularFile(cached)) {
                // The surface now has two users, this method and the queue. SDL_FreeSurface lowers
                // the count and frees at zero, so the call below leaves the pixels alive until
                // SavePendingRaster has written them and makes its own call.
                surface->refcount++;
                pendingRasters.push_back({surface, cached});
            }
            if (!cached.empty() && !surface) surface = IMG_Load(cached.c_str());
            if (surface) RasterCache::Touch(cached);
            if (!surface) {
                SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
                if (rw) {
                    surface = IMG_LoadSizedSVG_RW(rw, width, height);
                    SDL_RWclose(rw);
                }
                if (surface && !cached.empty()) {
                    surface->refcount++;
                    pendingRasters.push_back({surface, cached});
                }
            }
        } else {
            surface = IMG_Load(file.c_str());
        }
        CachedTexture cached;
        if (surface) {
            cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
            cached.serial = ++nextSerial;
            cached.width = surface->w;
            cached.height = surface->h;
            // The pixels have to be examined before the surface is freed, as they can't be read
            // back from the cached texture.
            cached.opaque = Opaque(surface);
            SDL_FreeSurface(surface);
        } else {
            Log::Error("Could not load image " + file + ": " + IMG_GetError());
        }
        // The sums use the same Bytes() when an entry is added and when it is removed, so width
        // and height must not change in between.
        imageBytes += cached.Bytes();
        it = images.emplace(key, cached).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

// Text is rendered in white and tinted when drawn, so one texture serves every colour and the key
// needs none. A text that could not be rendered is kept as an entry without a texture and gives
// null.
Renderer::CachedTexture* Renderer::TextTexture(const std::string& text, int pixelSize, bool bold, bool italic) {
    auto key = std::make_tuple(text, pixelSize, bold, italic);
    auto it = texts.find(key);
    if (it == texts.end()) {
        CachedTexture cached;
        if (TTF_Font* font = measurer.Font(pixelSize, bold, italic)) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
                cached.serial = ++nextSerial;
                cached.width = surface->w;
                cached.height = surface->h;
                SDL_FreeSurface(surface);
            }
        }
        textBytes += cached.Bytes();
        it = texts.emplace(key, cached).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

// Nothing is recorded for a rectangle that would not show. The radius is capped at half the
// shorter side, so the corner arcs can't overlap: a 100 x 20 bar asked for with 14 gets 10.
void Renderer::FillRect(const Rect& r, Color c, float radius) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
    Command command;
    command.kind = Command::Kind::Fill;
    command.rect = r;
    command.color = c;
    command.radius = std::min({radius, r.w / 2, r.h / 2});
    commands.push_back(command);
}

// The serial is stored beside the pointer because it is what the comparison of two frames relies
// on. A null src stands for the whole texture; otherwise it points to x, y, width and height in
// texture pixels.
void Renderer::Copy(const CachedTexture& tex, const Rect& dst, Color color, const int* src, float rotation,
                    bool blend) {
    Command command;
    command.kind = Command::Kind::Copy;
    command.texture = tex.texture;
    command.serial = tex.serial;
    command.rect = dst;
    command.color = color;
    command.rotation = rotation;
    command.blend = blend;
    // A rotated copy leaves corners of its box uncovered.
    command.opaque = blend && tex.opaque && color.a == 255 && rotation == 0;
    if (src) {
        command.wholeSource = false;
        command.x = src[0];
        command.y = src[1];
        command.w = src[2];
        command.h = src[3];
    }
    commands.push_back(command);
}

// A clip is a command in the list like any other, so it holds for what is recorded after it until
// the next one.
void Renderer::Clip(const SDL_Rect* rect) {
    Command command;
    command.kind = rect ? Command::Kind::Clip : Command::Kind::NoClip;
    if (rect) {
        command.x = rect->x;
        command.y = rect->y;
        command.w = rect->w;
        command.h = rect->h;
    }
    commands.push_back(command);
}

namespace {

void FillRounded(SDL_Renderer* renderer, const Rect& r, Color c, float radius) {
    if (radius < 0.5f) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_FRect fr{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(renderer, &fr);
        return;
    }
    // A fan around the centre through the four rounded corners.
    constexpr int Segments = 8;
    SDL_Color color{c.r, c.g, c.b, c.a};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.push_back({{r.x + r.w / 2, r.y + r.h / 2}, color, {0, 0}});
    // Corner centres in the order of growing angle: top right, top left, bottom left, bottom
    // right. The sine is subtracted because y grows downwards.
    const float cx[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
    const float cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= Segments; ++s) {
            float angle = float(M_PI / 2 * (corner + double(s) / Segments));
            vertices.push_back(
                {{cx[corner] + radius * std::cos(angle), cy[corner] - radius * std::sin(angle)}, color, {0, 0}});
        }
    }
    // Four corners of 9 points make a rim of 36 around vertex 0. The remainder closes the fan: the
    // last triangle, i = 35, joins points 36 and 1.
    int ring = int(vertices.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % ring);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

} // namespace

// Draws the recorded frame from scratch onto a cleared target, so the list must describe the whole
// picture and not just what changed. Presenting it is left to the caller.
void Renderer::Replay() {
    SDL_SetRenderDrawColor(renderer, 0x0B, 0x13, 0x26, 255);
    SDL_RenderClear(renderer);
    for (const Command& c : commands) {
        switch (c.kind) {
        case Command::Kind::Fill:
            FillRounded(renderer, c.rect, c.color, c.radius);
            break;
        case Command::Kind::Copy: {
            // Tint, alpha and blend mode stay with a texture after a copy, and one texture may be
            // used by several commands, so they are set anew for each.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            // A picture drawn opaque once may be fading the next time, so blending has to be
            // switched back on. Texts come with neither flag and keep the mode their texture was
            // created with.
            if (c.opaque)
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
            else if (c.blend)
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_Rect src{c.x, c.y, c.w, c.h};
            SDL_FRect dst{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            const SDL_Rect* source = c.wholeSource ? nullptr : &src;
            if (c.rotation != 0)
                SDL_RenderCopyExF(renderer, c.texture, source, &dst, c.rotation, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(renderer, c.texture, source, &dst);
            break;
        }
        case Command::Kind::Clip: {
            SDL_Rect clip{c.x, c.y, c.w, c.h};
            SDL_RenderSetClipRect(renderer, &clip);
            break;
        }
        case Command::Kind::NoClip:
            SDL_RenderSetClipRect(renderer, nullptr);
            break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// An empty result means that the picture is not cached on disk, either because there is no data
// folder or because the source can't be read. The size is part of the name, as each size bucket
// has its own file.
std::string Renderer::RasterCachePath(const std::string& file, int width, int height) {
    if (FileSystem::DataDir().empty()) return "";
    // The source's contents are part of the name, so an edited picture is rasterised afresh (its time would not
    // do: a browser's copy of the assets is new at every visit).
    auto source = FileSystem::ReadPath(file);
    if (!source) return "";
    std::size_t hash = std::hash<std::string>{}(file + "|" + *source);
    char name[96];
    std::snprintf(name, sizeof name, "%016zx-%dx%d.png", hash, width, height);
    return FileSystem::PathOf(std::string(RasterCache::Folder) + "/" + name);
}

void Renderer::SavePendingRaster() {
    if (pendingRasters.empty()) return;
    // The pair is copied out, so it outlives the removal from the queue. Being removed first, a
    // picture that fails to save is not tried again in this run.
    auto [surface, path] = pendingRasters.front();
    pendingRasters.erase(pendingRasters.begin());
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Written under another name in the same folder and then renamed, so a half-written PNG never
    // stands under the name that ImageTexture looks for.
    std::string temp = path + ".tmp";
    if (!ec && IMG_SavePNG(surface, temp.c_str()) == 0)
        std::filesystem::rename(temp, path, ec);
    else
        std::filesystem::remove(temp, ec);
    SDL_FreeSurface(surface);
}

// Runs once, from the fourth frame or, in a shorter run, from the destructor; the flag turns later
// calls into nothing.
void Renderer::ListFirstFramePictures() {
    if (!listFirstFrame) return;
    listFirstFrame = false;
    RasterCache::SetFirstFramePictures(firstFramePictures);
}

// The tree is walked on every call, even for an unchanged frame, since only the finished list can
// show whether anything differs. The walk also stamps the textures in use, which keeps them from
// being evicted while the picture stands still.
bool Renderer::Draw(Runtime& runtime, bool onlyIfChanged) {
    ++frame;
    // One cache file per frame, once the first frames are on screen, so the start stays quick.
    if (frame > 3) SavePendingRaster();
    // What the first frame did not take is given up here, and from now on ImageTexture goes
    // straight to the disk.
    if (frame == 2) prefetch.reset();
    if (frame == 4) ListFirstFramePictures();
    commands.clear();
    const Rect design = DesignFrame();
    if (Scene* scene = runtime.GetScene()) DrawNode(scene->Root(), design, {}, 1, nullptr);
    // Drawn after the scene, so it lies on top of it.
    DrawNode(runtime.PersistentRoot(), design, {}, 1, nullptr);
    const bool changed = !onlyIfChanged || commands != shown;
    if (changed) {
        Replay();
        // The swap keeps this frame for the next comparison and reuses the storage of the older
        // list.
        std::swap(shown, commands);
    }
    // A closed scene's pictures and texts go with it, once the next scene has drawn its first frame.
    if (runtime.SceneLoads() != sceneLoads) {
        sceneLoads = runtime.SceneLoads();
        ReleaseUnused();
    }
    if (frame % 30 == 0) Evict();
    KeepInBudget();
    return changed;
}

// Has to run after the tree has been walked: whatever lacks the current frame's stamp was not
// drawn and goes, whatever its age.
void Renderer::ReleaseUnused() {
    auto release = [&](auto& map, std::size_t& bytes) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.lastUsed != frame) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                bytes -= it->second.Bytes();
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    release(images, imageBytes);
    release(texts, textBytes);
#if defined(__GLIBC__)
    // The software driver keeps its copies of the textures on the heap: without this their pages stay with the
    // process after they are freed.
    malloc_trim(0);
#endif
}

// Layout stays in unscaled coordinates, and the transform carries them to the screen, so a scaled
// node does not lay out its children anew. Scale, offset and alpha are handed down; rotation is
// not, and turns only the node's own picture.
void Renderer::DrawNode(Node* node, const Rect& parentRect, Transform t, float alpha, const Rect* clip) {
    if (!node->IsActiveInHierarchy()) return;
    Rect local = node->RectInParent(parentRect);
    const Rect own = node->Reach(local);
    float a = alpha * node->opacity;
    // At this alpha even full white stays under one step of 255 (0.003 * 255 is about 0.77), so
    // the whole branch is skipped.
    if (a <= 0.003f) return;
    // Halves the alpha that the children inherit as well, so a disabled button's label fades with
    // it.
    if (Button* b = node->GetButton(); b && !b->interactable) a *= 0.5f;

    float rotation = node->rotation;
    float s = node->scale;
    Vec2 offset;
    if (Animator* animator = node->GetAnimator()) {
        Animator::Visual v = animator->Evaluate(Time::Now());
        a *= v.alpha;
        rotation += v.rotation;
        s *= v.scale;
        offset = v.offset;
    }
    if (s != 1 || offset.x != 0 || offset.y != 0) {
        Vec2 c = local.Center();
        // p' = s (p - c) + c + offset, composed after the parent's transform.
        Transform own{s, {c.x * (1 - s) + offset.x, c.y * (1 - s) + offset.y}};
        t = Transform{t.scale * own.scale, t.Apply(own.offset)};
    }
    Rect screen = t.Apply(own);

    if (node->GetImage()) DrawImage(node, screen, t.Apply(local), a, rotation);
    if (Slider* slider = node->GetSlider()) {
        float radius = screen.h / 2;
        FillRect(screen, slider->background.WithAlpha(a), radius);
        Rect fill = screen;
        fill.w = screen.w * std::clamp(slider->Normalized(), 0.0f, 1.0f);
        if (fill.w > 0.5f) FillRect(fill, slider->fill.WithAlpha(a), std::min(radius, fill.w / 2));
    }
    if (node->GetInputField()) DrawInput(node, screen, t.scale, a);
    // The text of an input field is drawn by DrawInput, so it is left out here to avoid drawing it
    // twice.
    if (node->GetText() && !node->GetInputField()) DrawText(node, screen, own, t.scale, a);

    Rect clipRect;
    const Rect* childClip = clip;
    if (node->clipChildren) {
        clipRect = screen;
        if (clip) {
            // The child clip is the overlap with the inherited one, so a nested node can't show
            // what an outer one hides. Without overlap the size becomes 0: with one ending at x =
            // 100 and the other starting at 150, x1 - x0 is -50.
            float x0 = std::max(clip->x, screen.x), y0 = std::max(clip->y, screen.y);
            float x1 = std::min(clip->x + clip->w, screen.x + screen.w);
            float y1 = std::min(clip->y + clip->h, screen.y + screen.h);
            clipRect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        childClip = &clipRect;
        SDL_Rect sr{int(clipRect.x), int(clipRect.y), int(std::ceil(clipRect.w)), int(std::ceil(clipRect.h))};
        Clip(&sr);
    }
    // Children are placed in the node's own rectangle, not in the extended one that is drawn and
    // clipped to.
    for (const auto& child : node->GetChildren())
        DrawNode(child.get(), local, t, a, childClip);
    if (node->clipChildren) {
        // Puts back the clip that held before this node; otherwise its later siblings would be cut
        // to its rectangle.
        if (clip) {
            SDL_Rect sr{int(clip->x), int(clip->y), int(std::ceil(clip->w)), int(std::ceil(clip->h))};
            Clip(&sr);
        } else {
            Clip(nullptr);
        }
    }
}

void Renderer::DrawImage(Node* node, const Rect& rect, const Rect& shape, float alpha, float rotation) {
    const Image& image = *node->GetImage();
    Color color = image.color.WithAlpha(alpha);
    if (!image.sprite) {
        // The outline is a filled shape with a smaller one laid over it. A 100 x 40 box with a
        // width of 2 and a radius of 10 gets an inner 96 x 36 with a radius of 8, which keeps the
        // border even around the corners. fillAmount plays no part in this case.
        if (image.outlineWidth > 0 && image.outline.a > 0) {
            FillRect(rect, image.outline.WithAlpha(alpha), image.cornerRadius);
            float w = image.outlineWidth;
            Rect inner{rect.x + w, rect.y + w, rect.w - 2 * w, rect.h - 2 * w};
            FillRect(inner, color, std::max(0.0f, image.cornerRadius - w));
        } else {
            Rect filled = rect;
            filled.w *= std::clamp(image.fillAmount, 0.0f, 1.0f);
            FillRect(filled, color, image.cornerRadius);
        }
        return;
    }
    if (image.cover && shape != rect && shape.w > 0 && shape.h > 0) {
        CachedTexture* tex = ImageTexture(image.sprite->file, int(shape.w * pixelScale), int(shape.h * pixelScale));
        if (!tex) return;
        // Enlarges the picture evenly until it covers rect, and cuts the excess from the middle.
        // For a shape of 200 x 100, a rect of 200 x 150 and a 256 x 128 texture, k is 1.5 and the
        // source is 170 x 128, starting at x = 43. fillAmount and preserveAspect are not used
        // here.
        const float k = std::max(rect.w / shape.w, rect.h / shape.h);
        const int w = int(float(tex->width) * rect.w / (shape.w * k));
        const int h = int(float(tex->height) * rect.h / (shape.h * k));
        int src[4] = {(tex->width - w) / 2, (tex->height - h) / 2, w, h};
        Copy(*tex, rect, color, src, rotation, true);
        return;
    }
    CachedTexture* tex = ImageTexture(image.sprite->file, int(rect.w * pixelScale), int(rect.h * pixelScale));
    if (!tex) return;
    Rect dst{rect.x, rect.y, rect.w, rect.h};
    if (image.preserveAspect && tex->width > 0 && tex->height > 0) {
        // The smaller ratio makes the picture fit whole, centred in the space left: 400 x 200 in a
        // 100 x 100 box gives k = 0.25, so 100 x 50, moved down by 25.
        float k = std::min(rect.w / float(tex->width), rect.h / float(tex->height));
        dst.w = tex->width * k;
        dst.h = tex->height * k;
        dst.x = rect.x + (rect.w - dst.w) / 2;
        dst.y = rect.y + (rect.h - dst.h) / 2;
    }
    int src[4] = {0, 0, tex->width, tex->height};
    // Source and target are shortened by the same share, so a partly filled picture is cut off at
    // the right and not squeezed.
    if (image.fillAmount < 1) {
        float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        src[2] = int(tex->width * f);
        dst.w *= f;
    }
    Copy(*tex, dst, color, src, rotation, true);
}

// Lines are broken in the unscaled layoutRect and only the finished positions are scaled, so an
// animated scale never wraps the text differently.
void Renderer::DrawText(Node* node, const Rect& screen, const Rect& layoutRect, float scale, float alpha) {
    const Text& text = *node->GetText();
    if (text.GetText().empty()) return;
    const TextLayout& layout = text.Layout(layoutRect, measurer);
    for (const auto& run : layout.runs) {
        if (run.text.empty() || run.text.find_first_not_of(" \t") == std::string::npos) continue;
        // The texture is made in output pixels and its size divided by pixelScale again for
        // drawing: a size of 24 at a pixel scale of 1.5 is rendered at 36 and shown at 24, one
        // texture pixel for each output pixel.
        int px = std::max(4, int(std::lround(run.style.size * scale * pixelScale)));
        CachedTexture* tex = TextTexture(run.text, px, run.style.bold, run.style.italic);
        if (!tex) continue;
        float w = tex->width / pixelScale;
        float h = tex->height / pixelScale;
        float x = screen.x + (run.box.x - layoutRect.x) * scale;
        float y = screen.y + (run.box.y - layoutRect.y) * scale + (run.box.h * scale - h) / 2;
        Color c = run.style.color.WithAlpha(alpha);
        Copy(*tex, {x, y, w, h}, c, nullptr, 0, false);
        if (!run.style.link.empty()) {
            Rect underline{x, y + h - 3 * scale, w, std::max(1.0f, 2 * scale)};
            FillRect(underline, c, 0);
        }
    }
}

// An empty field shows its placeholder, in italics and in a colour of its own. The placeholder
// neither scrolls nor moves the caret, which then stays at the left edge of the view.
void Renderer::DrawInput(Node* node, const Rect& rect, float scale, float alpha) {
    const InputField& field = *node->GetInputField();
    FillRect(rect, field.background.WithAlpha(alpha), 14 * scale);
    if (field.focused) {
        Rect border{rect.x, rect.y + rect.h - 4 * scale, rect.w, 4 * scale};
        FillRect(border, Color::Rgb(0xFCA311).WithAlpha(alpha), 2 * scale);
    }
    bool empty = field.GetText().empty();
    const std::string& shown = empty ? field.placeholder : field.GetText();
    int px = std::max(4, int(std::lround(field.fontSize * scale * pixelScale)));
    // The text lies inside the padding; a name longer than the field slides left so the caret stays in view.
    const float padding = 24 * scale, caretRoom = 8 * scale;
    const Rect view{rect.x + padding, rect.y, std::max(0.0f, rect.w - 2 * padding), rect.h};
    float textX = view.x;
    float caretX = textX;
    if (!shown.empty()) {
        if (CachedTexture* tex = TextTexture(shown, px, false, empty)) {
            float w = tex->width / pixelScale, h = tex->height / pixelScale;
            if (!empty) textX -= InputField::ScrollOffset(w, view.w, caretRoom);
            SDL_Rect clip{int(view.x), int(view.y), int(view.w), int(view.h)};
            Clip(&clip);
            Color c = (empty ? field.placeholderColor : field.textColor).WithAlpha(alpha);
            Copy(*tex, {textX, rect.y + (rect.h - h) / 2, w, h}, c, nullptr, 0, false);
            Clip(nullptr);
            if (!empty) caretX = textX + w;
        }
    }
    // Shown for the first 0.55 of each second. Both the appearing and the vanishing change the
    // command list, so a focused field gets redrawn even when only changed frames are drawn.
    if (field.focused && std::fmod(Time::Now(), 1.0) < 0.55) {
        Rect caret{caretX + 2 * scale, rect.y + rect.h * 0.2f, 3 * scale, rect.h * 0.6f};
        FillRect(caret, field.textColor.WithAlpha(alpha), 0);
    }
}

} // namespace Engine
