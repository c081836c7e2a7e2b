#pragma once

#include "core/career/NewspaperData.h"
#include "engine/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core {

struct GameData;
struct GameInfo;
class GameDataController;
struct MatchResult;

// Prints at most one newspaper article after a match: every headline the match deserves is a candidate and one
// of them is printed at random. One instance lives for the whole run.
class NewspaperDataController : public Engine::Component {
public:
    void OnCreate() override;

    // Called when the match's result is about to be applied to the season or the cup. Remembers what the career
    // step after the match may replace before the articles are written: the referee's level, and the team this
    // match knocks out of a playoff series or cup game (only when this very match decides it).
    void RememberMatchResult(const MatchResult& matchResult, const GameInfo& gameInfo);

    // Prints one of the candidates, if any.
    void GenerateNewsAfterGame(const MatchResult& matchResult);
    // Every article the match deserves, in rule order (none at level 1, the debut alone after a promotion).
    std::vector<std::shared_ptr<NewspaperData>> GetCandidates(const MatchResult& matchResult) const;

    // The career step after this match promoted the referee to the second level: the debut, once per promotion.
    bool IsDebut(const MatchResult& matchResult) const;
    // The team this match knocked out, if it decided a playoff series or a cup knock-out game.
    std::optional<std::string> GetKnockedOutTeam(const MatchResult& matchResult) const;
    // The team that the match knocks out, judged before its result is applied.
    static std::optional<std::string> FindKnockedOutTeam(const GameData& data, const MatchResult& matchResult,
                                                         const GameInfo& gameInfo);

private:
    // Kept for the very record it was taken from, not for an equal one.
    struct RememberedMatch {
        const MatchResult* result = nullptr;
        int32_t levelBefore = 0;
        std::optional<std::string> knockedOutTeam;
    };

    GameData& Data() const;
    const RememberedMatch* Remembered(const MatchResult& matchResult) const;

    GameDataController* gameDataController = nullptr;
    std::optional<RememberedMatch> remembered;
};

} // namespace Core
