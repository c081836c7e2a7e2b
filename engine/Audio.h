#pragma once

#include <string>

namespace Engine {

// A sound source: plays one clip from its start, stops, and says whether it is playing.
class AudioSource {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip) : clip(std::move(clip)) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;

    // Clip by resource path ("Sounds/Whistle").
    void SetClip(std::string path) { clip = std::move(path); }
    const std::string& GetClip() const { return clip; }
    void SetLoop(bool value) { loop = value; }
    bool IsLoop() const { return loop; }
    void SetVolume(float value);
    float GetVolume() const { return volume; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    std::string clip;
    bool loop = false;
    float volume = 1;
    int voice = 0;
};

} // namespace Engine
