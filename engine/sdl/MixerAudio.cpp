#include "engine/sdl/MixerAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <type_traits>

namespace Engine {

struct MixerAudio::Library {
    void* handle = nullptr;
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*PlayChannel)(int, Mix_Chunk*, int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*Playing)(int) = nullptr;
    Mix_Chunk* (*LoadWAV)(const char*) = nullptr;

    bool Load() {
        if (OpenAudio) return true;
#ifdef COURTCALL_MIXER_LIBRARY
        handle = SDL_LoadObject(COURTCALL_MIXER_LIBRARY);
        if (!handle) return false;
        bool found = true;
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(handle, name));
            found = found && function;
        };
#define COURTCALL_BIND(name, call) bind(name, "Mix_" #name)
#else
        bool found = true;
#define COURTCALL_BIND(name, call) name = call
#endif
        COURTCALL_BIND(OpenAudio, [](int f, Uint16 m, int c, int s) { return Mix_OpenAudio(f, m, c, s); });
        COURTCALL_BIND(AllocateChannels, [](int n) { return Mix_AllocateChannels(n); });
        COURTCALL_BIND(HaltChannel, [](int c) { return Mix_HaltChannel(c); });
        COURTCALL_BIND(FreeChunk, [](Mix_Chunk* k) { Mix_FreeChunk(k); });
        COURTCALL_BIND(CloseAudio, [] { Mix_CloseAudio(); });
        COURTCALL_BIND(PlayChannel, [](int c, Mix_Chunk* k, int l) { return Mix_PlayChannel(c, k, l); });
        COURTCALL_BIND(Volume, [](int c, int v) { return Mix_Volume(c, v); });
        COURTCALL_BIND(Playing, [](int c) { return Mix_Playing(c); });
        COURTCALL_BIND(LoadWAV, [](const char* f) { return Mix_LoadWAV(f); });
#undef COURTCALL_BIND
        if (!found) OpenAudio = nullptr;
        return found;
    }
};

MixerAudio::MixerAudio() : mix(std::make_unique<Library>()) {}

bool MixerAudio::Open() {
    if (!mix->Load()) {
        Log::Info(std::string("No sound library, playing silently: ") + SDL_GetError());
        return false;
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    mix->AllocateChannels(24);
    open = true;
    return true;
}

MixerAudio::~MixerAudio() {
    if (open) {
        mix->HaltChannel(-1);
        for (auto& [file, chunk] : chunks)
            if (chunk) mix->FreeChunk(chunk);
        mix->CloseAudio();
    }
#ifdef COURTCALL_MIXER_LIBRARY
    if (mix->handle) SDL_UnloadObject(mix->handle);
#endif
}

int MixerAudio::Play(const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return 0;
    int channel = mix->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    mix->Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    int voice = ++nextVoice;
    channelVoice[channel] = voice;
    voiceChannel[voice] = channel;
    return voice;
}

void MixerAudio::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix->HaltChannel(channel);
    voiceChannel.erase(voice);
}

bool MixerAudio::IsPlaying(int voice) {
    int channel = ChannelOf(voice);
    return channel >= 0 && mix->Playing(channel);
}

void MixerAudio::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix->Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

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
    Mix_Chunk* chunk = mix->LoadWAV(file.c_str());
    if (!chunk) Log::Error("Could not load sound " + file + ": " + SDL_GetError());
    chunks[file] = chunk;
    return chunk;
}

} // namespace Engine
