#pragma once

#include <string>

namespace Engine::Device {

void Vibrate(int milliseconds = 400);
void SetKeepAwake(bool awake);
bool IsKeptAwake();
// Opens an http or https address in the platform's browser; anything else is logged and refused.
bool OpenAddress(const std::string& address);
bool IsWebAddress(const std::string& address);
std::string Version();

} // namespace Engine::Device
