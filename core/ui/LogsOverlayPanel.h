#pragma once

#include "core/ui/OverlayCanvas.h"

namespace Core::Logs {

// The hidden panel that shows the exception log.
class LogsOverlayPanel : public UI::OverlayCanvas {
public:
    Engine::Node* LogsText = nullptr;

    void Show() override;
};

} // namespace Core::Logs
