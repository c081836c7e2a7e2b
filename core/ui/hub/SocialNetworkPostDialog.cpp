/*
 * Fills the dialog of an opened post: picture, caption, counts and one generated row per comment.
 * Captions and comment texts are stored as localization keys and are looked up here, while
 * nicknames are shown as text of their own. The generated rows are remembered so that the next
 * Fill can remove them.
 */
#include "core/ui/hub/SocialNetworkPostDialog.h"

#include "core/career/SocialNetworkPost.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/SocialNetworkComment.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Node.h"
#include "engine/RichText.h"

namespace Core::UI {

using Util::TextUtils;
using Util::Utils;

void SocialNetworkPostDialog::OnCreate() {
    ConfirmationDialog::OnCreate();
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void SocialNetworkPostDialog::Fill(const SocialNetworkPost& post) {
    // The rows of the previous post go first, even if the texts are missing and the rest is
    // skipped. The list is cleared along with them, so it holds no pointers to destroyed rows.
    for (SocialNetworkComment* comment : generatedComments)
        comment->GetNode()->Destroy();
    generatedComments.clear();
    if (!localizationManager) return;
    const auto& texts = *localizationManager;
    if (Image && Image->GetImage()) Image->GetImage()->sprite = post.GetSprite();
    // A key the localization does not know gives an empty caption.
    ScreenText::SetText(Text, post.Text && texts.HasText(*post.Text) ? texts.GetText(*post.Text) : "");
    ScreenText::SetText(Likes,
                        texts.GetText("LIKES_LABEL", Utils::ToColor(Utils::ToPrettyNumber(post.Likes), CountColor)));
    ScreenText::SetText(
        TotalComments,
        texts.GetText("COMMENTS_LABEL", Utils::ToColor(Utils::ToPrettyNumber(post.TotalComments), CountColor)));
    // The caption and counts are already set by now, so a post without comments still shows them.
    if (!post.Comments || !CommentTemplate || !CommentsSpawn) return;
    for (const auto& comment : *post.Comments) {
        if (!comment) continue;
        SocialNetworkComment* row = CommentTemplate(CommentsSpawn);
        // A new separator each time the row is made, as a person's nickname would vary.
        std::string nick = TextUtils::GetPrettyNickNameText(comment->NickName.value_or(""));
        std::string text = comment->Text && texts.HasText(*comment->Text) ? texts.GetText(*comment->Text) : "";
        ScreenText::SetText(row->Comment, Utils::ToColor(Engine::EscapeMarkup(nick), NickNameColor) + " " + text);
        generatedComments.push_back(row);
    }
}

} // namespace Core::UI
