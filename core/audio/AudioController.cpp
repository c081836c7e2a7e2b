/*
 * Sends the sounds of a scene through one gate: single clips, random picks from a group and loops
 * all end in DoPlay, which asks the career's sound switch before it starts a source. A loop also
 * leaves its source and condition in sourcePredicates, and OnFrame stops the source once the
 * condition turns false. That map is keyed by the sources' addresses, so a group must not grow,
 * shrink or move while one of its loops is recorded.
 */
#include "core/audio/AudioController.h"

#include "core/career/GameDataController.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <filesystem>

namespace Core::Audio {

namespace {

Engine::AudioSource Source(const char* clip, bool loop = false, float volume = 1) {
    Engine::AudioSource source(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    return source;
}

} // namespace

AudioController::AudioController()
    : ButtonClick(Source("Sounds/UI/Click")), SwitchButtonClick(Source("Sounds/UI/Switch")),
      ItemSelection(Source("Sounds/UI/Select")), Whistle(Source("Sounds/Match/Whistle")),
      GameSave(Source("Sounds/UI/Save")), Moves(LoadGroup("Sounds/Match/Moves")),
      Tackles(LoadGroup("Sounds/Match/Tackles")), Passes(LoadGroup("Sounds/Match/Passes")),
      Stadiums(LoadGroup("Sounds/Match/Stadiums", true)), Scores(LoadGroup("Sounds/Match/Scores")),
      Misses(LoadGroup("Sounds/Match/Misses")), Fouls(LoadGroup("Sounds/Match/Fouls")),
      BackCourt(Source("Sounds/Match/BackCourt", true)), Injury(Source("Sounds/Match/Injury", true)) {
    // LoadGroup sets no volume, so the crowd gets its 0.6 here, once the group has been filled.
    for (auto& crowd : Stadiums)
        crowd.SetVolume(0.6f);
}

SoundGroup AudioController::LoadGroup(const std::string& folder, bool loop) {
    SoundGroup group;
    for (const std::string& file : Engine::Resources::ListFolder(folder)) {
        std::filesystem::path path(file);
        // The comparison is case-sensitive: a file ending in ".WAV" is left out.
        if (path.extension() != ".wav" && path.extension() != ".ogg") continue;
        // The source is named without its extension: a listed "Sounds/Match/Moves/a.wav" becomes
        // "Sounds/Match/Moves/a". generic_string keeps the forward slashes on Windows too.
        Engine::AudioSource source((path.parent_path() / path.stem()).generic_string());
        source.SetLoop(loop);
        group.push_back(std::move(source));
    }
    return group;
}

void AudioController::OnCreate() {
    for (AudioController* other : Engine::Runtime::Get().FindAllComponents<AudioController>(true)) {
        // The IsDestroyed test keeps two controllers from removing each other: once the first has
        // gone, the second no longer counts it and stays.
        if (other != this && !other->IsDestroyed()) {
            Destroy();
            return;
        }
    }
    careerStore = Find<GameDataController>(true);
}

bool AudioController::IsSoundOn() const {
    // Without a career (a bare test scene) the default settings hold: sound on.
    if (!careerStore || !careerStore->Data || !careerStore->Data->Settings) return true;
    return careerStore->Data->Settings->Sound;
}

void AudioController::OnFrame() {
    // Finished sources are gathered first, because erasing from the map inside the loop over it
    // would invalidate the iterator in use. Conditions are called here without a test, so an empty
    // function would throw.
    std::vector<Engine::AudioSource*> finished;
    for (auto& [source, condition] : sourcePredicates)
        if (source->IsPlaying() && !condition()) finished.push_back(source);
    for (Engine::AudioSource* source : finished) {
        source->Stop();
        sourcePredicates.erase(source);
    }
}

bool AudioController::DoPlay(Engine::AudioSource& source) {
    if (!IsSoundOn()) return false;
    source.Play();
    return true;
}

bool AudioController::DoPlaySingle(Engine::AudioSource& source, SoundGroup& group) {
    if (source.IsPlaying()) return false;
    for (const auto& other : group)
        if (other.IsPlaying()) return false;
    return DoPlay(source);
}

void AudioController::DoPlayLoop(Engine::AudioSource& source, bool checkSingle, std::function<bool()> condition) {
    if (checkSingle && source.IsPlaying()) return;
    if (!DoPlay(source)) return;
    // Recorded only after a successful start, so nothing is kept while the sound is off. A
    // repeated request for the same source replaces its earlier condition.
    sourcePredicates[&source] = std::move(condition);
}

// The result points into the group's own vector and holds only until that vector changes; null
// means there is nothing to play.
Engine::AudioSource* AudioController::Draw(SoundGroup& group, const char* name) {
    // A scene without clips for a group stays silent rather than failing the play event that asked.
    if (group.empty()) {
        Engine::Log::Error(std::string("No sound in the group ") + name);
        return nullptr;
    }
    // One clip is no choice, and takes nothing from the generator: a scene that narrows a group to one clip
    // leaves every later draw as it was.
    if (group.size() == 1) return &group.front();
    return &Util::Utils::TakeRandom(group);
}

void AudioController::PlayFrom(SoundGroup& group, const char* name) {
    if (Engine::AudioSource* source = Draw(group, name)) DoPlay(*source);
}

void AudioController::PlayMove() {
    // The draw comes before the check for a playing move, so with two or more clips even a move
    // that stays silent takes from the generator.
    if (Engine::AudioSource* source = Draw(Moves, "Moves")) DoPlaySingle(*source, Moves);
}

void AudioController::PlayBackCourt(bool checkSingle, std::function<bool()> condition) {
    DoPlayLoop(BackCourt, checkSingle, std::move(condition));
}

void AudioController::PlayInjury(bool checkSingle, std::function<bool()> condition) {
    DoPlayLoop(Injury, checkSingle, std::move(condition));
}

void AudioController::PlayStadiumAmbience(bool checkSingle, std::function<bool()> condition) {
    Engine::AudioSource* source = Draw(Stadiums, "Stadiums");
    if (!source) return;
    // The crowd is one ambience whichever clip plays: a second request must not start another clip over it.
    if (checkSingle)
        for (const auto& crowd : Stadiums)
            if (crowd.IsPlaying()) return;
    // Without checkSingle a second clip may start beside the first; each then has its own entry
    // and stops by its own condition.
    DoPlayLoop(*source, checkSingle, std::move(condition));
}

} // namespace Core::Audio
