/*
 * Builds the main menu: the logo, a column of four buttons, a version label, a card that leads to
 * another game, a log viewer and two confirmation dialogs. Choices about the career go to the
 * MainMenuController, while settings and credits go straight to the SceneLoader. The dialogs are
 * built last, so they cover the menu, and the back key falls back to the one that asks about
 * quitting.
 */
#include "core/audio/ButtonClickBase.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/ScreenScene.h"
#include "core/ui/BackKey.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/LogsOverlayPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/menu/MainMenuController.h"
#include "core/ui/menu/SettingsMenuController.h"
#include "core/ui/menu/VersionTextLabel.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;

constexpr const char* SiblingGameLink = "https://play.google.com/store/apps/details?id=games.courtcall.tolvami";

// The component sits on the holder and shows or hides a child overlay, so hiding the overlay does
// not switch off the node that carries the component.
void AddLogsPanel(Node* root) {
    Node* holder = root->AddChild("Logs");
    holder->Stretch();
    auto* panel = holder->AddComponent<Logs::LogsOverlayPanel>();
    Style::OverlayParts parts = Style::Overlay(holder, "Overlay", "LOGS_TITLE");
    Node* text = Style::Label(parts.Body, "LogsText", "", {0, 0, 1552, 740}, 30);
    // Log lines are shown as written. With markup on, characters in a message could be taken for
    // tags.
    text->GetText()->rich = false;
    text->GetText()->valign = Engine::TextVAlign::Top;
    text->GetText()->minFontScale = 0.7f;
    panel->Overlay = parts.Root;
    panel->LogsText = text;
    parts.Close->GetButton()->AddListener([panel] { panel->Hide(); });

    Node* open = Style::IconButton(root, "LogsButton", "Sprites/Icons/Hub/Logs", {40, 40, 104, 104}).Root;
    Style::KeepToSide(open)->opacity = 0.7f;
    open->GetButton()->AddListener([panel] { panel->Show(); });
    // The button lies under the panel it opens.
    open->SetSiblingIndex(holder->GetSiblingIndex());
}

} // namespace

void BuildMainMenuScene(Engine::Scene& scene) {
    SceneServices services = BeginScreenScene(scene, "Sprites/Backgrounds/MainMenu", 0.45f);
    Node* root = scene.Root();
    SceneLoader* loader = services.Loader;

    Node* logo = Style::Picture(root, "Logo", "Sprites/UI/Logo", {0, 0, 1000, 300});
    logo->Anchor({0.5f, 0}, {0, 215}, {1000, 300});

    // Created before the buttons, whose listeners capture it; its own fields are filled further
    // down.
    auto* controller = root->AddChild("MainMenuController")->AddComponent<UI::MainMenuController>();

    Node* menu = root->AddChild("Menu");
    // Four buttons of 120 at steps of 140 start at 0, 140, 280 and 420 and end at 540, the height
    // given here. A fifth needs a taller node.
    menu->Anchor({0.5f, 0}, {0, 700}, {640, 540});
    Node* continueButton = Style::TextButton(menu, "ContinueButton", "CONTINUE_BUTTON", {0, 0, 640, 120}).Root;
    continueButton->GetButton()->AddListener([controller] { controller->ContinueGame(); });
    Style::TextButton(menu, "NewGameButton", "NEW_GAME_BUTTON", {0, 140, 640, 120}, Style::ButtonKind::Secondary)
        .Root->GetButton()
        ->AddListener([controller] { controller->StartNewGame(); });
    Style::TextButton(menu, "SettingsButton", "SETTINGS_BUTTON", {0, 280, 640, 120}, Style::ButtonKind::Secondary)
        .Root->GetButton()
        ->AddListener([loader] {
            // Set before the load, so that leaving the settings leads back to this menu and not to
            // the hub, which sets the same static field.
            UI::SettingsMenuController::ReturnScene = SceneLoader::MainMenu;
            loader->LoadSettings();
        });
    Style::TextButton(menu, "CreditsButton", "CREDITS_BUTTON", {0, 420, 640, 120}, Style::ButtonKind::Secondary)
        .Root->GetButton()
        ->AddListener([loader] { loader->LoadCredits(); });
    controller->ContinueButton = continueButton;

    Node* version = Style::Label(root, "VersionLabel", "", {48, 1004, 700, 52}, Style::SmallSize, Palette::Muted);
    // The component is put on the label's own node; the label is created without text.
    Style::KeepToSide(version)->AddComponent<UI::VersionTextLabel>();

    // Our football referee game, behind its banner.
    Node* ourGame = Style::Card(root, "OurGameButton", {1456, 760, 416, 276}, Palette::Navy);
    // This is a plain card, not one of the ready-made buttons, so the button, the click component
    // and the store component are added one by one.
    Style::KeepToSide(ourGame)->AddButton();
    ourGame->AddComponent<Audio::ButtonClick>();
    auto* store = ourGame->AddComponent<Audio::OurGameButton>();
    store->GooglePlayLink = SiblingGameLink;
    store->AppStoreLink = SiblingGameLink;
    Style::Picture(ourGame, "Banner", "Our Game Icons/TolvamiWide", {24, 20, 368, 184});
    Style::KeyLabel(ourGame, "Caption", "OUR_GAME_BUTTON", {16, 210, 384, 56}, Style::SmallSize, Palette::OrangeLight,
                    Engine::TextAlign::Center)
        ->GetText()
        ->bold = true;

    AddLogsPanel(root);

    Style::DialogParts dialog =
        Style::Dialog(root, "NewGameConfirmationDialog", "NEW_GAME_CONFIRM_TITLE", "NEW_GAME_CONFIRM_OK",
                      "CANCEL_BUTTON", {1200, 640}, Style::ButtonKind::Bad);
    Node* text = Style::KeyLabel(dialog.Body, "Text", "NEW_GAME_CONFIRM_TEXT", {0, 0, 1072, 300}, Style::BodySize,
                                 Palette::Text, Engine::TextAlign::Center);
    text->GetText()->valign = Engine::TextVAlign::Middle;
    auto* confirmation = AttachDialog<UI::ConfirmationDialog>(dialog);
    // A new career takes two steps: the menu button calls StartNewGame, and the dialog's
    // confirming button calls AcceptNewGame. The controller is given the dialog so that it can ask
    // in between.
    dialog.Ok->GetButton()->AddListener([controller] { controller->AcceptNewGame(); });
    controller->NewGameConfirmationDialog = confirmation;

    // The back key on the menu itself asks whether to leave the game.
    Style::DialogParts quit = Style::Dialog(root, "QuitConfirmationDialog", "QUIT_CONFIRM_TITLE", "QUIT_CONFIRM_OK",
                                            "CANCEL_BUTTON", {1100, 560}, Style::ButtonKind::Bad);
    auto* quitDialog = AttachDialog<UI::ConfirmationDialog>(quit);
    quit.Ok->GetButton()->AddListener([] { Engine::Runtime::Get().Quit(0); });
    // The key opens the dialog instead of quitting directly, and the quit itself hangs on the
    // dialog's confirming button alone.
    UI::OnBackFallback(root, [quitDialog] { quitDialog->Show(); });

    FinishScreenScene(services);
}

} // namespace Core
