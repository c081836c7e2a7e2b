#pragma once

#include "core/career/Achievement.h"

#include <memory>

namespace Core {

// The thirteen achievements, each created locked under its key.
struct AchievementsData {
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
    std::shared_ptr<Achievement> CompleteSeason = std::make_shared<Achievement>("SEASON");
    std::shared_ptr<Achievement> WorldCup = std::make_shared<Achievement>("WORLD_CUP");
};

} // namespace Core
