#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/fouls/model/FoulAreaZone.h"
#include "core/simulation/fouls/model/FoulKind.h"
#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Core {
namespace Localization {
class LocalizationManager;
class TextTables;
} // namespace Localization
} // namespace Core

namespace Core::Simulation {

class Coach;
class FoulEventBase;
class Player;

// Decides whether a foul situation may arise now and builds its event. The strategies ask it whenever a
// situation is physically possible; fixed limits keep fouls rare and spread out: none within two clock minutes
// of the last decision of the period, long gaps per kind, one chance draw per kind and clock minute, none near
// the start and end of a period, and none while a foul, a shot or an injury is pending. The injury and
// back-court flows use it only to build their events.
class FoulEventProvider : public Engine::Component {
public:
    // The text tags of the situations; every one needs entries in each language.
    static constexpr std::array<const char*, 9> FoulTextTags = {"travelling",
                                                                "personal_offensive",
                                                                "personal_defensive",
                                                                "personal_defensive_shoot",
                                                                "technical",
                                                                "technical_offensive",
                                                                "fight",
                                                                "backcourt",
                                                                "injury"};

    // Chance draws made after the gates passed, and how many of them raised a situation (tools read them).
    struct ChanceCounter {
        std::int64_t Draws = 0;
        std::int64_t Hits = 0;
    };

    // Who is in the match (MatchSetup fills it); the situations it builds take it as it is.
    MatchContext Match;

    void OnCreate() override;
    void OnSceneStart() override;

    // The strategies may be given a scripted provider in tests, hence the virtual asks.
    virtual bool CanGenerateFoul(FoulKind foulKind);
    virtual std::shared_ptr<FoulEventBase> GenerateTravellingEvent(Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateOffensiveFoul(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GeneratePersonalDefensiveFoul(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateShootingFoul(Player* defender, Player* forward);
    virtual std::shared_ptr<FoulEventBase> GenerateTechnicalFoul(Player* player);
    // Note the order: the carrier at fault first.
    virtual std::shared_ptr<FoulEventBase> GenerateTechnicalOffensiveFoulEvent(Player* forward, Player* defender);
    virtual std::shared_ptr<FoulEventBase> GenerateFightEvent(Player* defender, Player* forward);
    // No gates and no chance: the referee has already called it.
    virtual std::shared_ptr<FoulEventBase> GenerateBackCourtEvent(Player* player);
    virtual std::shared_ptr<FoulEventBase> GenerateInjuryEvent(Player* playerWithInjury);

    bool IsTooFrequent(FoulKind foulKind) const;
    bool IsTooFrequent() const;
    bool AlreadyGeneratedFoulRecently() const;
    bool AlreadyGeneratedFoulKindRecently(int minutes, FoulKind targetFoulKind) const;
    // Records the current minute for the kind.
    bool AlreadyCheckFoulDuringMinute(FoulKind foulKind);
    // Any injury, light ones too.
    bool IsInjuryEventInQueue() const;
    std::string GetFoulText(const Player* defender, const Player* forward, const Coach* coach,
                            const std::string& tagName) const;
    FoulAreaZone GetFoulArea(const Player* forward) const;

    const ChanceCounter& GetChanceCounter(FoulKind foulKind) const { return chanceCounters.at(std::size_t(foulKind)); }
    // The same counts over every provider of the process (a batch of matches), by kind.
    static std::array<ChanceCounter, 9>& ProcessChanceCounters();

    // The tags that have no entry in some language; logged when the tables are checked.
    static std::vector<std::string> FindMissingFoulTags(const Localization::TextTables& tables);

private:
    bool DrawChance(FoulKind foulKind, int percent);
    bool DrawFight();
    void Count(FoulKind foulKind, bool hit);

    Localization::LocalizationManager* localizationManager = nullptr;

    std::map<FoulKind, int> foulKindToLastMinuteCheck;
    std::array<ChanceCounter, 9> chanceCounters{};
};

} // namespace Core::Simulation
