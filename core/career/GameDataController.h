#pragma once

#include "core/career/GameData.h"
#include "engine/Background.h"
#include "engine/Component.h"

#include <memory>
#include <string>

namespace Core {

class LevelManager;

// The career store: owns the current record for the whole run, loads it from the save file when its scene starts
// and writes it back at the save moments. Scenes create it before every other component, so its load runs
// before any other scene-start hook reads the record. A second instance removes itself.
//
// A save never overwrites the file in place: the new stream goes to a temporary file that replaces the save in
// one rename, and the previous save stays as the backup. A save that cannot be read is moved aside, not deleted,
// and the backup is tried before a fresh record is used; so is one that lacks what every career has, when the
// backup is whole.
class GameDataController : public Engine::Component, public Engine::BackgroundListener {
public:
    static constexpr const char* SaveFileName = "qmk_save_2_0";
    static constexpr const char* BackupFileName = "qmk_save_2_0.bak";
    static constexpr const char* UnreadableFileName = "qmk_save_2_0.bad";

    std::shared_ptr<GameData> Data;
    bool ForceCreateNewData = false; // scene setting: ignore an existing file at load

    void OnCreate() override;
    void OnSceneStart() override;
    // A saved career is saved again when the app goes to the background.
    void OnBackground() override;

    void Load();
    // False when the record could not be written; the file then still holds the previous save.
    bool Save();
    // Whether the newest save of this run failed: the hub tells the player, whose career is then only in memory.
    bool LastSaveFailed() const { return lastSaveFailed; }
    void Reset();
    void DeleteSavedGame();
    bool Exist() const;
    std::shared_ptr<GameData> GetDefaultData() const;
    bool Validate() const;
    std::string GetDataPath() const;

private:
    LevelManager* levelManager = nullptr;
    bool lastSaveFailed = false;

    enum class LoadResult { Loaded, Invalid, Failed };
    LoadResult LoadFile(const std::string& name);
    void RestoreBackup();
    void FinishLoad();
};

} // namespace Core
