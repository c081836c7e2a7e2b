/*
 * Collects what a match changed until the hub asks for it. The caller lists UnlockedAchievements
 * before and after the change and passes both to NoteUnlocked; the Take methods hand the record
 * over and clear it, so a second call finds nothing.
 */
#include "core/career/CareerEvents.h"

#include "core/career/GameData.h"

#include <algorithm>

namespace Core {

void CareerEvents::OnCreate() {
    if (!ClaimSingleton<CareerEvents>()) Destroy();
}

std::vector<std::string> CareerEvents::UnlockedAchievements(const GameData& data) {
    std::vector<std::string> names;
    if (!data.Achievements) return names;
    for (const auto& achievement : data.Achievements->GetAllAchievements())
        if (achievement && achievement->IsUnlocked) names.push_back(achievement->Name.value_or(""));
    return names;
}

void CareerEvents::NoteUnlocked(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // With A before and A, B after, only B is added, and not again if it is already waiting.
    for (const auto& name : after)
        if (std::find(before.begin(), before.end(), name) == before.end() &&
            std::find(unlocked.begin(), unlocked.end(), name) == unlocked.end())
            unlocked.push_back(name);
}

void CareerEvents::NoteLevelChange(int32_t from, int32_t to) {
    if (from == to) return;
    // Replaces a change not yet taken: 3 to 4, then 4 to 5, leaves only 4 to 5.
    levelChange = LevelChange{from, to, to > from ? LevelChangeReason::Promotion : LevelChangeReason::Drop};
}

std::optional<CareerEvents::LevelChange> CareerEvents::TakeLevelChange() {
    return std::exchange(levelChange, std::nullopt);
}

std::vector<std::string> CareerEvents::TakeUnlocked() {
    return std::exchange(unlocked, {});
}

} // namespace Core
