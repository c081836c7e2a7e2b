/*
 * Builds the social network page from the career's posts and opens a tapped post in its dialog.
 * The previews and figures are made at scene start, not in Show, so opening the page again neither
 * duplicates the previews nor updates the numbers. A tap comes back from a preview through
 * ShowPost, which fills the dialog before showing it.
 */
#include "core/ui/hub/SocialNetworkPanel.h"

#include "core/career/GameDataController.h"
#include "core/competitions/PlayerUtils.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/SocialNetworkPostDialog.h"
#include "core/ui/hub/SocialNetworkPostPreview.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void SocialNetworkPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
}

void SocialNetworkPanel::OnSceneStart() {
    GameData* data = gameDataController ? gameDataController->Data.get() : nullptr;
    if (!data || !data->SocialNetwork) return;
    const auto& posts = data->SocialNetwork->Posts;
    // A missing list counts as zero posts, which hides the list and brings up the title for an
    // empty page.
    std::size_t count = posts ? posts->size() : 0;
    // Walks the list backwards, so posts stored as 1, 2, 3 get previews in the order 3, 2, 1.
    if (posts && PreviewTemplate && PostsContent)
        for (auto it = posts->rbegin(); it != posts->rend(); ++it) {
            if (!*it) continue;
            SocialNetworkPostPreview* preview = PreviewTemplate(PostsContent);
            preview->Set(*it);
            previews.push_back(preview);
        }
    if (Posts) Posts->SetActive(count > 0);
    if (NoPostsTitle) NoPostsTitle->SetActive(count == 0);
    if (Icon && Icon->GetImage()) Icon->GetImage()->sprite = PlayerUtils::LoadPlayerIcon(data->Player->TypeIndex);
    ScreenText::SetText(PlayerNameLabel, data->Player->Name.value_or(""));
    ScreenText::SetText(SubscribersValue, Util::Utils::ToPrettyNumber(data->Statistics->SocialNetworkSubscribers));
    ScreenText::SetText(PostsValue, Util::Utils::ToPrettyNumber(static_cast<long long>(count)));
}

void SocialNetworkPanel::Show() {
    // Opening the page is what marks it as viewed; building it at scene start does not.
    if (gameDataController && gameDataController->Data && gameDataController->Data->SocialNetwork)
        gameDataController->Data->SocialNetwork->IsViewed = true;
    OverlayCanvas::Show();
}

void SocialNetworkPanel::ShowPost(const std::shared_ptr<SocialNetworkPost>& post) {
    if (!post) return;
    // Looked up on the first tap and kept; a failed search is tried again on the next tap.
    if (!postDialog) postDialog = Find<SocialNetworkPostDialog>(true);
    if (!postDialog) {
        Engine::Log::Error("The social network has no post dialog");
        return;
    }
    postDialog->Fill(*post);
    postDialog->Show();
}

} // namespace Core::UI
