#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;

struct InputEvent {
    // Suspend: the system is about to send the game to the background or end it; what is unsaved must be kept now.
    enum class Kind { Tap, Scroll, Text, Backspace, Enter, Back, Quit, Suspend };
    Kind kind = Kind::Tap;
    Vec2 position;    // logical coordinates of the canvas (engine/Canvas.h)
    float scroll = 0; // logical pixels, positive moves content up
    std::string text; // UTF-8, for Text
};

// Text metrics used by layout, hit boxes of links and drawing alike.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view utf8, float size, bool bold, bool italic) = 0;
    virtual float LineHeight(float size) { return size * 1.2f; }
    // Whether the fonts hold a glyph for the character (a missing one would draw as an empty box).
    virtual bool CanDraw(char32_t codePoint);
};

// A rough measurer (average glyph width), used when no font is available.
class ApproxMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, float size, bool bold, bool italic) override;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip from its beginning; returns a voice id (0 when it could not play).
    virtual int Play(const std::string& file, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

// What a backend provides. Game code never sees this; it uses Device, Audio and the UI tree.
class Platform {
public:
    virtual ~Platform() = default;
    virtual bool IsHeadless() const = 0;
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Waits for the next frame (vsync or a 60 Hz cap in a window) and returns the raw frame duration.
    virtual double NextFrame() = 0;
    virtual void Draw(Runtime& runtime) = 0;
    virtual bool Screenshot(Runtime& runtime, const std::string& path) = 0;
    // Whether any frame may be seen, in a window or a screenshot: what only arranges the picture can skip otherwise.
    virtual bool MayShowFrames() const { return !IsHeadless(); }
    // The window (or the headless screen) takes that size in pixels; the canvas follows its shape.
    virtual void Resize(int width, int height) = 0;
    virtual TextMeasurer& Measurer() = 0;
    virtual AudioBackend& Audio() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void SetKeepAwake(bool awake) = 0;
    virtual bool OpenAddress(const std::string& address) = 0;
    virtual std::string DefaultDataDir() = 0;
};

} // namespace Engine
