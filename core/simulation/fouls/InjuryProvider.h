#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/teams/InjuryKind.h"
#include "engine/Component.h"

#include <map>

namespace Core::Simulation {

class Player;

// Decides whether a free player gets hurt in this step, and heals hard injuries to light ones when the offer to
// stop play for them is over (CallOffer). At most one player a match is hurt, and the whole court gets at most one draw
// per clock minute.
class InjuryProvider : public Engine::Component {
public:
    struct InjuryInfo {
        int Minute = 0;
        int Seconds = 0;
        int Period = 1;
    };

    // Who is in the match (MatchSetup fills it).
    MatchContext Match;

    void OnFrame() override;

    // None or Hard. Virtual so that tests and tools can script injuries.
    virtual InjuryKind ProvideInjury(Player* player);
    void RestoreFromInjury();
    // The share of the player's hard injury still to run, 1 to 0 (0 for a player not hurt).
    float OfferLeft(Player* player) const;

    const std::map<Player*, InjuryInfo>& InjuredPlayers() const { return injuredPlayers; }
    bool AlreadyGeneratedInjury() const { return alreadyGeneratedInjury; }

    // Game seconds since the start of the match, counting every period as a regular one; the heal test
    // compares these, so a tick that skips a second cannot stretch it.
    static int TotalSeconds(int period, int minute, int seconds);

private:
    std::map<Player*, InjuryInfo> injuredPlayers;
    int lastCheckedMinute = -1;
    bool alreadyGeneratedInjury = false;
};

} // namespace Core::Simulation
