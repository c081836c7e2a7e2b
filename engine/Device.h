#pragma once

#include <memory>
#include <string>

namespace Engine::Device {

void Vibrate(int milliseconds = 400);
void SetKeepAwake(bool awake);
bool IsKeptAwake();
// Opens an http or https address in the platform's browser; anything else is logged and refused.
bool OpenAddress(const std::string& address);
bool IsWebAddress(const std::string& address);
std::string Version();

// Moving a file of the data folder to and from the user's own files (a browser's download and file picker), so a
// career can go from one device to another. Only where the platform installs one.
class FileExchange {
public:
    virtual ~FileExchange() = default;
    // Offers the file at path as a download named downloadName.
    virtual bool Export(const std::string& path, const std::string& downloadName) = 0;
    // Asks the user for a file; the picked one replaces the file at path (the old one kept as keepPreviousAs) and
    // the game starts again with it.
    virtual void Import(const std::string& path, const std::string& keepPreviousAs) = 0;
};
void SetFileExchange(std::unique_ptr<FileExchange> exchange);
bool CanExchangeFiles();
// Names are relative to the data folder. Export fails when there is no such file or no exchange.
bool ExportFile(const std::string& name, const std::string& downloadName);
void ImportFile(const std::string& name, const std::string& keepPreviousAs);

} // namespace Engine::Device
