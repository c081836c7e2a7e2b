#include "core/ui/TextComponent.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <stdexcept>

namespace Core::UI {

void TextComponent::OnCreate() {
    localizationManager = Find<Localization::LocalizationManager>(true);
    textElement = GetNode()->GetText();
}

void TextComponent::OnSceneStart() {
    UpdateText();
}

std::string TextComponent::GetText() {
    if (!localizationManager) localizationManager = Find<Localization::LocalizationManager>(true);
    if (!localizationManager) {
        Engine::Log::Error("No localization for the label " + GetNode()->GetPath());
        return Key;
    }
    return localizationManager->GetText(Key);
}

void TextComponent::UpdateText() {
    if (!textElement) textElement = GetNode()->GetText();
    if (!textElement) throw std::logic_error("No text element found on " + GetNode()->GetPath());
    textElement->SetText(GetText());
}

void DynamicTextComponent::OnFrame() {
    UpdateText();
}

} // namespace Core::UI
