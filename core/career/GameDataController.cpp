#include "core/career/GameDataController.h"

#include "core/career/GameDataChecker.h"
#include "core/career/GameDataSerializer.h"
#include "core/logs/LogsManager.h"
#include "core/progress/LevelManager.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <stdexcept>

namespace Core {

void GameDataController::OnCreate() {
    if (!ClaimSingleton<GameDataController>()) {
        Destroy();
        return;
    }
    levelManager = Find<LevelManager>();
}

void GameDataController::OnSceneStart() {
    Load();
}

void GameDataController::OnBackground() {
    if (Data && Exist()) Save();
}

GameDataController::LoadResult GameDataController::LoadFile(const std::string& name) {
    const std::string path = Engine::FileSystem::PathOf(name);
    Engine::Log::Info("Loading data from: " + path);
    try {
        auto bytes = Engine::FileSystem::Read(name);
        if (!bytes) throw std::runtime_error("could not read " + path);
        Data = GameDataSerializer::Read(*bytes);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Could not load saved data: ") + error.what());
        Logs::LogsManager::LogException(error, "Load Data");
        return LoadResult::Failed;
    }
    if (!Validate()) return LoadResult::Invalid;
    Engine::Log::Info("Loaded data from: " + path);
    return LoadResult::Loaded;
}

void GameDataController::Load() {
    if (!Exist() || ForceCreateNewData) {
        Engine::Log::Info("Saved game is not found: Using default one");
        Data = GetDefaultData();
        return;
    }
    LoadResult result = LoadFile(SaveFileName);
    const bool hasBackup = Engine::FileSystem::Exists(BackupFileName);
    if (result == LoadResult::Failed) {
        // Keep the unreadable file for a later build or a bug report, and fall back on the previous save.
        Engine::FileSystem::Rename(SaveFileName, UnreadableFileName);
        if (hasBackup) result = LoadFile(BackupFileName);
        if (result == LoadResult::Loaded) RestoreBackup();
    } else if (result == LoadResult::Invalid && hasBackup && LoadFile(BackupFileName) == LoadResult::Loaded) {
        // A save that lacks what every career has gives way to a whole previous save, and is kept aside as an
        // unreadable one is. Without one it stays where it is, for the next save to overwrite.
        Engine::FileSystem::Rename(SaveFileName, UnreadableFileName);
        RestoreBackup();
        result = LoadResult::Loaded;
    }
    if (result == LoadResult::Loaded) {
        FinishLoad();
        return;
    }
    if (result == LoadResult::Invalid) Engine::Log::Info("Saved data is invalid: Using default one");
    Data = GetDefaultData();
}

void GameDataController::RestoreBackup() {
    // The recovered career is the save again, so that the menu offers to continue it. With no room for a copy (a
    // full disk), the backup itself becomes the save: a rename needs none.
    auto bytes = Engine::FileSystem::Read(BackupFileName);
    if (bytes && !Engine::FileSystem::WriteAtomic(SaveFileName, *bytes))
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
