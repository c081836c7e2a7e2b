#include "core/simulation/MatchAudio.h"

namespace Core::Simulation::MatchAudio {

// The audio service plays these once it is part of the game; until then the match is silent.
void PlayMove(Audio::AudioController*) {}
void PlayPass(Audio::AudioController*) {}
void PlayScore(Audio::AudioController*) {}
void PlayMiss(Audio::AudioController*) {}
void PlayTackle(Audio::AudioController*) {}
void PlayFoul(Audio::AudioController*) {}

} // namespace Core::Simulation::MatchAudio
