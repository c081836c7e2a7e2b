#pragma once

namespace Core {

// The user's switches.
struct SettingsData {
    bool Sound = true;
    bool Vibration = true;
};

} // namespace Core
