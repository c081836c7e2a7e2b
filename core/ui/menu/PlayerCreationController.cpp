/*
 * Walks the player through creating a referee and turns the choices into a saved career. One panel
 * is shown at a time, and OnFrame enables a panel's continue button once its choice is valid. The
 * name stays in the input field until the end, while picture and region are kept in members.
 * CreatePlayerAndStartNewGame checks everything again, draws the first game, creates the referee,
 * saves and only then loads the game.
 */
#include "core/ui/menu/PlayerCreationController.h"

#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"
#include "core/ui/GuideProgress.h"
#include "core/ui/menu/RegionItem.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/Utf8.h"

namespace Core::UI {

namespace {

// White space and the characters that draw nothing (zero-width spaces and joiners, direction marks, fillers,
// variation selectors): a name of only these would show as an empty one.
bool IsInvisible(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x61C ||
           c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xE0000 && c <= 0xE0FFF);
}

} // namespace

void PlayerCreationController::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    levelManager = Find<LevelManager>(true);
    sceneLoader = Find<SceneLoader>(true);
}

void PlayerCreationController::OnSceneStart() {
    Logs::LogsManager::ResetLogs();
    // Every visit proposes the next number, whatever name the player then types.
    int number = Engine::Preferences::GetInt(PlayerNumberKey, 1);
    if (PlayerName && PlayerName->GetInputField() && localizationManager) {
        Engine::InputField* field = PlayerName->GetInputField();
        field->placeholder = localizationManager->GetText("CREATION_NAME_PLACEHOLDER");
        // With nothing stored the number is 1, so the first visit proposes 1 and leaves 2 for the
        // next.
        field->SetText(localizationManager->GetText("PLAYER_NAME", number));
    }
    if (PlayerName && PlayerName->GetInputField())
        PlayerName->GetInputField()->onRefused = [this] {
            // Each refusal restarts the wait: refused at 10 s the hint ends at 13 s, and refused
            // again at 12 s it ends at 15 s.
            refusedUntil = Engine::Time::Now() + RefusedHintSeconds;
            ShowRefusedHint(true);
        };
    // Also brings the usual hint into view, as the two hints are switched as a pair.
    ShowRefusedHint(false);
    Engine::Preferences::SetInt(PlayerNumberKey, number + 1);
    ShowPlayerNamePanel();
}

void PlayerCreationController::OnFrame() {
    // A negative time means that no hint is waiting to end; resetting it makes the switch back
    // happen once per refusal.
    if (refusedUntil >= 0 && Engine::Time::Now() >= refusedUntil) {
        refusedUntil = -1;
        ShowRefusedHint(false);
    }
    // Only the shown panel's button is refreshed, so its state follows the text or choice without
    // any change event.
    if (PlayerNamePanel && PlayerNamePanel->IsActiveSelf())
        SetInteractable(PlayerNameContinueButton, IsNameAcceptable(GetPlayerName()));
    if (PlayerAppearancePanel && PlayerAppearancePanel->IsActiveSelf())
        SetInteractable(PlayerTypeContinueButton, selectedPlayerIndex >= 0);
    if (RegionsPanel && RegionsPanel->IsActiveSelf()) SetInteractable(RegionContinueButton, regionSelected);
}

void PlayerCreationController::ShowOnly(Engine::Node* panel) {
    // All panels are turned off before the wanted one is turned on, so a null panel leaves none
    // showing.
    for (Engine::Node* each : {PlayerNamePanel, PlayerAppearancePanel, RegionsPanel, AllNamesFictitiousPanel})
        if (each) each->SetActive(false);
    if (panel) panel->SetActive(true);
}

void PlayerCreationController::ShowPlayerNamePanel() {
    ShowOnly(PlayerNamePanel);
}

void PlayerCreationController::ShowPlayerAppearancePanel() {
    ShowOnly(PlayerAppearancePanel);
}

void PlayerCreationController::ShowRegionsPanel() {
    ShowOnly(RegionsPanel);
}

void PlayerCreationController::ShowAllNamesFictitiousPanel() {
    ShowOnly(AllNamesFictitiousPanel);
}

void PlayerCreationController::SelectPlayerItem(int index) {
    // A negative index matches no item: every picture is unselected and the continue button is
    // disabled on the next frame its panel shows.
    selectedPlayerIndex = index;
    for (std::size_t i = 0; i < PlayerTypes.size(); ++i)
        if (PlayerTypes[i]) int(i) == index ? PlayerTypes[i]->Select() : PlayerTypes[i]->UnSelect();
}

void PlayerCreationController::SelectRegion(int index) {
    // A bad index returns before anything changes, so an earlier choice of region stays in force.
    if (index < 0 || index >= int(Regions.size()) || !Regions[std::size_t(index)]) {
        Engine::Log::Error("No region item " + std::to_string(index));
        return;
    }
    selectedRegion = Regions[std::size_t(index)]->Region;
    // The flag is needed because selectedRegion starts as America, a real region, and so cannot
    // tell whether the player has chosen.
    regionSelected = true;
    for (std::size_t i = 0; i < Regions.size(); ++i)
        if (Regions[i]) int(i) == index ? Regions[i]->Select() : Regions[i]->UnSelect();
}

void PlayerCreationController::CreatePlayerAndStartNewGame() {
    if (created) return;
    std::string name = CleanName(GetPlayerName());
    // The check runs on the cleaned name, since cutting it to MaxNameLength may leave only
    // invisible characters even though the typed text passed in OnFrame.
    if (!IsNameAcceptable(name) || selectedPlayerIndex < 0 || !regionSelected) return;
    if (!gameDataController || !gameDataController->Data) {
        Engine::Log::Error("Player creation has no career store");
        return;
    }
    // Set only after the checks, so a refused attempt can be repeated, and before the work, so a
    // second press cannot create another career.
    created = true;
    // The first game is drawn for the fresh career before its referee exists.
    std::shared_ptr<GameInfo> firstGame = levelManager
                                              ? levelManager->GenerateNextGame(nullptr)
                                              : LevelManager::GenerateNextGame(*gameDataController->Data, nullptr);
    // The list index counts from 0 and the career's picture number from 1: the first picture is
    // passed as 1.
    gameDataController->Data->CreateNewPlayer(name, selectedPlayerIndex + 1, selectedRegion, firstGame);
    gameDataController->Save();
    // A new referee is guided through the first calls.
    Guide::Arm();
    if (sceneLoader) sceneLoader->LoadGame();
}

std::string PlayerCreationController::GetPlayerName() const {
    if (!PlayerName || !PlayerName->GetInputField()) return {};
    return PlayerName->GetInputField()->GetText();
}

bool PlayerCreationController::IsNameAcceptable(std::string_view name) {
    // Steps by whole UTF-8 sequences so that Decode starts at a code point. One visible character
    // is enough: two spaces and an "A" pass at the third, while an empty name skips the loop and
    // is refused.
    for (std::size_t i = 0; i < name.size(); i += Engine::Utf8::SequenceLength(name, i))
        if (!IsInvisible(Engine::Utf8::Decode(name, i))) return true;
    return false;
}

std::string PlayerCreationController::CleanName(std::string_view name) {
    // The same rule as the name field applies to what it is given.
    Engine::InputField field;
    // The limit must be in place before SetText, which applies it to the text.
    field.characterLimit = MaxNameLength;
    field.SetText(std::string(name));
    return field.GetText();
}

void PlayerCreationController::ShowRefusedHint(bool shown) {
    if (RefusedHint) RefusedHint->SetActive(shown);
    if (NameHint) NameHint->SetActive(!shown);
}

void PlayerCreationController::SetInteractable(Engine::Node* button, bool interactable) {
    if (button && button->GetButton()) button->GetButton()->interactable = interactable;
}

} // namespace Core::UI
