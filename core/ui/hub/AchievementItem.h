#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core::UI {

class AchievementItemInfoDialog;

// One achievement of the panel, found by the achievement's key: its badge when unlocked (tap for its story),
// the lock otherwise.
class AchievementItem : public Engine::Component {
public:
    std::string Name;
    std::string TitleKey;
    std::string DescriptionKey;
    Engine::Node* Button = nullptr;
    Engine::Node* UnlockContent = nullptr;
    Engine::Node* LockContent = nullptr;

    void SetUnlocked(bool unlocked);
    bool IsUnlocked() const { return unlocked; }
    void ShowInfo();

private:
    AchievementItemInfoDialog* dialog = nullptr;
    bool unlocked = false;
};

} // namespace Core::UI
