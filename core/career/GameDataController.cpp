#include "core/career/GameDataController.h"

#include "core/career/GameDataChecker.h"
#include "core/career/GameDataSerializer.h"
#include "core/logs/LogsManager.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Core {

namespace {
constexpr int ReadAttempts = 3;
}

void GameDataController::OnCreate() {
    if (!ClaimSingleton<GameDataController>()) {
        Destroy();
        return;
    }
}

void GameDataController::OnSceneStart() {
    Load();
}

GameDataController::LoadResult GameDataController::LoadFile(const std::string& name, std::string* bytes) {
    using Engine::FileSystem::ReadError;
    const std::string path = Engine::FileSystem::PathOf(name);
    Engine::FileSystem::ReadResult read;
    // A read refused for a moment (a permission being changed, a device waking up) is not damage.
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        read = Engine::FileSystem::ReadChecked(path, MaxSaveBytes);
        if (read.error != ReadError::Failed) break;
    }
    if (read.error == ReadError::Missing) return LoadResult::Missing;
    Engine::Log::Info("Loading data from: " + path);
    if (read.error == ReadError::NotAFile || read.error == ReadError::Failed) {
        Engine::Log::Error("Could not load saved data: could not read " + read.reason);
        return read.error == ReadError::NotAFile ? LoadResult::NotAFile : LoadResult::Unavailable;
    }
    try {
        if (!read.bytes) throw std::runtime_error("could not read " + read.reason);
        Data = GameDataSerializer::Read(*read.bytes);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Could not load saved data: ") + error.what());
        Logs::LogsManager::LogException(error, "Load Data");
        return LoadResult::Damaged;
    }
    if (!Validate()) return LoadResult::Invalid;
    Engine::Log::Info("Loaded data from: " + path);
    if (bytes) *bytes = std::move(*read.bytes);
    return LoadResult::Loaded;
}

void GameDataController::Load() {
    if (ForceCreateNewData) {
        Engine::Log::Info("Saved game is not found: Using default one");
        Data = GetDefaultData();
        return;
    }
    LoadResult save = LoadFile(SaveFileName);
    if (save == LoadResult::Loaded) {
        FinishLoad();
        return;
    }
    std::string backupBytes;
    if (LoadFile(BackupFileName, &backupBytes) == LoadResult::Loaded) {
        RestoreBackup(save, backupBytes);
        FinishLoad();
        return;
    }
    // No whole backup: an unreadable save is kept aside for a later build or a bug report, so that the menu offers
    // no career it cannot load; the backup, whatever it holds, stays for whoever can read it.
    if (save == LoadResult::Damaged || save == LoadResult::NotAFile)
        Engine::FileSystem::Rename(SaveFileName, UnreadableFileName);
    if (save == LoadResult::Missing) Engine::Log::Info("Saved game is not found: Using default one");
    if (save == LoadResult::Invalid) Engine::Log::Info("Saved data is invalid: Using default one");
    Data = GetDefaultData();
}

void GameDataController::RestoreBackup(LoadResult save, const std::string& backupBytes) {
    Engine::Log::Info("Using the previous save " + Engine::FileSystem::PathOf(BackupFileName));
    // A save that is only unavailable for now stays as it is; the next save keeps it as the backup.
    if (save == LoadResult::Unavailable) return;
    // The recovered career is written as the save first (the damaged file, when it is one, kept as the unreadable
    // copy in the same step), so that a kill at any moment leaves the backup and the career in one of them.
    if (save == LoadResult::NotAFile) Engine::FileSystem::Rename(SaveFileName, UnreadableFileName);
    const bool damagedFile = save == LoadResult::Damaged || save == LoadResult::Invalid;
    if (Engine::FileSystem::WriteAtomic(SaveFileName, backupBytes, damagedFile ? UnreadableFileName : "")) return;
    // No room for a copy (a full disk): the backup itself becomes the save, as renames need none. A kill between
    // the two renames leaves no save and the whole backup, which the next start takes.
    Engine::Log::Error("Could not write the previous save back; moving it in place");
    if (damagedFile) Engine::FileSystem::Rename(SaveFileName, UnreadableFileName);
    Engine::FileSystem::Rename(BackupFileName, SaveFileName);
}

void GameDataController::FinishLoad() {
    // The fixer's repair runs here as well, so that no scene-start hook sees an unrepaired record.
    for (const auto& repair : GameDataChecker::Repair(*Data))
        Engine::Log::Error(repair);
    Data->Fix(levelManager);
    Data->Shop->Fix();
}

bool GameDataController::Save() {
    try {
        if (!Data) throw std::runtime_error("there is no career to save");
        std::string bytes = GameDataSerializer::Write(*Data);
        if (!Engine::FileSystem::WriteAtomic(SaveFileName, bytes, BackupFileName))
            throw std::runtime_error("could not write " + GetDataPath());
        lastSaveFailed = false;
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Could not save game data: ") + error.what());
        Logs::LogsManager::LogException(error, "Save Data");
        lastSaveFailed = true;
        return false;
    }
}

void GameDataController::Reset() {
    Engine::Log::Info("Reseting game data");
    Data = GetDefaultData();
    Data->Season->StartNewSeason(*Data, levelManager);
}

void GameDataController::DeleteSavedGame() {
    if (!Exist()) return;
    try {
        // The backup goes too, or a later unreadable save would bring the deleted career back.
        if (!Engine::FileSystem::Remove(SaveFileName)) throw std::runtime_error("could not delete " + GetDataPath());
        if (Engine::FileSystem::Exists(BackupFileName)) Engine::FileSystem::Remove(BackupFileName);
        Engine::Log::Info("Saved game deleted");
    } catch (const std::exception& error) {
        Logs::LogsManager::LogException(error, "Delete Save Game");
    }
}

bool GameDataController::Exist() const {
    return Engine::FileSystem::Exists(SaveFileName);
}

std::shared_ptr<GameData> GameDataController::GetDefaultData() const {
    auto data = std::make_shared<GameData>();
    if (Data && Data->Settings) {
        data->Settings->Sound = Data->Settings->Sound;
        data->Settings->Vibration = Data->Settings->Vibration;
    }
    return data;
}

bool GameDataController::Validate() const {
    return Data && Data->Player && Data->Statistics && Data->Emails && Data->Achievements && Data->News;
}

std::string GameDataController::GetDataPath() const {
    return Engine::FileSystem::PathOf(SaveFileName);
}

} // namespace Core
