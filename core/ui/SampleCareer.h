#pragma once

#include <memory>

namespace Core {
class LevelManager;
struct GameData;
} // namespace Core

namespace Core::UI {

// Careers prepared for the screens' automation scripts and tests: a referee with an inbox, an article, posts,
// goods and achievements but no game refereed yet, at a league level or at the cup level. Two more lead to the
// screens that only the end of a match shows: the cup with only its final left (the winners, then the end of the
// career), and a league level with the points at the goal in the middle of the season (the level-up offer).
class SampleCareer {
public:
    enum class Kind { League = 0, Cup = 1, CupFinal = 2, LevelUpDue = 3 };

    // A name with markup characters in it: every screen must show it exactly as typed.
    static constexpr const char* RefereeName = "Nika <b>Lee</b>";

    static std::shared_ptr<GameData> Make(Kind kind, LevelManager* levelManager);
};

} // namespace Core::UI
