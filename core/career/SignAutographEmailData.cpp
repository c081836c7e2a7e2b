/*
 * Answers an accepted request with a thank-you email once the game is over; any other selection
 * adds no email.
 */
#include "core/career/SignAutographEmailData.h"

#include "core/career/GameData.h"
#include "core/career/SignAutographAcceptEmailData.h"

namespace Core {

bool SignAutographEmailData::DoProcessAfterGame(GameData& data, const MatchResult&, const GameInfo&, LevelManager*) {
    if (SelectedAction == EmailActionKind::Accept) data.AddEmail(std::make_shared<SignAutographAcceptEmailData>());
    return true;
}

} // namespace Core
