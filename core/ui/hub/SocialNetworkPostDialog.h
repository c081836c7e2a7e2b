/*
 * Declares the dialog for a single opened post. Its owner supplies the nodes and a factory for
 * comment rows, then calls Fill for each post to be shown.
 */
#pragma once

#include "core/ui/ConfirmationDialog.h"
#include "core/ui/Palette.h"

#include <functional>
#include <vector>

namespace Core {
struct SocialNetworkPost;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class SocialNetworkComment;

// A post opened: its picture, the referee's caption, likes, the comment count and up to three comments.
class SocialNetworkPostDialog : public ConfirmationDialog {
public:
    static constexpr const char* CountColor = Palette::Markup::Count;
    static constexpr const char* NickNameColor = Palette::Markup::NickName;

    Engine::Node* Image = nullptr;
    Engine::Node* Text = nullptr;
    Engine::Node* Likes = nullptr;
    Engine::Node* TotalComments = nullptr;
    Engine::Node* CommentsSpawn = nullptr;
    // Makes a comment row under the given parent; while it is empty, Fill adds no rows.
    std::function<SocialNetworkComment*(Engine::Node* parent)> CommentTemplate;

    void OnCreate() override;
    // May be called repeatedly: each call replaces the rows of the one before.
    void Fill(const SocialNetworkPost& post);
    const std::vector<SocialNetworkComment*>& Comments() const { return generatedComments; }

private:
    Localization::LocalizationManager* localizationManager = nullptr;
    // Rows made by the last Fill, whose nodes the next one destroys, so pointers taken from
    // Comments() must not be kept across it.
    std::vector<SocialNetworkComment*> generatedComments;
};

} // namespace Core::UI
