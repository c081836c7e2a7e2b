#pragma once

#include "core/localization/LocalizationManager.h"
#include "core/simulation/MissingBindings.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <initializer_list>
#include <string>

// The screen elements of the driver and its parts are scene settings, so each may be missing: these do nothing
// then.
namespace Core::Simulation {

inline void SetLabel(Engine::Node* node, const std::string& text) {
    if (node) node->AddText().SetText(text);
}

inline void SetShown(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// A text of the match screen. Without the text service (tests, tools) or the key, the label shows its key.
inline std::string TextOrKey(const Localization::LocalizationManager* texts, const std::string& key,
                             std::initializer_list<Localization::FormatArg> args = {}) {
    if (!texts || !texts->HasText(key)) return key;
    return args.size() ? texts->GetText(key, args) : texts->GetText(key);
}

} // namespace Core::Simulation
