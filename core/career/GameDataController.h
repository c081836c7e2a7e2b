#pragma once

#include "core/career/GameData.h"
#include "engine/Component.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Core {

class LevelManager;

// The career store: owns the current record for the whole run, loads it from the save file when its scene starts
// and writes it back at the save moments. Scenes create it before every other component, so its load runs
// before any other scene-start hook reads the record. A second instance removes itself.
//
// A save never overwrites the file in place: the new stream goes to a temporary file that replaces the save in
// one rename, and the previous save stays as the backup. Whatever stands in the save's place (nothing, a folder,
// a damaged file, a record that lacks what every career has), a whole backup is the career: it is written back
// as the save before the damaged one is moved aside, and the backup itself is never touched by a load. A save
// that only could not be read this time (a permission, a busy device) is tried again and left where it is.
class GameDataController : public Engine::Component {
public:
    static constexpr const char* SaveFileName = "qmk_save_2_0";
    static constexpr const char* BackupFileName = "qmk_save_2_0.bak";
    static constexpr const char* UnreadableFileName = "qmk_save_2_0.bad";
    // Far above any career's save (tens of kilobytes); a larger file is damaged, not read into memory.
    static constexpr std::size_t MaxSaveBytes = std::size_t(4) << 20;

    std::shared_ptr<GameData> Data;
    bool ForceCreateNewData = false; // scene setting: ignore an existing file at load

    void OnCreate() override;
    void OnSceneStart() override;
    // A saved career is saved again when the app goes to the background.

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
    // The level rules live above the career record; their component introduces itself when it is created, which
    // is before any career is loaded (loading waits for the scene to start).
    void UseLevelManager(LevelManager* manager) { levelManager = manager; }

private:
    LevelManager* levelManager = nullptr;
    bool lastSaveFailed = false;

    enum class LoadResult { Loaded, Invalid, Damaged, Missing, NotAFile, Unavailable };
    LoadResult LoadFile(const std::string& name, std::string* bytes = nullptr);
    void RestoreBackup(LoadResult save, const std::string& backupBytes);
    void FinishLoad();
};

} // namespace Core
