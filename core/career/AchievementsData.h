/*
 * Keeps each achievement as a named shared pointer, so that game code can unlock one directly,
 * while GetAllAchievements gathers the same pointers for code that walks them all. The array
 * shares the objects rather than copying them, so an unlock made through either way is seen by
 * both.
 */
#pragma once

#include "core/career/Achievement.h"

#include <array>
#include <memory>

namespace Core {

// The thirteen achievements, each created locked under its key.
struct AchievementsData {
    // Sizes the array below. A list shorter than Count still compiles and leaves null entries at
    // its end, so a new achievement needs a member, a place in that list and a larger Count.
    static constexpr size_t Count = 13;

    std::shared_ptr<Achievement> FirstGame = std::make_shared<Achievement>("FIRST_GAME");
    std::shared_ptr<Achievement> PerfectGame = std::make_shared<Achievement>("PERFECT_GAME");
    std::shared_ptr<Achievement> BestInTheWorld = std::make_shared<Achievement>("BEST_IN_THE_WORLD");
    std::shared_ptr<Achievement> NoMistake = std::make_shared<Achievement>("NO_MISTAKE");
    std::shared_ptr<Achievement> PersonalFoul = std::make_shared<Achievement>("PERSONAL_FOUL");
    std::shared_ptr<Achievement> TechnicalFoul = std::make_shared<Achievement>("TECHNICAL_FOUL");
    std::shared_ptr<Achievement> DisqualifyingFoul = std::make_shared<Achievement>("DISQUALIFYING_FOUL");
    std::shared_ptr<Achievement> Pulse = std::make_shared<Achievement>("PULSE");
    std::shared_ptr<Achievement> TopBlogger = std::make_shared<Achievement>("TOP_BLOGGER");
    std::shared_ptr<Achievement> Charity = std::make_shared<Achievement>("CHARITY");
    std::shared_ptr<Achievement> NoCorruption = std::make_shared<Achievement>("NO_CORRUPTION");
    // The key is "SEASON", not the member's name in capitals.
    std::shared_ptr<Achievement> CompleteSeason = std::make_shared<Achievement>("SEASON");
    std::shared_ptr<Achievement> WorldCup = std::make_shared<Achievement>("WORLD_CUP");

    // In display order (not declaration order); a missing entry is null.
    std::array<std::shared_ptr<Achievement>, Count> GetAllAchievements() const {
        return {FirstGame, PerfectGame, BestInTheWorld, Pulse,        PersonalFoul,   TechnicalFoul, DisqualifyingFoul,
                NoMistake, TopBlogger,  Charity,        NoCorruption, CompleteSeason, WorldCup};
    }
    // A repair hook with nothing to repair.
    void Fix() {}
    int UnlockedCount() const {
        int count = 0;
        // A null entry counts as locked: with two unlocked, one missing and ten locked the result
        // is 2.
        for (const auto& achievement : GetAllAchievements())
            count += achievement && achievement->IsUnlocked;
        return count;
    }
};

} // namespace Core
