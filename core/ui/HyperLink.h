#pragma once

#include "engine/Component.h"

#include <string>

namespace Core::UI {

// On a rich text label with <link=ADDRESS> parts: a tap on a link opens its address in the browser. Only http and
// https addresses are opened; anything else is logged and refused. A tap beside the links does nothing.
class HyperLink : public Engine::Component {
public:
    void OnSceneStart() override;
    // What a tap on the link with this id does.
    void OnLink(const std::string& linkId);
};

} // namespace Core::UI
