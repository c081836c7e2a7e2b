/*
 * Builds the four-step screen on which a player enters a name, picks a picture, picks a region and
 * reads a notice before the career starts. AddStep gives each step the same frame of progress bar,
 * title, back control and continue button, and BuildPlayerCreationScene fills in the middle and
 * wires the buttons. The steps hold no logic of their own: taps call PlayerCreationController,
 * which receives pointers to the panels, hints and selectable items. Controls are laid out on a
 * canvas 1920 units wide. BeginScreenScene has to come first, since it supplies the services, and
 * FinishScreenScene closes the build with those same services.
 */
#include "core/audio/ButtonClickBase.h"
#include "core/localization/LocalizationManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/ScreenScene.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/TextComponent.h"
#include "core/ui/menu/PlayerCreationController.h"
#include "core/ui/menu/RegionItem.h"
#include "engine/Node.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;
using UI::PlayerCreationController;

// Sets the number of progress bars, their centring and the total shown in the step label. The
// AddStep calls number their steps by hand, so a new step means changing both.
constexpr int StepCount = 4;
constexpr int AvatarCount = 8;

// "Step n of 4" in the current language.
class StepLabel : public UI::DynamicTextComponent {
public:
    explicit StepLabel(int number) : DynamicTextComponent("CREATION_STEP_LABEL"), number(number) {}
    std::string GetText() override {
        // Without a localization manager the label stays empty instead of dereferencing null.
        if (!localizationManager) return {};
        return localizationManager->GetText(Key, number, StepCount);
    }

private:
    int number;
};

// A step of the creation: the step number with its progress bar, the title, the back control and the button
// that leads on (child "ContinueButton").
struct Step {
    // Plain pointers into the scene tree. A Step is a local of the builder and dies with it, while
    // the nodes stay under root.
    Node* Panel = nullptr;
    Node* Content = nullptr;
    Node* Back = nullptr;
    Node* Continue = nullptr;
};

// Builds the common frame under root and leaves Content empty for the caller. No listeners are
// attached here, because where back and continue lead differs from step to step.
Step AddStep(Node* root, const std::string& name, int number, const std::string& titleKey,
             const std::string& continueKey) {
    Step step;
    step.Panel = root->AddChild(name);
    step.Panel->Stretch();
    Node* label = Style::Label(step.Panel, "StepLabel", "", {0, 44, 1920, 56}, Style::SmallSize, Palette::Muted,
                               Engine::TextAlign::Center);
    // The label is created with empty text because its wording comes from this component.
    label->AddComponent<StepLabel>(number);
    for (int i = 0; i < StepCount; ++i) {
        // Centres the row of bars: 4 * 120 + 3 * 16 = 528, so x0 = (1920 - 528) / 2 = 696 and the
        // bars start at 696, 832, 968 and 1104. Bars up to the current step are orange, so step 2
        // shows two orange and two dark.
        float width = 120, gap = 16, x0 = (1920 - StepCount * width - (StepCount - 1) * gap) / 2;
        Style::Box(step.Panel, "Progress" + std::to_string(i + 1), {x0 + float(i) * (width + gap), 108, width, 10},
                   i < number ? Palette::Orange : Palette::NavyLighter, 5);
    }
    Style::Title(step.Panel, "Title", titleKey, {160, 140, 1600, 110}, Style::TitleSize, Engine::TextAlign::Center);
    step.Content = step.Panel->AddChild("Content");
    // The area spans y 270 to 850, between the title, which ends at 250, and the continue button
    // at 900. Rectangles of its children count from its own corner.
    step.Content->SetRect(0, 270, 1920, 580);
    step.Back = AddBackButton(step.Panel);
    step.Continue = Style::TextButton(step.Panel, "ContinueButton", continueKey, {660, 900, 600, 124}).Root;
    return step;
}

} // namespace

void BuildPlayerCreationScene(Engine::Scene& scene) {
    SceneServices services = BeginScreenScene(scene, "Sprites/Backgrounds/MainMenu", 0.7f);
    Node* root = scene.Root();
    SceneLoader* loader = services.Loader;
    auto* controller = root->AddChild("PlayerCreationController")->AddComponent<PlayerCreationController>();

    // 1. The name.
    Step name = AddStep(root, "PlayerNamePanel", 1, "CREATION_NAME_TITLE", "NEXT_BUTTON");
    Node* field = name.Content->AddChild("PlayerName");
    field->SetRect(460, 130, 1000, 150);
    auto& input = field->AddInputField();
    // The limit comes from the controller's own constant, so the field and the controller share
    // one number.
    input.characterLimit = PlayerCreationController::MaxNameLength;
    input.fontSize = 60;
    input.background = Palette::NavyDark;
    // Clearing the field in one tap: on a phone the proposed name is easier to replace than to delete.
    Style::IconButton(name.Content, "ClearButton", "Sprites/UI/Glyphs/Close", {1480, 157, 96, 96})
        .Root->GetButton()
        ->AddListener([field] { field->GetInputField()->SetText(""); });
    Node* nameHint = Style::KeyLabel(name.Content, "Hint", "CREATION_NAME_HINT", {460, 310, 1000, 130}, Style::BodySize,
                                     Palette::Muted, Engine::TextAlign::Center);
    Node* refusedHint =
        Style::KeyLabel(name.Content, "RefusedHint", "CREATION_NAME_REFUSED", {460, 310, 1000, 130}, Style::BodySize,
                        Palette::OrangeLight, Engine::TextAlign::Center, Style::NormalFit, Style::Weight::Bold);
    // Both hints occupy the same rectangle, so the refusal starts hidden to keep the texts from
    // overlapping. The controller gets both nodes below.
    refusedHint->SetActive(false);
    // The first step has no earlier panel, so back leaves for the main menu.
    name.Back->GetButton()->AddListener([loader] { loader->LoadMainMenu(); });
    name.Continue->GetButton()->AddListener([controller] { controller->ShowPlayerAppearancePanel(); });

    // 2. The picture.
    Step look = AddStep(root, "PlayerAppearancePanel", 2, "CREATION_APPEARANCE_TITLE", "NEXT_BUTTON");
    for (int i = 0; i < AvatarCount; ++i) {
        // Four columns are centred: 4 * 250 + 3 * 56 = 1168, so x0 = 376. Integer division picks
        // the row: i = 5 gives column 1, row 1, at x = 682, y = 294. The second row ends at 544,
        // inside the 580 of Content.
        const float cell = 250, gap = 56, x0 = (1920 - 4 * cell - 3 * gap) / 2;
        Node* item = look.Content->AddChild("Avatar" + std::to_string(i + 1));
        item->SetRect(x0 + float(i % 4) * (cell + gap), 10 + float(i / 4) * (cell + 34), cell, cell);
        item->AddButton();
        item->AddComponent<Audio::ItemSelectionClick>();
        Style::Box(item, "Back", {10, 10, cell - 20, cell - 20}, Palette::NavyLighter, (cell - 20) / 2);
        Style::Picture(item, "Picture", "Sprites/Avatars/" + std::to_string(i + 1), {20, 20, cell - 40, cell - 40});
        auto* selection = item->AddComponent<UI::SelectionItem>();
        selection->Mark = Style::Picture(item, "Mark", "Sprites/UI/Selection/Ring", {0, 0, cell, cell});
        // Pushed in loop order, so the index i captured by the listener below matches the item's
        // position in PlayerTypes.
        controller->PlayerTypes.push_back(selection);
        item->GetButton()->AddListener([controller, i] { controller->SelectPlayerItem(i); });
    }
    look.Back->GetButton()->AddListener([controller] { controller->ShowPlayerNamePanel(); });
    look.Continue->GetButton()->AddListener([controller] { controller->ShowRegionsPanel(); });

    // 3. The region.
    Step region = AddStep(root, "RegionsPanel", 3, "CREATION_REGION_TITLE", "NEXT_BUTTON");
    Node* america = Style::Card(region.Content, "America", {600, 90, 720, 220});
    america->AddButton();
    america->AddComponent<Audio::ItemSelectionClick>();
    Style::Picture(america, "Flag", "Sprites/Basketball/America Flag/America", {40, 30, 160, 160});
    Style::KeyLabel(america, "Name", "REGION_AMERICA", {240, 0, 440, 220}, Style::HeadingSize, Palette::White)
        ->GetText()
        ->bold = true;
    auto* americaItem = america->AddComponent<UI::RegionItem>();
    americaItem->Region = Region::America;
    // The frame overhangs the 720 by 220 card by 16 on every side, hence 752 by 252.
    americaItem->Mark = Style::Picture(america, "Mark", "Sprites/UI/Selection/Frame", {-16, -16, 752, 252}, false);
    controller->Regions.push_back(americaItem);
    // The 0 is this item's position in Regions, so another region needs its own index in push
    // order.
    america->GetButton()->AddListener([controller] { controller->SelectRegion(0); });
    Style::KeyLabel(region.Content, "Hint", "CREATION_REGION_HINT", {360, 360, 1200, 120}, Style::BodySize,
                    Palette::Muted, Engine::TextAlign::Center);
    region.Back->GetButton()->AddListener([controller] { controller->ShowPlayerAppearancePanel(); });
    region.Continue->GetButton()->AddListener([controller] { controller->ShowAllNamesFictitiousPanel(); });

    // 4. The notice, and the career begins.
    Step notice = AddStep(root, "AllNamesFictitiousPanel", 4, "CREATION_FICTITIOUS_TITLE", "START_CAREER_BUTTON");
    Node* card = Style::Card(notice.Content, "Card", {360, 60, 1200, 420}, Palette::Navy);
    Style::Picture(card, "Emblem", "Sprites/UI/LogoEmblem", {50, 90, 240, 240});
    Style::KeyLabel(card, "Text", "ALL_NAMES_FICTITIOUS_TEXT", {330, 40, 820, 340}, Style::BodySize);
    notice.Back->GetButton()->AddListener([controller] { controller->ShowRegionsPanel(); });
    notice.Continue->GetButton()->AddListener([controller] { controller->CreatePlayerAndStartNewGame(); });

    // The controller was created before the panels so that the listeners could capture it; these
    // fields are filled once the nodes exist.
    controller->PlayerNamePanel = name.Panel;
    controller->PlayerAppearancePanel = look.Panel;
    controller->RegionsPanel = region.Panel;
    controller->AllNamesFictitiousPanel = notice.Panel;
    controller->PlayerName = field;
    controller->NameHint = nameHint;
    controller->RefusedHint = refusedHint;
    controller->PlayerNameContinueButton = name.Continue;
    controller->PlayerTypeContinueButton = look.Continue;
    controller->RegionContinueButton = region.Continue;

    FinishScreenScene(services);
}

} // namespace Core
