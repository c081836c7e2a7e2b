#pragma once

#include "engine/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Core {

struct GameData;

// What the end of a match changed that the player must be told of on the hub: a level change and its reason, and
// the achievements it unlocked. Kept for the run only; the hub takes it once.
class CareerEvents : public Engine::Component {
public:
    enum class LevelChangeReason { Promotion, Drop };
    struct LevelChange {
        int32_t From = 1;
        int32_t To = 1;
        LevelChangeReason Reason = LevelChangeReason::Promotion;
    };

    void OnCreate() override;

    // The unlocked achievements' keys, to compare after a change.
    static std::vector<std::string> UnlockedAchievements(const GameData& data);
    // Remembers those of `after` that are not in `before`.
    void NoteUnlocked(const std::vector<std::string>& before, const std::vector<std::string>& after);
    void NoteLevelChange(int32_t from, int32_t to);

    std::optional<LevelChange> TakeLevelChange();
    std::vector<std::string> TakeUnlocked();

private:
    std::optional<LevelChange> levelChange;
    std::vector<std::string> unlocked;
};

} // namespace Core
