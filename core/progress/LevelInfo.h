#pragma once

#include <cstdint>
#include <string>

namespace Core {

// The goal and the points per decision of one referee level; built on request, never saved.
struct LevelInfo {
    std::string Description;
    int32_t PointsToNextLevel = -1; // negative at the highest level
    int32_t PointsForCorrectFoulDecision = 0;
    int32_t PointsForSlightlyWrongFoulDecision = 0;
    int32_t PointsForCompletelyWrongFoulDecision = 0;
    int32_t PointsForCorrectPersonalFoul = 0;
    int32_t PointsForSlightlyWrongPersonalFoul = 0;
    int32_t PointsForCompletelyWrongPersonalFoul = 0;
    int32_t PointsForCorrectTechnicalFoul = 0;
    int32_t PointsForSlightlyWrongTechnicalFoul = 0;
    int32_t PointsForCompletelyWrongTechnicalFoul = 0;
    int32_t PointsForCorrectDisqualifyingFoul = 0;
    int32_t PointsForSlightlyWrongDisqualifyingFoul = 0;
    int32_t PointsForCompletelyWrongDisqualifyingFoul = 0;

    bool IsHighestLevel() const { return PointsToNextLevel < 0; }
};

} // namespace Core
