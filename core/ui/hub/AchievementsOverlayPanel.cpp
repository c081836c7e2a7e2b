/*
 * Indexes the achievement items by name once, on creation, then on each Show copies the unlocked
 * flags from the career data into them and rewrites the total. The overlay itself is shown last,
 * when the items and the total are already up to date.
 */
#include "core/ui/hub/AchievementsOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/ui/PageController.h"
#include "core/ui/Palette.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/AchievementItem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Core::UI {

void AchievementsOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    pages = GetNode()->GetComponentInChildren<PageController>(true);
    // The search goes through the runtime rather than this node's children. Names have to be
    // unique, as a later item replaces an earlier one of the same name, and items created after
    // this point are not in the map.
    for (AchievementItem* item : Engine::Runtime::Get().FindAllComponents<AchievementItem>(true))
        achievementItems[item->Name] = item;
}

AchievementItem* AchievementsOverlayPanel::GetItem(const std::string& name) const {
    auto it = achievementItems.find(name);
    return it == achievementItems.end() ? nullptr : it->second;
}

void AchievementsOverlayPanel::Show() {
    if (pages) pages->ResetPages();
    // Without career data the items and the total stay as they were, but the panel still opens.
    if (gameDataController && gameDataController->Data && gameDataController->Data->Achievements) {
        int unlocked = 0, total = 0;
        for (const auto& achievement : gameDataController->Data->Achievements->GetAllAchievements()) {
            if (!achievement) continue;
            // Counted before the item is looked up, so the total follows the career data even when
            // an achievement has no item to show it.
            ++total;
            if (achievement->IsUnlocked) ++unlocked;
            std::string name = achievement->Name.value_or("");
            if (AchievementItem* item = GetItem(name))
                item->SetUnlocked(achievement->IsUnlocked);
            else
                Engine::Log::Error("No achievement item for " + name);
        }
        // With 3 of 13 unlocked this reads "3 / 13", the " / 13" part in the TotalOf colour.
        ScreenText::SetText(TotalAchievements, std::to_string(unlocked) +
                                                   "<color=" + std::string(Palette::Markup::TotalOf) + "> / " +
                                                   std::to_string(total) + "</color>");
    }
    OverlayCanvas::Show();
}

} // namespace Core::UI
