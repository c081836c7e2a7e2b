#pragma once

#include "engine/Platform.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

namespace Engine {

// Records what the game asked of the audio device, so tests can check it. A clip counts as playing for its
// length (read from the WAV header) in virtual time, or for ever when it loops. What it keeps is bounded, so a
// headless batch of thousands of matches stays flat: a count per clip, the most recent plays, and the voices
// that may still sound.
class RecordingAudio : public AudioBackend {
public:
    struct Play {
        std::string file;
        bool loop = false;
        float volume = 1;
    };
    int Play(const std::string& file, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;

    static constexpr std::size_t RecentPlays = 64;
    // The last RecentPlays starts, oldest first.
    const std::deque<struct Play>& Plays() const { return plays; }
    // How many times a clip whose file name contains `part` was started (since the last Clear).
    int CountPlays(const std::string& part) const;
    void Clear() {
        plays.clear();
        counts.clear();
    }

private:
    struct Voice {
        double start = 0;
        double length = 0;
        bool loop = false;
    };
    double LengthOf(const std::string& file);
    void ForgetSilentVoices();
    std::deque<struct Play> plays;
    std::map<std::string, int> counts;
    std::unordered_map<int, Voice> voices;
    std::size_t voicesToPrune = 64;
    std::map<std::string, double> lengths;
    int nextVoice = 0;
};

} // namespace Engine
