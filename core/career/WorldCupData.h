#pragma once

#include "core/career/WorldCupGroup.h"
#include "core/career/WorldCupPlayoffRound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Core {

// The current national-teams cup; a new one is not drawn (empty groups, year 0).
struct WorldCupData {
    int32_t Year = 0;
    std::shared_ptr<WorldCupGroup> GroupA = std::make_shared<WorldCupGroup>();
    std::shared_ptr<WorldCupGroup> GroupB = std::make_shared<WorldCupGroup>();
    std::optional<std::vector<std::shared_ptr<WorldCupPlayoffRound>>> SemiFinalRound;
    std::shared_ptr<WorldCupPlayoffRound> BronzeMedalGame;
    std::shared_ptr<WorldCupPlayoffRound> FinalGame;

    bool IsCompleted() const { return FinalGame && FinalGame->IsCompleted(); }
};

} // namespace Core
