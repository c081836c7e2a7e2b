/*
 * Plays no sound: it notes each request and works out from the clock whether the voice would still
 * be heard. Play writes the request into a ring, counts it by file and hands out a rising voice
 * number, which IsPlaying and Stop look up. Ended voices are swept out from time to time, and a
 * clip's length is read from disk once and then kept.
 */
#include "engine/RecordingAudio.h"

#include "engine/Time.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Engine {

int RecordingAudio::Play(const std::string& file, bool loop, float volume) {
    if (plays.size() < RecentPlays) {
        plays.push_back({file, loop, volume});
    } else {
        // The struct keyword is needed because the method Play hides the type of the same name.
        struct Play& play = plays[nextPlay];
        play.file.assign(file);
        play.loop = loop;
        play.volume = volume;
    }
    nextPlay = (nextPlay + 1) % RecentPlays;
    ++counts[file];
    if (voices.size() >= voicesToPrune) ForgetSilentVoices();
    int voice = ++nextVoice;
    // Voice numbers rise, so appending keeps the list sorted, as the binary search in FindVoice
    // requires.
    voices.emplace_back(voice, Voice{Time::Now(), LengthOf(file), loop});
    return voice;
}

std::vector<struct RecordingAudio::Play> RecordingAudio::Plays() const {
    if (plays.size() < RecentPlays) return plays;
    // In a full ring nextPlay marks the oldest entry. After 70 plays it is 6, so entries 6 to 63
    // come first, then 0 to 5.
    std::vector<struct Play> ordered(plays.begin() + std::ptrdiff_t(nextPlay), plays.end());
    ordered.insert(ordered.end(), plays.begin(), plays.begin() + std::ptrdiff_t(nextPlay));
    return ordered;
}

std::vector<std::pair<int, RecordingAudio::Voice>>::iterator RecordingAudio::FindVoice(int voice) {
    auto it =
        std::lower_bound(voices.begin(), voices.end(), voice, [](const auto& entry, int v) { return entry.first < v; });
    return it != voices.end() && it->first == voice ? it : voices.end();
}

void RecordingAudio::Stop(int voice) {
    if (auto it = FindVoice(voice); it != voices.end()) voices.erase(it);
}

bool RecordingAudio::IsPlaying(int voice) {
    auto it = FindVoice(voice);
    if (it == voices.end()) return false;
    // The end is exclusive: a clip of 0.5 started at 10 is silent at 10.5.
    return it->second.loop || Time::Now() < it->second.start + it->second.length;
}

void RecordingAudio::SetVolume(int, float) {}

void RecordingAudio::ForgetSilentVoices() {
    // A voice that has ended answers IsPlaying with false whether it is kept or not.
    const double now = Time::Now();
    std::erase_if(voices, [now](const auto& entry) {
        const Voice& v = entry.second;
        return !v.loop && now >= v.start + v.length;
    });
    // The limit grows with what is left, which spreads the cost of sweeping: 10 voices kept means
    // the next sweep comes at 84.
    voicesToPrune = 2 * voices.size() + 64;
}

int RecordingAudio::CountPlays(const std::string& part) const {
    int n = 0;
    for (const auto& [file, count] : counts)
        if (file.find(part) != std::string::npos) n += count;
    return n;
}

double RecordingAudio::LengthOf(const std::string& file) {
    if (auto it = lengths.find(file); it != lengths.end()) return it->second;
    // Stands for files that are missing, are not WAV or give a byte rate of zero.
    double length = 0.5;
    std::ifstream in(file, std::ios::binary);
    char header[44];
    if (in.read(header, 44) && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0) {
        std::uint32_t byteRate = 0, dataSize = 0;
        std::memcpy(&byteRate, header + 28, 4);
        std::memcpy(&dataSize, header + 40, 4);
        // 176400 data bytes at 88200 bytes a second make 2 seconds.
        if (byteRate > 0) length = double(dataSize) / byteRate;
    }
    lengths[file] = length;
    return length;
}

} // namespace Engine
