#include "core/scenes/GamePanels.h"

// Until the inbox and the social network exist, their sections say they come later.
namespace Core::HubPanels {

UI::EmailsOverlayPanel* AddEmails(Engine::Node*) {
    return nullptr;
}

UI::SocialNetworkPanel* AddSocialNetwork(Engine::Node*) {
    return nullptr;
}

} // namespace Core::HubPanels
