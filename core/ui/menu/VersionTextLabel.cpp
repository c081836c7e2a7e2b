/*
 * Builds the version label's text, looking up the localization manager on demand and showing the
 * bare version while none is found.
 */
#include "core/ui/menu/VersionTextLabel.h"

#include "core/localization/LocalizationManager.h"
#include "engine/Device.h"

namespace Core::UI {

std::string VersionTextLabel::GetText() {
    if (!localizationManager) localizationManager = Find<Localization::LocalizationManager>(true);
    if (!localizationManager) return Engine::Device::Version();
    return localizationManager->GetText(Key, Engine::Device::Version());
}

} // namespace Core::UI
