#pragma once

#include <cstdint>

namespace Core {

struct GameData;
struct GameInfo;
class LevelManager;

struct MatchResult;

enum class CareerStepResult : int32_t {
    NextGame = 0,     // go on to the next game
    LevelUpOffer = 1, // a level-up is due within a running season: the user chooses first
};

// The career's steps around the end of a match that the match driver runs in its fixed order.
class CareerStep {
public:
    // The match result goes to the season (which then plays one to seven more match days, one to three once the
    // playoffs have begun) or to the cup (the rest of its round).
    static void RecordResult(GameData& data, const MatchResult& matchResult, const GameInfo& gameInfo);
    // The step after the match review: a level drop; else, once the season is completed, its achievement and a
    // level-up or a new season with a new cup; else, with a level-up due, the offer.
    static CareerStepResult Apply(GameData& data, LevelManager* levelManager);
    // The two answers to the level-up offer.
    static void TakeLevelUp(GameData& data, LevelManager* levelManager);
    static void ContinueCurrentSeason(GameData& data);
};

} // namespace Core
