#pragma once

#include <string>

namespace Core::Simulation {

class Player;

// A team's banner announcing a substitution, as the substitution pass sees it: while it shows, the team gets no
// other substitution. The match screen implements it.
class SubstitutionBanner {
public:
    virtual bool IsActive() const = 0;
    // Ignored while the banner shows. Otherwise names the leaving and the arriving player, starts the banner's
    // time and renews the player (SubstitutionController::ChangePlayerInfo).
    virtual void Substitute(Player* outPlayer, const std::string& inPlayer) = 0;

protected:
    ~SubstitutionBanner() = default;
};

} // namespace Core::Simulation
