/*
 * Plays sound files through SDL_mixer by way of a table of function pointers, so the same code
 * serves a library opened at run time and one linked in. Open fills the table and opens the
 * device, and has to succeed before Play, because the pointers are null until then. Play hands out
 * its own voice numbers instead of mixer channels, and two maps tie the one to the other. Stop,
 * IsPlaying and SetVolume go through ChannelOf, so an old voice can't touch a clip that has since
 * taken its channel.
 */
#include "engine/sdl/MixerAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <type_traits>

namespace Engine {

struct MixerAudio::Library {
    void* handle = nullptr;
    int (*openAudio)(int, Uint16, int, int) = nullptr;
    int (*allocateChannels)(int) = nullptr;
    int (*haltChannel)(int) = nullptr;
    void (*freeChunk)(Mix_Chunk*) = nullptr;
    void (*closeAudio)() = nullptr;
    int (*playChannel)(int, Mix_Chunk*, int) = nullptr;
    int (*volume)(int, int) = nullptr;
    int (*playing)(int) = nullptr;
    Mix_Chunk* (*loadWav)(const char*) = nullptr;

    bool Load() {
        if (openAudio) return true;
#ifdef COURTCALL_MIXER_LIBRARY
        handle = SDL_LoadObject(COURTCALL_MIXER_LIBRARY);
        if (!handle) return false;
        bool found = true;
        // The pointer type comes from the member itself. One missing symbol keeps found false,
        // whatever the later lookups give.
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(handle, name));
            found = found && function;
        };
#define COURTCALL_BIND(member, symbol, call) bind(member, #symbol)
#else
        bool found = true;
#define COURTCALL_BIND(member, symbol, call) member = call
#endif
        COURTCALL_BIND(openAudio, Mix_OpenAudio,
                       [](int f, Uint16 m, int c, int s) { return Mix_OpenAudio(f, m, c, s); });
        COURTCALL_BIND(allocateChannels, Mix_AllocateChannels, [](int n) { return Mix_AllocateChannels(n); });
        COURTCALL_BIND(haltChannel, Mix_HaltChannel, [](int c) { return Mix_HaltChannel(c); });
        COURTCALL_BIND(freeChunk, Mix_FreeChunk, [](Mix_Chunk* k) { Mix_FreeChunk(k); });
        COURTCALL_BIND(closeAudio, Mix_CloseAudio, [] { Mix_CloseAudio(); });
        COURTCALL_BIND(playChannel, Mix_PlayChannel,
                       [](int c, Mix_Chunk* k, int l) { return Mix_PlayChannel(c, k, l); });
        COURTCALL_BIND(volume, Mix_Volume, [](int c, int v) { return Mix_Volume(c, v); });
        COURTCALL_BIND(playing, Mix_Playing, [](int c) { return Mix_Playing(c); });
        COURTCALL_BIND(loadWav, Mix_LoadWAV, [](const char* f) { return Mix_LoadWAV(f); });
#undef COURTCALL_BIND
        // openAudio doubles as the mark of a full table: cleared here, it makes the next Load try
        // again instead of accepting a partly filled one.
        if (!found) openAudio = nullptr;
        return found;
    }
};

MixerAudio::MixerAudio() : mix(std::make_unique<Library>()) {}

bool MixerAudio::Open() {
    if (!mix->Load()) {
        Log::Info(std::string("No sound library, playing silently: ") + SDL_GetError());
        return false;
    }
    // 1024 sample frames at 44100 Hz are about 23 ms of sound per buffer.
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    mix->allocateChannels(24);
    open = true;
    return true;
}

MixerAudio::~MixerAudio() {
    if (open) {
        // The channels stop before their chunks are freed, and the library is unloaded last
        // because these pointers lead into it.
        mix->haltChannel(-1);
        for (auto& [file, chunk] : chunks)
            if (chunk) mix->freeChunk(chunk);
        mix->closeAudio();
    }
#ifdef COURTCALL_MIXER_LIBRARY
    if (mix->handle) SDL_UnloadObject(mix->handle);
#endif
}

int MixerAudio::Play(const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return 0;
    // Channel -1 takes any free one. With all 24 busy the call gives -1, and Play answers 0.
    int channel = mix->playChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    // The volume can only follow the start, which picks the channel. With a maximum of 128, 0.5
    // gives 64 and 1.5 is clamped to 128.
    mix->volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Counting starts at 1, which leaves 0 to mean that nothing was started.
    int voice = ++nextVoice;
    channelVoice[channel] = voice;
    voiceChannel[voice] = channel;
    return voice;
}

void MixerAudio::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix->haltChannel(channel);
    voiceChannel.erase(voice);
}

bool MixerAudio::IsPlaying(int voice) {
    int channel = ChannelOf(voice);
    return channel >= 0 && mix->playing(channel);
}

void MixerAudio::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix->volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// If voice 1 ends on channel 0 and voice 2 gets that channel, voiceChannel still maps 1 to 0, but
// channelVoice[0] is 2, so voice 1 yields -1.
int MixerAudio::ChannelOf(int voice) {
    auto it = voiceChannel.find(voice);
    if (it == voiceChannel.end()) return -1;
    // A channel reused by a later clip no longer belongs to this voice.
    auto owner = channelVoice.find(it->second);
    return owner != channelVoice.end() && owner->second == voice ? it->second : -1;
}

Mix_Chunk* MixerAudio::Chunk(const std::string& file) {
    auto it = chunks.find(file);
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = mix->loadWav(file.c_str());
    if (!chunk) Log::Error("Could not load sound " + file + ": " + SDL_GetError());
    // A failed load is kept as null too, so the file is neither read nor logged again.
    chunks[file] = chunk;
    return chunk;
}

} // namespace Engine
