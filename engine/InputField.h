#pragma once

#include "engine/Math.h"

#include <functional>
#include <string>

namespace Engine {

class TextMeasurer;

// A one-line text input. Typed text arrives only while the field has the focus.
class InputField {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value); // applies the character limit, fires onValueChanged
    // Appends typed text (control characters are dropped, the limit counts code points).
    void Type(std::string_view typed);
    // Typing as the player does: characters the fonts cannot draw are refused too, and onRefused says so.
    void Type(std::string_view typed, TextMeasurer& glyphs);
    // How far the text is drawn to the left of its start, so that its end, where the caret is, stays in view.
    static float ScrollOffset(float textWidth, float viewWidth, float caretRoom);
    void Backspace();
    void Submit();

    std::string placeholder;
    int characterLimit = 0; // 0: none
    bool focused = false;
    float fontSize = 40;
    Color textColor = Color::Rgb(0xE5E5E5);
    Color placeholderColor = Color::Rgb(0x8A94A6);
    Color background = Color::Rgb(0x0F1A30);

    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    std::function<void()> onRefused;

private:
    std::string text;
};

} // namespace Engine
