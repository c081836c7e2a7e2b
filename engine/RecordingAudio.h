#pragma once

#include "engine/Platform.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    std::vector<struct Play> Plays() const;
    // How many times a clip whose file name contains `part` was started (since the last Clear).
    int CountPlays(const std::string& part) const;
    void Clear() {
        plays.clear();
        nextPlay = 0;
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
    // A ring whose entries are written over in place, so that a running match stops allocating for them.
    std::vector<struct Play> plays;
    std::size_t nextPlay = 0;
    std::map<std::string, int> counts;
    // By voice, which only grows: found by halving.
    std::vector<std::pair<int, Voice>> voices;
    std::vector<std::pair<int, Voice>>::iterator FindVoice(int voice);
    std::size_t voicesToPrune = 64;
    std::map<std::string, double> lengths;
    int nextVoice = 0;
};

} // namespace Engine
