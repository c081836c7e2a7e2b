/*
 * Passes device requests to the current runtime's platform and file requests to the installed
 * FileExchange. Either may be absent: the calls then do nothing or return false. The exchange and
 * the keep-awake flag are process-wide and do not depend on a runtime.
 */
#include "engine/Device.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cctype>

#ifndef COURTCALL_VERSION_STRING
// Used when the build defines no version.
#define COURTCALL_VERSION_STRING "0.0.0"
#endif

namespace Engine::Device {

namespace {
bool keptAwake = false;
std::unique_ptr<FileExchange>& Exchange() {
    static std::unique_ptr<FileExchange> exchange;
    return exchange;
}
Platform* CurrentPlatform() {
    // Exists is asked first because these functions may be called while there is no runtime.
    return Runtime::Exists() ? &Runtime::Get().GetPlatform() : nullptr;
}
} // namespace

void Vibrate(int milliseconds) {
    if (auto* platform = CurrentPlatform()) platform->Vibrate(milliseconds);
}

void SetKeepAwake(bool awake) {
    // Recorded even without a platform, so IsKeptAwake tells the last request, not what the
    // platform made of it.
    keptAwake = awake;
    if (auto* platform = CurrentPlatform()) platform->SetKeepAwake(awake);
}

bool IsKeptAwake() {
    return keptAwake;
}

bool IsWebAddress(const std::string& address) {
    std::string lower = address.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    std::size_t hostStart = address.find("//") + 2;
    if (hostStart >= address.size()) return false;
    // No spaces or control characters: the address goes to a browser, never to a shell.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7F || c == '"' || c == '\\'; });
}

bool OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Error("Refused to open an address that is not http or https: " + address.substr(0, 200));
        return false;
    }
    auto* platform = CurrentPlatform();
    return platform && platform->OpenAddress(address);
}

std::string Version() {
    return COURTCALL_VERSION_STRING;
}

void SetFileExchange(std::unique_ptr<FileExchange> exchange) {
    Exchange() = std::move(exchange);
}

bool CanExchangeFiles() {
    return Exchange() != nullptr;
}

bool ExportFile(const std::string& name, const std::string& downloadName) {
    // Names become full paths only here and in ImportFile; the exchange itself works on paths.
    if (!Exchange() || !FileSystem::Exists(name)) return false;
    return Exchange()->Export(FileSystem::PathOf(name), downloadName);
}

void ImportFile(const std::string& name, const std::string& keepPreviousAs) {
    if (Exchange()) Exchange()->Import(FileSystem::PathOf(name), FileSystem::PathOf(keepPreviousAs));
}

} // namespace Engine::Device
