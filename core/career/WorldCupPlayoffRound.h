#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// One knock-out game of the cup.
struct WorldCupPlayoffRound {
    std::optional<std::string> FirstTeam;
    std::optional<std::string> SecondTeam;
    int32_t FirstTeamGoals = 0;
    int32_t SecondTeamGoals = 0;

    // Played: an unplayed game stands at 0 : 0, and a game has no draw.
    bool IsCompleted() const { return FirstTeamGoals != SecondTeamGoals; }
    // The side with the higher score, or "" while the scores are equal.
    std::string GetWinner() const {
        if (FirstTeamGoals == SecondTeamGoals) return "";
        return (FirstTeamGoals > SecondTeamGoals ? FirstTeam : SecondTeam).value_or("");
    }
    // The side with the lower score, or "" while the scores are equal.
    std::string GetLooser() const {
        if (FirstTeamGoals == SecondTeamGoals) return "";
        return (FirstTeamGoals < SecondTeamGoals ? FirstTeam : SecondTeam).value_or("");
    }
};

} // namespace Core
