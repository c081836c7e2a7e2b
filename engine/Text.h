#pragma once

#include "engine/RichText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A text label. Rich labels read markup; plain ones show their text as it stands.
class Text {
public:
    void SetText(std::string_view value) {
        if (value != text) text.assign(value);
    }
    const std::string& GetText() const { return text; }
    // The text without markup, as a reader sees it.
    std::string GetPlainText() const { return rich ? StripMarkup(text) : text; }

    float fontSize = 36;
    float minFontScale = 1; // below 1: the text shrinks to fit its rectangle, down to this factor
    Color color = Color::Rgb(0xE5E5E5);
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = true;
    bool rich = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;

    // Tapped link ids go here; without a listener links are drawn but inert.
    std::function<void(const std::string& linkId)> onLink;

    const TextLayout& Layout(Rect area, TextMeasurer& measurer) const;
    // The link under a point of the last layout, if any.
    std::optional<std::string> LinkAt(Vec2 point) const;

private:
    std::string text;
    mutable TextLayout cached;
    mutable std::string cachedText;
    mutable Rect cachedArea{-1, -1, -1, -1};
    mutable float cachedSize = -1;
    mutable std::uint32_t cachedFlags = ~0u;
    mutable Color cachedColor;
    mutable float cachedScale = -1;
    mutable TextMeasurer* cachedMeasurer = nullptr;
};

} // namespace Engine
