#pragma once

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation::MatchAudio {

// The sounds of the play and foul events, through the scene's audio service when it has one.
void PlayMove(Audio::AudioController* audio);
void PlayPass(Audio::AudioController* audio);
void PlayScore(Audio::AudioController* audio);
void PlayMiss(Audio::AudioController* audio);
void PlayTackle(Audio::AudioController* audio);
void PlayFoul(Audio::AudioController* audio);

} // namespace Core::Simulation::MatchAudio
