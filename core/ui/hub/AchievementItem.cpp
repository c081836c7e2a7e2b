#include "core/ui/hub/AchievementItem.h"

#include "core/ui/hub/AchievementItemInfoDialog.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void AchievementItem::SetUnlocked(bool value) {
    unlocked = value;
    if (UnlockContent) UnlockContent->SetActive(unlocked);
    if (LockContent) LockContent->SetActive(!unlocked);
    if (Button && Button->GetButton()) Button->GetButton()->interactable = unlocked;
}

void AchievementItem::ShowInfo() {
    if (!unlocked) return;
    if (!dialog) dialog = Find<AchievementItemInfoDialog>(true);
    if (!dialog) {
        Engine::Log::Error("The achievements have no info dialog");
        return;
    }
    dialog->Fill(TitleKey, DescriptionKey, "Sprites/Achievements/" + Name);
    dialog->Show();
}

} // namespace Core::UI
