#pragma once

#include "core/ui/FlatButton.h"

namespace Core {
class GameDataController;
struct GameData;
} // namespace Core

namespace Core::UI {

// The hub's section buttons. Each reads the career record every frame: a section is interactable when it has
// something to show and shows its badge while something in it is new.
class CareerFlatButton : public FlatButton {
public:
    void OnCreate() override;

protected:
    // Null until the career store has a record.
    GameData* Data() const;

private:
    GameDataController* gameDataController = nullptr;
};

class AchievementsButton : public CareerFlatButton {};

// New while some e-mail of the inbox is unread.
class EmailsButton : public CareerFlatButton {
public:
    bool IsViewed() override;
};

// New until the goals have been opened since the last level change.
class GoalsButton : public CareerFlatButton {
public:
    bool IsViewed() override;
};

// Only the newest article can be read, and only once: the button is enabled while it is unread.
class NewsButton : public CareerFlatButton {
public:
    bool IsInteractable() override;
    bool IsViewed() override;
};

// Opens the cup when the next match is a cup match (new until pressed in this visit), else the season.
class SeasonButton : public CareerFlatButton {
public:
    bool IsViewed() override;
    bool IsCupGame();
    // Marks the button as pressed; true when the cup should open.
    bool Click();

private:
    bool pressed = false;
};

class SocialNetworkButton : public CareerFlatButton {
public:
    bool IsViewed() override;
};

} // namespace Core::UI
