/*
 * Fetches the listeners from the runtime and calls them in turn, with the try inside the loop; a
 * thrown type not derived from std::exception leaves the loop.
 */
#include "engine/Background.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <exception>
#include <string>

namespace Engine {

void NotifyBackground(Runtime& runtime) {
    for (BackgroundListener* listener : runtime.FindAllComponents<BackgroundListener>(false)) {
        try {
            listener->OnBackground();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in OnBackground: ") + e.what());
        }
    }
}

} // namespace Engine
