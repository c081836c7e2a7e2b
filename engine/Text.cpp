/*
 * Lays out a label's text and keeps the result, so repeated calls with matching inputs return the
 * stored layout. LinkAt searches that stored layout, so Layout has to run first for the area being
 * drawn.
 */
#include "engine/Text.h"

namespace Engine {

const TextLayout& Text::Layout(Rect area, TextMeasurer& measurer) const {
    // Two bits each for align and valign, then one per switch: wrap and rich alone give 16 + 32 =
    // 48.
    std::uint32_t flags = std::uint32_t(align) | std::uint32_t(valign) << 2 | std::uint32_t(wrap) << 4 |
                          std::uint32_t(rich) << 5 | std::uint32_t(bold) << 6 | std::uint32_t(italic) << 7;
    // The first call misses, since cachedMeasurer starts null and cannot equal the address of a
    // measurer.
    if (cachedText == text && cachedArea == area && cachedSize == fontSize && cachedFlags == flags &&
        cachedColor == color && cachedScale == minFontScale * lineSpacing && cachedMeasurer == &measurer)
        return cached;
    TextStyle base;
    base.color = color;
    base.size = fontSize;
    base.bold = bold;
    base.italic = italic;
    std::vector<TextRun> runs = rich ? ParseRichText(text, base) : std::vector<TextRun>{{text, base}};
    TextLayoutOptions options;
    options.align = align;
    options.valign = valign;
    options.wrap = wrap;
    options.lineSpacing = lineSpacing;
    options.minScale = minFontScale;
    options.baseSize = fontSize;
    cached = LayoutText(runs, area, options, measurer);
    cachedText = text;
    cachedArea = area;
    cachedSize = fontSize;
    cachedFlags = flags;
    cachedColor = color;
    cachedScale = minFontScale * lineSpacing;
    cachedMeasurer = &measurer;
    return cached;
}

// Where link boxes overlap, the first one in the list wins.
std::optional<std::string> Text::LinkAt(Vec2 point) const {
    for (const auto& link : cached.links)
        if (link.box.Contains(point)) return link.id;
    return std::nullopt;
}

} // namespace Engine
