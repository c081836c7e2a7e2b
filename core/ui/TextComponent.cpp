#include "core/ui/TextComponent.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <stdexcept>
#include <typeinfo>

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
    // A plain key's text changes only with the language, so its label is looked up again only then; labels
    // that format their own text (subclasses) refresh every frame.
    if (kind == Kind::Unknown) kind = typeid(*this) == typeid(DynamicTextComponent) ? Kind::Plain : Kind::Formatted;
    if (kind == Kind::Plain && localizationManager && Key == shownKey &&
        localizationManager->CurrentLanguage() == shownLanguage && textElement)
        return;
    UpdateText();
    if (localizationManager) {
        shownKey = Key;
        shownLanguage = localizationManager->CurrentLanguage();
    }
}

} // namespace Core::UI
