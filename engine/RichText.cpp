/*
 * Turns marked-up text into styled runs, then places those runs as boxes inside an area.
 * ParseRichText scans the markup from left to right with a stack of open tags and joins
 * neighbouring text of equal style. LayoutText cuts the runs into words, spaces and line breaks,
 * has BreakLines measure and wrap them, and repeats this at smaller scales while the result does
 * not fit. Only then are lines aligned and link areas collected. Text sizes come from the
 * TextMeasurer passed in.
 */
#include "engine/RichText.h"

#include "engine/Platform.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size, Link };

// Keeps the whole style from before the tag, though closing it takes back only the attribute of
// its kind.
struct OpenTag {
    TagKind kind;
    TextStyle previous;
};

// The length of the decimal number at the start of text ("12", "-1.5", "2e1"); 0 when there is none.
std::size_t DecimalLength(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    bool whole = digits();
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // Digits on one side of the point are enough: "5." and ".5" are numbers, "." alone is not.
        fraction = digits();
    }
    if (!whole && !fraction) return 0;
    std::size_t mantissa = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent without digits is given back: "2em" has length 1, leaving "em" for the
        // caller to judge.
        if (!digits()) i = mantissa;
    }
    return i;
}

// Applies one tag, given without its angle brackets. On false neither style nor open has changed,
// so the caller can show the text as written.
bool ParseTag(std::string_view body, TextStyle& style, std::vector<OpenTag>& open) {
    auto closeKind = [&](TagKind kind) {
        // Searches from the innermost tag outwards, so tags may close out of order: in
        // "<b><i>x</b>y</i>" the y is no longer bold but still italic.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->kind != kind) continue;
            // Closing a tag restores that one attribute as it was when the tag opened.
            const TextStyle& before = it->previous;
            switch (kind) {
            case TagKind::Color:
                style.color = before.color;
                break;
            case TagKind::Bold:
                style.bold = before.bold;
                break;
            case TagKind::Italic:
                style.italic = before.italic;
                break;
            case TagKind::Size:
                style.size = before.size;
                break;
            case TagKind::Link:
                style.link = before.link;
                break;
            }
            // The base of a reverse iterator lies one element further on, so next(it).base() is
            // the element that it refers to.
            open.erase(std::next(it).base());
            return true;
        }
        return false;
    };
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
        // At least one character must follow the equals sign; "color=" is no value.
        if (body.size() <= name.size() + 1 || body.substr(0, name.size()) != name || body[name.size()] != '=')
            return std::nullopt;
        std::string_view v = body.substr(name.size() + 1);
        // Quotes come off only as a matching pair. The result can be empty, as in link="", which
        // the link branch refuses.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    };

    if (body == "/color") return closeKind(TagKind::Color);
    if (body == "/b") return closeKind(TagKind::Bold);
    if (body == "/i") return closeKind(TagKind::Italic);
    if (body == "/size") return closeKind(TagKind::Size);
    if (body == "/link") return closeKind(TagKind::Link);
    if (body == "b" || body == "i") {
        // The style is saved before it changes; the other way round, closing the tag would restore
        // the new value.
        open.push_back({body == "b" ? TagKind::Bold : TagKind::Italic, style});
        (body == "b" ? style.bold : style.italic) = true;
        return true;
    }
    if (auto v = value("color")) {
        auto color = ParseColor(*v);
        if (!color) return false;
        open.push_back({TagKind::Color, style});
        style.color = *color;
        return true;
    }
    if (auto v = value("size")) {
        // Measuring the number first keeps out forms that strtof would take, such as "inf" or
        // hexadecimal: "0x10" has length 1, and the rest, "x10", is not "px".
        std::size_t length = DecimalLength(*v);
        if (length == 0) return false;
        float size = std::strtof(std::string(v->substr(0, length)).c_str(), nullptr);
        // Sizes run from just above 0 up to and including 400.
        if (size <= 0 || size > 400) return false;
        if (length != v->size() && v->substr(length) != "px") return false;
        open.push_back({TagKind::Size, style});
        style.size = size;
        return true;
    }
    if (auto v = value("link")) {
        if (v->empty()) return false;
        open.push_back({TagKind::Link, style});
        style.link = std::string(*v);
        return true;
    }
    return false;
}

// Extends the last run when all style attributes match, so text cut up by entities or stray
// brackets stays whole: "a&lt;b" gives the single run "a<b".
void Append(std::vector<TextRun>& runs, const TextStyle& style, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty()) {
        const TextStyle& last = runs.back().style;
        if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
            last.italic == style.italic && last.link == style.link) {
            runs.back().text += text;
            return;
        }
    }
    runs.push_back({std::string(text), style});
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    TextStyle style = base;
    std::size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c == '<') {
            std::size_t close = markup.find('>', i + 1);
            std::size_t nextOpen = markup.find('<', i + 1);
            // A tag must close before the next '<' and within 255 characters. In "1 < 2 <b>" the
            // first bracket meets another '<' before any '>', so it is shown as plain text.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
                close - i < 256 && ParseTag(markup.substr(i + 1, close - i - 1), style, open)) {
                i = close + 1;
                continue;
            }
            Append(runs, style, "<");
            ++i;
            continue;
        }
        if (c == '&') {
            static constexpr std::pair<std::string_view, std::string_view> Entities[] = {
                {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
            bool matched = false;
            for (const auto& [entity, plain] : Entities) {
                if (markup.substr(i, entity.size()) == entity) {
                    Append(runs, style, plain);
                    // Scanning resumes after the entity, so its result is not decoded again:
                    // "&amp;lt;" comes out as "&lt;".
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        // The search starts one character on, so an '&' that begins no entity is taken as text and
        // the loop still advances.
        std::size_t end = markup.find_first_of("<&", i + 1);
        if (end == std::string_view::npos) end = markup.size();
        Append(runs, style, markup.substr(i, end - i));
        i = end;
    }
    return runs;
}

std::string StripMarkup(std::string_view markup) {
    std::string out;
    // Using the real parser means that whatever is not accepted as a tag stays in the text, just
    // as it would be displayed.
    for (const auto& run : ParseRichText(markup, TextStyle{}))
        out += run.text;
    return out;
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each input character is replaced once, so the '&' of an entity just written is not escaped
    // again. ParseRichText turns the result back into the original text.
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

namespace {

// A piece is a word, a stretch of spaces or a line break, in one style.
struct Piece {
    std::string text;
    // Points into the TextRun the piece was cut from, so the runs must stay in place and unchanged
    // while pieces are in use.
    const TextStyle* style;
    float width = 0;
    bool space = false;
    bool newline = false;
};

std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const auto& run : runs) {
        std::string_view t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                // Has no text but keeps its run's style, from which BreakLines takes the height of
                // an empty line.
                pieces.push_back({"", &run.style, 0, false, true});
                ++i;
                continue;
            }
            bool space = t[i] == ' ' || t[i] == '\t';
            std::size_t j = i;
            // Gathers characters of one sort, so "a  b" becomes "a", two spaces and "b". A word
            // that changes style midway becomes two pieces, and a line may break between them.
            while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space))
                ++j;
            pieces.push_back({std::string(t.substr(i, j - i)), &run.style, 0, space, false});
            i = j;
        }
    }
    return pieces;
}

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Takes the pieces by value because it fills in widths and moves the texts out, while LayoutText
// needs its own set again for the next scale. Without wrap, lines end only at newlines.
std::vector<Line> BreakLines(std::vector<Piece> pieces, float maxWidth, bool wrap, float scale, float spacing,
                             float baseSize, TextMeasurer& measurer, bool& brokeWord) {
    brokeWord = false;
    // There is at least one line, even for empty text, so lines.back() is valid throughout.
    std::vector<Line> lines(1);
    auto lineHeightOf = [&](const TextStyle& style) { return measurer.LineHeight(style.size * scale) * spacing; };
    auto push = [&](Piece piece) {
        Line& line = lines.back();
        line.height = std::max(line.height, lineHeightOf(*piece.style));
        line.width += piece.width;
        line.pieces.push_back(std::move(piece));
    };
    for (auto& piece : pieces) {
        const TextStyle& style = *piece.style;
        if (piece.newline) {
            if (lines.back().height == 0) lines.back().height = lineHeightOf(style);
            lines.emplace_back();
            continue;
        }
        piece.width = measurer.Width(piece.text, style.size * scale, style.bold, style.italic);
        // Half a unit of slack keeps rounding in the measured widths from wrapping text that just
        // fits.
        if (!wrap || lines.back().width + piece.width <= maxWidth + 0.5f) {
            push(std::move(piece));
            continue;
        }
        if (piece.space) {
            // A wrap point: the spaces themselves vanish at the end of the line.
            lines.emplace_back();
            continue;
        }
        // A word that meets an empty line stays on it, so an overlong word leaves no blank line
        // above itself.
        if (!lines.back().pieces.empty()) {
            // Spaces left at the end would count in the width and shift centred or right-aligned
            // lines. It is a loop because spaces from two runs are separate pieces.
            while (!lines.back().pieces.empty() && lines.back().pieces.back().space) {
                lines.back().width -= lines.back().pieces.back().width;
                lines.back().pieces.pop_back();
            }
            lines.emplace_back();
        }
        if (piece.width <= maxWidth + 0.5f) {
            push(std::move(piece));
            continue;
        }
        // A word wider than the line is broken between code points.
        brokeWord = true;
        std::string_view rest = piece.text;
        while (!rest.empty()) {
            std::size_t take = 0;
            float width = 0;
            while (take < rest.size()) {
                std::size_t next = take + Utf8::SequenceLength(rest, take);
                // The whole prefix is measured each time, since the widths of single characters
                // need not add up to that of the text. At 5.5 a character and a width of 12,
                // "abcde" breaks into "ab", "cd" and "e".
                float w = measurer.Width(rest.substr(0, next), style.size * scale, style.bold, style.italic);
                // The first code point is taken even if it is too wide; otherwise take would stay
                // 0 and the outer loop would never end.
                if (w > maxWidth && take > 0) break;
                take = next;
                width = w;
            }
            push({std::string(rest.substr(0, take)), piece.style, width, false, false});
            rest = rest.substr(take);
            // No line is opened after the last part, so the text that follows continues beside it.
            if (!rest.empty()) lines.emplace_back();
        }
    }
    for (auto& line : lines)
        if (line.height == 0) line.height = measurer.LineHeight(baseSize * scale) * spacing;
    return lines;
}

} // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, Rect area, const TextLayoutOptions& options,
                      TextMeasurer& measurer) {
    std::vector<Piece> pieces = SplitPieces(runs);
    float scale = 1;
    std::vector<Line> lines;
    // Breaks the lines afresh at each scale, as smaller text wraps elsewhere. With a minScale of
    // 0.88 it tries 1, 0.95, 0.9 and 0.88.
    for (;;) {
        bool brokeWord = false;
        lines =
            BreakLines(pieces, area.w, options.wrap, scale, options.lineSpacing, options.baseSize, measurer, brokeWord);
        float height = 0, width = 0;
        for (const auto& line : lines) {
            height += line.height;
            width = std::max(width, line.width);
        }
        // A label that may shrink does so before it splits a word (a long figure stays whole).
        bool fits = height <= area.h + 0.5f && width <= area.w + 0.5f && !brokeWord;
        // At the smallest scale the result is taken even if it does not fit, so text can still
        // reach beyond the area.
        if (fits || scale <= options.minScale) break;
        scale = std::max(options.minScale, scale - 0.05f);
    }

    TextLayout layout;
    layout.scale = scale;
    for (const auto& line : lines) {
        layout.height += line.height;
        layout.width = std::max(layout.width, line.width);
    }
    float y = area.y;
    // Text 40 high in an area of 100 starts 30 down when centred. Text taller than the area gets a
    // negative offset and sticks out equally above and below.
    if (options.valign == TextVAlign::Middle)
        y += (area.h - layout.height) / 2;
    else if (options.valign == TextVAlign::Bottom)
        y += area.h - layout.height;

    for (const auto& line : lines) {
        float x = area.x;
        if (options.align == TextAlign::Center)
            x += (area.w - line.width) / 2;
        else if (options.align == TextAlign::Right)
            x += area.w - line.width;
        for (const auto& piece : line.pieces) {
            const TextStyle& style = *piece.style;
            // Leaves out the line spacing that line.height includes, so the extra space is shared
            // above and below the box. A run 20 high in a line of 30 starts 5 down.
            float h = measurer.LineHeight(style.size * scale);
            // Runs of one line share its middle, whatever their sizes.
            Rect box{x, y + (line.height - h) / 2, piece.width, h};
            if (!layout.runs.empty()) {
                PlacedRun& last = layout.runs.back();
                // The placed size is already scaled, so the piece's size must be scaled before the
                // two are compared.
                bool sameStyle = last.style.color == style.color && last.style.size == style.size * scale &&
                                 last.style.bold == style.bold && last.style.italic == style.italic &&
                                 last.style.link == style.link;
                // Pieces that touch at the same height become one run, so words and the spaces
                // between them are placed as a single text.
                if (sameStyle && std::abs(last.box.y - box.y) < 0.01f &&
                    std::abs(last.box.x + last.box.w - x) < 0.01f) {
                    last.text += piece.text;
                    last.box.w += piece.width;
                    x += piece.width;
                    continue;
                }
            }
            PlacedRun placed{piece.text, style, box};
            // Placed sizes include the scale; layout.scale must not be applied to them again.
            placed.style.size = style.size * scale;
            layout.runs.push_back(std::move(placed));
            x += piece.width;
        }
        y += line.height;
    }
    // Collected after joining, so a link in one style on one line gives one box. A link that wraps
    // or changes style gives several boxes with the same target.
    for (const auto& run : layout.runs)
        if (!run.style.link.empty()) layout.links.push_back({run.style.link, run.box});
    return layout;
}

bool TextMeasurer::CanDraw(char32_t codePoint) {
    // Without the fonts at hand: not the pictographs and emoji, which the game's fonts mostly lack.
    return !(codePoint >= 0x1F000 && codePoint <= 0x1FAFF) && codePoint < 0xE0000;
}

float ApproxMeasurer::Width(std::string_view utf8, float size, bool bold, bool) {
    // Counts code points, not bytes, and ignores italics. Four characters at size 20 are 44 wide,
    // or 48 in bold.
    return float(Utf8::CodePointCount(utf8)) * size * (bold ? 0.6f : 0.55f);
}

} // namespace Engine
