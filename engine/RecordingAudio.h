#pragma once

#include "engine/Platform.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// Records what the game asked of the audio device, so tests can check it. A clip counts as playing for its
// length (read from the WAV header) in virtual time, or for ever when it loops.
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

    const std::vector<struct Play>& Plays() const { return plays; }
    // How many times a clip whose file name contains `part` was started.
    int CountPlays(const std::string& part) const;
    void Clear() { plays.clear(); }

private:
    struct Voice {
        double start = 0;
        double length = 0;
        bool loop = false;
    };
    double LengthOf(const std::string& file);
    std::vector<struct Play> plays;
    std::unordered_map<int, Voice> voices;
    std::map<std::string, double> lengths;
    int nextVoice = 0;
};

} // namespace Engine
