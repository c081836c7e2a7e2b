/*
 * Builds an overlay of developer commands and runs them. The component removes its own node unless
 * the environment asks for the tools and it can claim the single place for them. Otherwise it
 * builds a toggle button, a command panel and a log overlay, the last two hidden at first. The
 * button listeners call the public methods, which use the pointers set while building, so those
 * that touch a panel need a finished build. A separate static switch tells whether sample careers
 * may be used.
 */
#include "core/scenes/DeveloperTools.h"

#include "core/localization/LocalizationManager.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/Scenes.h"
#include "core/ui/LogsOverlayPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

#include <cstdlib>
#include <stdexcept>

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

// The toggle has no art of its own: a plain fill, drawn half transparent over any screen.
constexpr Style::ButtonLook PlainLook{
    .Face = Style::ButtonFace::Plain, .Compact = true, .CaptionSize = 42, .Wrap = true};

// Gives a stretched modal layer that already has its backdrop, so what the caller adds comes after
// it. The layer is returned active, and Build hides it once it is filled.
Engine::Node* ModalPanel(Engine::Node* parent, const std::string& name) {
    Engine::Node* node = parent->AddChild(name);
    node->Stretch();
    node->modal = true;
    node->fillCanvas = true;
    Style::Backdrop(node, "Background", "", 0, UI::Palette::DeveloperBackdrop);
    return node;
}

} // namespace

bool DeveloperTools::Enabled() {
    // Only on request (the game's --developer-tools), so neither players nor screenshots see it.
    const char* flag = std::getenv("COURTCALL_DEVELOPER_TOOLS");
    // The null test must come first, since building a std::string from a null pointer is
    // undefined. Only the exact text 1 counts: an unset variable, 0 or true leaves the tools off.
    return flag && std::string(flag) == "1";
}

namespace {
// Starts false, so sample careers are refused until they are allowed. The value belongs to the
// whole process and not to an instance, so it can be set and asked without one.
bool sampleCareersAllowed = false;
}

void DeveloperTools::AllowSampleCareers(bool allow) {
    sampleCareersAllowed = allow;
}

// Both conditions must hold: allowing sample careers has no effect while the tools are off. The
// environment is read again at each call, not remembered.
bool DeveloperTools::SampleCareersAllowed() {
    return sampleCareersAllowed && Enabled();
}

void DeveloperTools::OnCreate() {
    // The order matters: with the tools off the short circuit skips the claim, so the singleton is
    // not taken by a node about to go. Both panel pointers stay null on this path.
    if (!Enabled() || !ClaimSingleton<DeveloperTools>()) {
        GetNode()->Destroy();
        return;
    }
    Build();
}

void DeveloperTools::Build() {
    Engine::Node* root = GetNode();
    root->Stretch();
    Engine::Node* toggle = Style::TextButton(root, "Toggle", "DEVELOPER_TOOLS_BUTTON", {0, 0, 110, 70},
                                             Style::ButtonKind::Primary, PlainLook)
                               .Root;
    Style::KeepToSide(&toggle->Anchor({1, 0}, {-70, 50}, {110, 70}));
    toggle->opacity = 0.5f;
    // The listener reaches panel through this at the time of the press, so it can be added before
    // panel is assigned below.
    toggle->GetButton()->AddListener([this] { panel->IsActiveSelf() ? Close() : Open(); });

    panel = ModalPanel(root, "Panel");
    Engine::Node* title = Style::KeyLabel(panel, "Title", "DEVELOPER_TOOLS_TITLE", {160, 60, 1600, 100}, 64,
                                          Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    title->GetText()->bold = true;
    int index = 0;
    for (const char* name : SceneLoader::SceneNames) {
        // Four buttons to a row, 410 apart across and 150 down: index 5 is column 1 of row 1, so x
        // is 570 and y is 350. Two rows end at 470, above the language button at 560, which gives
        // room for eight names.
        float x = 160 + float(index % 4) * 410, y = 200 + float(index / 4) * 150;
        // Each listener keeps its own copy of the name, so it does not depend on the loop's
        // variables.
        std::string scene = name;
        Style::TextButton(panel, scene, SceneTitleKey(scene), {x, y, 380, 120}, Style::ButtonKind::Primary,
                          Style::CompactButton)
            .Root->GetButton()
            ->AddListener([this, scene] { LoadScene(scene); });
        ++index;
    }
    Style::TextButton(panel, "Language", "DEVELOPER_LANGUAGE_BUTTON", {160, 560, 560, 120}, Style::ButtonKind::Primary,
                      Style::CompactButton)
        .Root->GetButton()
        ->AddListener([this] { CycleLanguage(); });
    Style::TextButton(panel, "RecordFailure", "DEVELOPER_RECORD_FAILURE_BUTTON", {760, 560, 560, 120},
                      Style::ButtonKind::Primary, Style::CompactButton)
        .Root->GetButton()
        ->AddListener([this] { RecordFailure(); });
    Style::TextButton(panel, "Logs", "DEVELOPER_LOGS_BUTTON", {160, 710, 560, 120}, Style::ButtonKind::Primary,
                      Style::CompactButton)
        .Root->GetButton()
        ->AddListener([this] { ShowLogs(); });
    Style::TextButton(panel, "Close", "CLOSE_BUTTON", {760, 710, 560, 120}, Style::ButtonKind::Primary,
                      Style::CompactButton)
        .Root->GetButton()
        ->AddListener([this] { Close(); });
    panel->SetActive(false);

    // The log component sits on a holder that stays active, and only the overlay under it is
    // hidden. Hiding the view therefore does not switch off the component that has to show it
    // again.
    Engine::Node* logsHolder = root->AddChild("LogsPanel");
    logsHolder->Stretch();
    logsPanel = logsHolder->AddComponent<Logs::LogsOverlayPanel>();
    Engine::Node* overlay = ModalPanel(logsHolder, "Overlay");
    Style::KeyLabel(overlay, "Title", "LOGS_TITLE", {160, 50, 1600, 90}, 56, Palette::Text, Engine::TextAlign::Left,
                    Style::CompactFit)
        ->GetText()
        ->bold = true;
    Engine::Node* text = Style::Label(overlay, "LogsText", "", {160, 150, 1600, 760}, 26, Palette::Text,
                                      Engine::TextAlign::Left, Style::CompactFit);
    // Log lines must appear as written, with nothing in them read as markup.
    text->GetText()->rich = false;
    text->GetText()->valign = Engine::TextVAlign::Top;
    text->GetText()->minFontScale = 0.5f;
    Style::TextButton(overlay, "Close", "CLOSE_BUTTON", {700, 940, 520, 110}, Style::ButtonKind::Primary,
                      Style::CompactButton)
        .Root->GetButton()
        ->AddListener([this] { logsPanel->Hide(); });
    overlay->SetActive(false);
    logsPanel->Overlay = overlay;
    logsPanel->LogsText = text;
}

void DeveloperTools::Open() {
    panel->SetActive(true);
}

void DeveloperTools::Close() {
    panel->SetActive(false);
}

void DeveloperTools::LoadScene(const std::string& scene) {
    // Through the scene's own loader, the way its screens navigate.
    auto* loader = Find<SceneLoader>();
    if (!loader) {
        Engine::Log::Error("No SceneLoader in the scene " + GetScene()->GetName() + " to load " + scene);
        return;
    }
    // Closed only once a loader is found, so a failed jump leaves the panel open for another
    // choice. It comes before the load so that the panel does not stay open over the next scene.
    Close();
    loader->Load(scene);
}

void DeveloperTools::CycleLanguage() {
    auto* localization = Find<Localization::LocalizationManager>(true);
    if (!localization) return;
    using Localization::LanguageKind;
    // Any language other than English leads to English, so Russian is reached only from English.
    localization->ChangeLanguage(localization->CurrentLanguage() == LanguageKind::English ? LanguageKind::Russian
                                                                                          : LanguageKind::English);
}

void DeveloperTools::RecordFailure() {
    // The exception is built and handed to the log but not thrown, so the caller carries on as
    // usual.
    Logs::LogsManager::LogException(std::runtime_error("A test failure recorded from the developer tools"),
                                    FailureLabel);
}

void DeveloperTools::ShowLogs() {
    // The command panel closes first, so that two modal layers are not open together.
    Close();
    logsPanel->Show();
}

} // namespace Core
