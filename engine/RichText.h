#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextMeasurer;

struct TextStyle {
    Color color;
    float size = 36;
    bool bold = false;
    bool italic = false;
    std::string link;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

// Rich markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <i>, <size=N>, <link=ID> and their
// closing tags; &lt; &gt; &amp; stand for < > &. A tag that is unknown, malformed, cut off or closes nothing
// is shown as text; a tag left open styles the rest of the text.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base);
std::string StripMarkup(std::string_view markup);
// Makes user-typed text safe to put inside rich markup: it shows as typed and can never open a tag.
std::string EscapeMarkup(std::string_view text);

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct PlacedRun {
    std::string text;
    TextStyle style;
    Rect box;
};

struct LinkBox {
    std::string id;
    Rect box;
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    std::vector<LinkBox> links;
    float width = 0;
    float height = 0;
    float scale = 1; // below 1 when the text was shrunk to fit
};

struct TextLayoutOptions {
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    float minScale = 1;  // shrink down to this factor of the font size to fit the area
    float baseSize = 36; // height of empty lines
};

TextLayout LayoutText(const std::vector<TextRun>& runs, Rect area, const TextLayoutOptions& options,
                      TextMeasurer& measurer);

} // namespace Engine
