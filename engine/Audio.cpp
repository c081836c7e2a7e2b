/*
 * Ties each source to a backend voice, where 0 means none. Play stops the old voice before
 * starting another, and a move hands the voice over, so one object remains responsible for
 * stopping it. Without a Runtime, no sound is played and only local fields change.
 */
#include "engine/Audio.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Engine {

namespace {
AudioBackend* Backend() {
    return Runtime::Exists() ? &Runtime::Get().GetPlatform().Audio() : nullptr;
}
} // namespace

AudioSource::~AudioSource() {
    Stop();
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : clip(std::move(other.clip)), loop(other.loop), volume(other.volume), voice(other.voice) {
    // Otherwise the moved-from object's destructor would stop the sound.
    other.voice = 0;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // Must precede the overwrite of voice, or the old sound could no longer be stopped from
        // here.
        Stop();
        clip = std::move(other.clip);
        loop = other.loop;
        volume = other.volume;
        voice = other.voice;
        other.voice = 0;
    }
    return *this;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (auto* backend = Backend(); backend && voice) backend->SetVolume(voice, volume);
}

void AudioSource::Play() {
    Stop();
    auto* backend = Backend();
    if (!backend || clip.empty()) return;
    const auto& file = Resources::ResolveSound(clip);
    if (!file) {
        Log::Error("Sound resource not found: " + clip);
        return;
    }
    // Clip and loop are read here, so changing them affects the next Play, not the current sound.
    voice = backend->Play(*file, loop, volume);
}

void AudioSource::Stop() {
    if (!voice) return;
    if (auto* backend = Backend()) backend->Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const {
    auto* backend = Backend();
    return backend && voice && backend->IsPlaying(voice);
}

} // namespace Engine
