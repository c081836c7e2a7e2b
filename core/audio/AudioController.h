#pragma once

#include "engine/Audio.h"
#include "engine/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Core {
class GameDataController;
}

namespace Core::Audio {

using SoundGroup = std::vector<Engine::AudioSource>;

// The sounds of one scene: single sources for the interface and the whistle, groups of variants for the match,
// and looping sources that stop by themselves once their condition fails. Every sound respects the career's
// sound switch. One instance per scene: a second one removes itself, and none survives a scene change.
//
// The sources are scene settings; they start with the shipped clips (every clip of a group's folder under
// "Sounds/Match"). Groups are fixed once the scene runs, since the looping conditions refer to their sources.
class AudioController : public Engine::Component {
public:
    AudioController();

    Engine::AudioSource ButtonClick;
    Engine::AudioSource SwitchButtonClick;
    Engine::AudioSource ItemSelection;
    Engine::AudioSource Whistle;
    Engine::AudioSource GameSave;
    SoundGroup Moves;
    SoundGroup Tackles;
    SoundGroup Passes;
    SoundGroup Stadiums;
    SoundGroup Scores;
    SoundGroup Misses;
    SoundGroup Fouls;
    Engine::AudioSource BackCourt;
    Engine::AudioSource Injury;

    void OnCreate() override;
    void OnFrame() override;

    // Plays the source from its start; false, without playing, while the career's sound is off.
    bool DoPlay(Engine::AudioSource& source);
    // False when the source or any source of the group is playing; otherwise DoPlay.
    bool DoPlaySingle(Engine::AudioSource& source, SoundGroup& group);
    // Plays the source and keeps it playing while the condition holds (checked every frame). Nothing happens
    // when checkSingle is set and the source already plays, or when the sound is off.
    void DoPlayLoop(Engine::AudioSource& source, bool checkSingle, std::function<bool()> condition);

    void PlayGameSave() { DoPlay(GameSave); }
    void PlayButtonClick() { DoPlay(ButtonClick); }
    void PlaySwitchButtonClick() { DoPlay(SwitchButtonClick); }
    void PlayItemSelected() { DoPlay(ItemSelection); }
    void PlayWhistle() { DoPlay(Whistle); }
    void PlayTackle() { PlayFrom(Tackles, "Tackles"); }
    void PlayPass() { PlayFrom(Passes, "Passes"); }
    void PlayMiss() { PlayFrom(Misses, "Misses"); }
    void PlayScore() { PlayFrom(Scores, "Scores"); }
    void PlayFoul() { PlayFrom(Fouls, "Fouls"); }
    // Move sounds never overlap: a move while another plays stays silent.
    void PlayMove();
    void PlayBackCourt(bool checkSingle, std::function<bool()> condition);
    void PlayInjury(bool checkSingle, std::function<bool()> condition);
    void PlayStadiumAmbience(bool checkSingle, std::function<bool()> condition);

    bool IsSoundOn() const;
    // How many looping conditions are recorded (tests).
    std::size_t LoopCount() const { return sourcePredicates.size(); }

    // Every clip of an asset folder as a group of sources.
    static SoundGroup LoadGroup(const std::string& folder, bool loop = false);

private:
    void PlayFrom(SoundGroup& group, const char* name);
    Engine::AudioSource* Draw(SoundGroup& group, const char* name);

    GameDataController* careerStore = nullptr;
    std::map<Engine::AudioSource*, std::function<bool()>> sourcePredicates;
};

} // namespace Core::Audio
