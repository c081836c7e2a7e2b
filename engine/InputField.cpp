/*
 * Edits the text of a one-line field and reports changes through callbacks. Both forms of Type end
 * in SetText, which filters and shortens the whole value; Backspace edits the text directly, as
 * removing a character cannot break the limit.
 */
#include "engine/InputField.h"

#include "engine/Platform.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace Engine {

namespace {
std::string WithoutControls(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t length = Utf8::SequenceLength(typed, i);
        char32_t cp = Utf8::Decode(typed, i);
        // Drops line breaks, tabs and the Unicode line and paragraph separators too, which keeps
        // the text on one line.
        if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && cp != 0x2028 && cp != 0x2029)
            out.append(typed.substr(i, length));
        i += length;
    }
    return out;
}
} // namespace

void InputField::SetText(std::string value) {
    std::string clean = WithoutControls(value);
    if (characterLimit > 0) clean = Utf8::Prefix(clean, std::size_t(characterLimit));
    // Compared after cleaning: at limit 5, typing "f" after "abcde" fires nothing.
    if (clean == text) return;
    text = std::move(clean);
    if (onValueChanged) onValueChanged(text);
}

void InputField::Type(std::string_view typed) {
    SetText(text + std::string(typed));
}

void InputField::Type(std::string_view typed, TextMeasurer& glyphs) {
    std::string drawable;
    bool refused = false;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t length = Utf8::SequenceLength(typed, i);
        if (glyphs.CanDraw(Utf8::Decode(typed, i)))
            drawable.append(typed.substr(i, length));
        else
            refused = true;
        i += length;
    }
    Type(drawable);
    // Fires once per call, after the drawable characters went in.
    if (refused && onRefused) onRefused();
}

float InputField::ScrollOffset(float textWidth, float viewWidth, float caretRoom) {
    // Text 500 wide with caret room 10 in a view of 400 gives 110; text 300 wide gives 0.
    return std::max(0.0f, textWidth + caretRoom - viewWidth);
}

void InputField::Backspace() {
    if (!Utf8::PopBack(text)) return;
    if (onValueChanged) onValueChanged(text);
}

void InputField::Submit() {
    focused = false;
    if (onEndEdit) onEndEdit(text);
}

} // namespace Engine
