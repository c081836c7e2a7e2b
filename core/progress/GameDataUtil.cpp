/*
 * Sorts game types into season or cup and recognises the test career by its player's name, behind
 * a process-wide switch that starts off.
 */
#include "core/progress/GameDataUtil.h"

#include "core/career/GameData.h"

namespace Core {

bool GameDataUtil::IsSeasonGame(GameType type) {
    switch (type) {
    case GameType::Street:
    case GameType::Division3:
    case GameType::Division2:
    case GameType::Division1:
        return true;
    case GameType::WorldCup:
        return false;
    }
    // Reached only by a value outside the listed game types, such as a bad cast.
    throw std::out_of_range("type");
}

std::string GameDataUtil::TestRefereeName() {
    return COURTCALL_TEST_REFEREE_NAME;
}

namespace {
bool testRefereeAllowed = false;
}

void GameDataUtil::AllowTestReferee(bool allow) {
    testRefereeAllowed = allow;
}

bool GameDataUtil::IsTestReferee(const GameData& data) {
    if (!testRefereeAllowed) return false;
    // An empty configured name matches nobody, not even a player without a name.
    const std::string name = TestRefereeName();
    // Exact and case-sensitive.
    return !name.empty() && data.Player && data.Player->Name == name;
}

} // namespace Core
