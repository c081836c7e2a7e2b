/*
 * Gives the coach a random picture when the scene starts. A number from 1 to 10 is drawn again
 * while UsedPlayersData already lists it, then recorded there and built into the sprite path.
 */
#include "core/simulation/teams/Coach.h"

#include "core/simulation/teams/UsedPlayersData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace Core::Simulation {

namespace {
constexpr int CoachKinds = 10;
constexpr int MaxCoachRedraws = 9;
} // namespace

void Coach::OnSceneStart() {
    SetUp();
}

void Coach::SetUp() {
    auto* used = Find<UsedPlayersData>(true);
    int number = Engine::Random::Range(1, CoachKinds + 1);
    int redraws = 0;
    // The limit on redraws ends the loop even when all ten kinds are taken; without a
    // UsedPlayersData the first number stands.
    while (used && redraws < MaxCoachRedraws && used->IsTypeUsed("Coach" + std::to_string(number))) {
        number = Engine::Random::Range(1, CoachKinds + 1);
        ++redraws;
    }
    if (used) used->UseType("Coach" + std::to_string(number));
    if (redraws == MaxCoachRedraws) Engine::Log::Error("Failed to get unique coach");
    AvatarPath = "Sprites/Player Avatars/Coach/" + std::to_string(number);
    if (Type) Type->AddImage().sprite = Engine::Resources::LoadSprite(AvatarPath);
}

} // namespace Core::Simulation
