#pragma once

#include "core/localization/LanguageKind.h"
#include "engine/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::UI {

// A label that shows the localized text of Key. It fills itself when its scene starts; a DynamicTextComponent
// fills itself every frame, so it follows a change of language at once.
class TextComponent : public Engine::Component {
public:
    std::string Key;

    TextComponent() = default;
    explicit TextComponent(std::string key) : Key(std::move(key)) {}

    void OnCreate() override;
    void OnSceneStart() override;
    virtual std::string GetText();
    // Throws std::logic_error when the label's node has no text element.
    void UpdateText();

protected:
    Localization::LocalizationManager* localizationManager = nullptr;
    Engine::Text* textElement = nullptr;
};

class DynamicTextComponent : public TextComponent {
public:
    using TextComponent::TextComponent;
    void OnFrame() override;

private:
    std::string shownKey;
    Localization::LanguageKind shownLanguage{};
    // Whether this is a plain key's label rather than a subclass's, known from the first frame on (the type
    // comparison compares names).
    enum class Kind : unsigned char { Unknown, Plain, Formatted } kind = Kind::Unknown;
};

} // namespace Core::UI
