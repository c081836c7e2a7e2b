#pragma once

#include "core/ui/TextComponent.h"

namespace Core::UI {

// "VERSION_TEXT_LABEL" with the application's version, refreshed every frame.
class VersionTextLabel : public DynamicTextComponent {
public:
    VersionTextLabel() : DynamicTextComponent("VERSION_TEXT_LABEL") {}
    std::string GetText() override;
};

} // namespace Core::UI
