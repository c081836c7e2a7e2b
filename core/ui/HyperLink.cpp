/*
 * Hooks the text's link taps up to OnLink, which opens an address only after it passes the web
 * address check.
 */
#include "core/ui/HyperLink.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void HyperLink::OnSceneStart() {
    Engine::Text* text = GetNode()->GetText();
    if (!text) {
        Engine::Log::Error("A hyperlink without a text on " + GetNode()->GetPath());
        return;
    }
    text->onLink = [this](const std::string& linkId) {
        if (!IsDestroyed()) OnLink(linkId);
    };
}

void HyperLink::OnLink(const std::string& linkId) {
    if (!Engine::Device::IsWebAddress(linkId)) {
        // Only the first 200 characters are logged, so a very long link cannot flood the log.
        Engine::Log::Error("Refused to open a link that is not an http or https address: " + linkId.substr(0, 200));
        return;
    }
    Engine::Device::OpenAddress(linkId);
}

} // namespace Core::UI
