/*
 * Keeps one achievement's tile in step with its unlocked flag and, on ShowInfo, fills and opens
 * the info dialog with the text and picture chosen by that flag.
 */
#include "core/ui/hub/AchievementItem.h"

#include "core/ui/hub/AchievementItemInfoDialog.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void AchievementItem::SetUnlocked(bool value) {
    unlocked = value;
    if (UnlockContent) UnlockContent->SetActive(unlocked);
    if (LockContent) LockContent->SetActive(!unlocked);
    // A locked one can be tapped too: it tells how to earn it.
    if (Button && Button->GetButton()) Button->GetButton()->interactable = true;
}

void AchievementItem::ShowInfo() {
    // Looked up on first use and kept; a failed search is repeated on the next call.
    if (!dialog) dialog = Find<AchievementItemInfoDialog>(true);
    if (!dialog) {
        Engine::Log::Error("The achievements have no info dialog");
        return;
    }
    std::string textKey = DescriptionKey;
    if (!unlocked) {
        const std::string suffix = "_DESCRIPTION";
        // While locked, a key such as X_DESCRIPTION becomes X_HOW; a key without that suffix is
        // used unchanged.
        if (textKey.ends_with(suffix)) textKey = textKey.substr(0, textKey.size() - suffix.size()) + "_HOW";
    }
    dialog->Fill(TitleKey, textKey, "Sprites/Achievements/" + (unlocked ? Name : std::string("Locked")));
    dialog->Show();
}

} // namespace Core::UI
