#pragma once

#include "engine/Platform.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

// Sound through SDL2_mixer. On the desktop the mixer library is loaded when the device is opened, not with the
// program: it brings a dozen codec libraries (synthesisers, trackers, a database) whose loading the window's
// first frame need not wait for.
class MixerAudio : public AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;
    // False without the library or a device: the game then plays silently.
    bool Open();
    int Play(const std::string& file, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    struct Library;
    int ChannelOf(int voice);
    Mix_Chunk* Chunk(const std::string& file);
    std::unique_ptr<Library> mix;
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<int, int> channelVoice;
    std::map<int, int> voiceChannel;
    int nextVoice = 0;
};

} // namespace Engine
