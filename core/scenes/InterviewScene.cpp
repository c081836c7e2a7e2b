
/*
 * Builds the interview screen and a small developer scene that leads into it. The screen has a
 * question panel with two answers and a result panel, both hidden at first; the
 * InterviewSceneController receives pointers to their texts and nodes, and the buttons do no more
 * than call it. The developer scene holds one component, which swaps in a sample career when the
 * scene starts and then asks the SceneLoader for the interview.
 */
#include "core/career/GameDataController.h"
#include "core/competitions/PlayerNameController.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"
#include "core/scenes/DeveloperTools.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/Scenes.h"
#include "core/ui/InterviewSceneController.h"
#include "core/ui/OverlayCanvas.h"
#include "core/ui/Palette.h"
#include "core/ui/SampleCareer.h"
#include "core/ui/Style.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

using Engine::Color;
using Engine::Node;

// The screen's roles, mapped to the palette once. Accent, for example, colours the panel outlines,
// the answer markers, the player's frame and the reporter's name, so a change here moves them
// together.
constexpr Color Card = UI::Palette::Navy;
constexpr Color Raised = UI::Palette::NavyLighter;
constexpr Color Secondary = UI::Palette::Muted;
constexpr Color Accent = UI::Palette::Orange;
constexpr Color LightText = UI::Palette::Text;

// The image has no sprite: the look comes from the fill, the corner radius and the outline. At an
// alpha of 0.92 a little of the background shows through.
Node* Panel(Node* parent, const std::string& name, Engine::Rect rect) {
    Node* panel = parent->AddChild(name);
    panel->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = panel->AddImage();
    image.color = Card.WithAlpha(0.92f);
    image.cornerRadius = 36;
    image.outline = Accent;
    image.outlineWidth = 4;
    return panel;
}

// Backdrop takes no rect, so the size is set afterwards. With preserveAspect the sprite is fitted
// without stretching and may cover less than the rect.
Node* Picture(Node* parent, const std::string& name, const std::string& sprite, Engine::Rect rect) {
    Node* node = Style::Backdrop(parent, name, sprite, 0, Raised);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    node->GetImage()->preserveAspect = true;
    return node;
}

// An answer: a raised card with the answer's text, which the controller sets.
struct AnswerParts {
    // Root takes the click and Caption takes the text. They are returned together because the
    // caller wires them to different fields and handlers of the controller.
    Node* Root = nullptr;
    Node* Caption = nullptr;
};
// The layout follows the rect. In an answer of 820 x 170 the round marker spans 71 to 99 in
// height, which centres it, and the label runs from 80 to 790, clear of the marker's right end at
// 56.
AnswerParts AnswerButton(Node* parent, const std::string& name, Engine::Rect rect) {
    Node* button = parent->AddChild(name);
    button->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = button->AddImage();
    image.color = Raised;
    image.cornerRadius = 26;
    image.outline = Accent.WithAlpha(0.8f);
    image.outlineWidth = 3;
    button->AddButton();
    Node* marker = button->AddChild("Marker");
    marker->SetRect(28, rect.h / 2 - 14, 28, 28);
    marker->AddImage().color = Accent;
    marker->GetImage()->cornerRadius = 14;
    Node* label = Style::Label(button, "Label", "", {80, 10, rect.w - 110, rect.h - 20}, 34, Palette::Text,
                               Engine::TextAlign::Left, Style::CompactFit);
    label->GetText()->color = LightText;
    return {button, label};
}

// The component sits on the very node it controls, so Overlay points back to its own node.
UI::OverlayCanvas* Overlay(Node* node) {
    auto* canvas = node->AddComponent<UI::OverlayCanvas>();
    canvas->Overlay = node;
    return canvas;
}

// Puts the screens' sample career, with an interview on match fixing pending, in place of the saved one, saves it
// and opens the interview. Only developers reach it (DeveloperTools::SampleCareersAllowed); anyone else goes on to the
// main menu with the career untouched.
class SampleInterviewLoader : public Engine::Component {
public:
    // The order matters: the career is replaced first, the interview is set on the new career, and
    // the save comes before the change of scene.
    void OnSceneStart() override {
        auto* loader = Find<SceneLoader>(true);
        auto* store = Find<GameDataController>(true);
        // The check precedes the first write, so a refusal leaves the career as it was. Without a
        // loader there is no way to the main menu either, and the method just returns.
        if (!DeveloperTools::SampleCareersAllowed() || !store || !loader) {
            if (loader) loader->LoadMainMenu();
            return;
        }
        // The career is replaced as a whole, not merged. An interview set before this line would
        // be lost with the old Data.
        store->Data = UI::SampleCareer::Make(UI::SampleCareer::Kind::League, Find<LevelManager>(true));
        store->Data->Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind::MatchFixingGames});
        // Saved before the load is requested, so that the interview is also there for a scene that
        // reads the career from storage.
        store->Save();
        Engine::Log::Info("Sample career with an interview in place");
        loader->LoadInterview();
    }
};

} // namespace

// The work waits for OnSceneStart, when the component can find the services added here. Doing it
// in the builder would act while the scene is still being put together.
void BuildSampleInterviewScene(Engine::Scene& scene) {
    AddSceneServices(scene);
    scene.Root()->AddChild("SampleInterviewLoader")->AddComponent<SampleInterviewLoader>();
}

// The background comes first, to lie under everything, and the panels are hidden after they have
// been wired. The controller is created before the buttons, whose listeners capture it.
void BuildInterviewScene(Engine::Scene& scene) {
    Node* root = scene.Root();
    Style::Backdrop(root, "Background", "Sprites/Backgrounds/Interview", 0, Card);
    SceneServices services = AddSceneServices(scene);
    root->AddChild("PlayerNameController")->AddComponent<PlayerNameController>();

    Node* title = Style::KeyLabel(root, "Title", "INTERVIEW_TITLE", {0, 40, 1920, 100}, 64, Palette::Text,
                                  Engine::TextAlign::Left, Style::CompactFit);
    title->GetText()->align = Engine::TextAlign::Center;
    title->GetText()->bold = true;

    // The referee on the left, the reporter on the right, the conversation between them.
    Node* frame = root->AddChild("PlayerFrame");
    // A square of 320 with a radius of 160 is a disc. The round icon of 300 is inset by 10, so the
    // accent colour remains as a ring 10 wide.
    frame->SetRect(110, 330, 320, 320);
    frame->AddImage().color = Accent;
    frame->GetImage()->cornerRadius = 160;
    Node* icon = Picture(frame, "PlayerIcon", "", {10, 10, 300, 300});
    icon->GetImage()->cornerRadius = 150;
    Node* playerName = Style::Label(root, "PlayerName", "", {40, 670, 460, 60}, 40, Palette::Text,
                                    Engine::TextAlign::Left, Style::CompactFit);
    playerName->GetText()->align = Engine::TextAlign::Center;
    playerName->GetText()->bold = true;
    Picture(root, "ReporterPicture", "Sprites/Interview/Reporter", {1400, 400, 512, 640});

    auto* controller = root->AddChild("InterviewSceneController")->AddComponent<InterviewSceneController>();
    // The controller gets the image and text components here, not their nodes. Further down it
    // gets nodes where something has to be shown or hidden.
    controller->PlayerIcon = icon->GetImage();
    controller->PlayerName = playerName->GetText();

    // The panel spans 500 to 1420 and so overlaps the reporter's picture, which starts at 1400, by
    // 20. Being added later, it is drawn over the picture.
    Node* interview = Panel(root, "InterviewPanel", {500, 200, 920, 760});
    Node* reporter = Style::Label(interview, "Reporter", "", {50, 36, 820, 50}, 32, Palette::Text,
                                  Engine::TextAlign::Left, Style::CompactFit);
    reporter->GetText()->color = Accent;
    reporter->GetText()->bold = true;
    Node* question = Style::Label(interview, "Question", "", {50, 100, 820, 230}, 46, Palette::Text,
                                  Engine::TextAlign::Left, Style::CompactFit);
    question->GetText()->valign = Engine::TextVAlign::Top;
    AnswerParts leftAnswer = AnswerButton(interview, "LeftButton", {50, 360, 820, 170});
    // The answers stand one below the other: the first ends at 530, the second runs from 555 to
    // 725, and 35 remain below it in the panel of 760.
    AnswerParts rightAnswer = AnswerButton(interview, "RightButton", {50, 555, 820, 170});
    Node* left = leftAnswer.Root;
    Node* right = rightAnswer.Root;
    controller->InterviewPanel = Overlay(interview);
    controller->Reporter = reporter->GetText();
    controller->Text = question->GetText();
    controller->LeftButtonText = leftAnswer.Caption->GetText();
    controller->RightButtonText = rightAnswer.Caption->GetText();
    left->GetButton()->AddListener([controller] { controller->OnLeftButtonClick(); });
    right->GetButton()->AddListener([controller] { controller->OnRightButtonClick(); });

    // The result takes the same column as the question, 500 to 1420, so the two panels would cover
    // each other if they were shown together.
    Node* result = Panel(root, "InterviewResultPanel", {500, 260, 920, 620});
    Node* resultTitle = Style::KeyLabel(result, "Title", "INTERVIEW_RESULT_TITLE", {50, 50, 820, 90}, 56, Palette::Text,
                                        Engine::TextAlign::Left, Style::CompactFit);
    resultTitle->GetText()->align = Engine::TextAlign::Center;
    resultTitle->GetText()->bold = true;
    Node* resultText = Style::KeyLabel(result, "Text", "INTERVIEW_RESULT_TEXT", {70, 150, 780, 110}, 34, Palette::Text,
                                       Engine::TextAlign::Left, Style::CompactFit);
    resultText->GetText()->align = Engine::TextAlign::Center;
    resultText->GetText()->color = Secondary;
    Node* delta = result->AddChild("SubscribersDelta");
    delta->SetRect(110, 290, 700, 120);
    delta->AddImage().color = Raised;
    delta->GetImage()->cornerRadius = 60;
    Picture(delta, "Icon", "Sprites/UI/Glyphs/People", {44, 28, 64, 64});
    Node* deltaText = Style::Label(delta, "Text", "", {130, 10, 540, 100}, 46, Palette::Text, Engine::TextAlign::Left,
                                   Style::CompactFit);
    deltaText->GetText()->bold = true;
    // The change in subscribers stays on one line, so the number cannot break.
    deltaText->GetText()->wrap = false;
    // This text and the pill with the change share the band from 290 to 410. They are
    // alternatives: shown together they would overlap, so the controller gets both nodes.
    Node* noChange = Style::KeyLabel(result, "NoChange", "INTERVIEW_NO_CHANGE_TEXT", {70, 290, 780, 120}, 36,
                                     Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    noChange->GetText()->align = Engine::TextAlign::Center;
    Node* next = Style::TextButton(result, "ContinueButton", "INTERVIEW_CONTINUE_BUTTON", {260, 460, 400, 112},
                                   Style::ButtonKind::Primary, Style::CompactButton)
                     .Root;
    next->GetButton()->AddListener([controller] { controller->Continue(); });
    controller->InterviewResultPanel = Overlay(result);
    controller->SubscribersDeltaPanel = delta;
    controller->SubscribersDeltaText = deltaText->GetText();
    controller->NoChangeLabel = noChange;

    // Neither panel shows until the controller knows whether there is an interview.
    interview->SetActive(false);
    result->SetActive(false);
    // Sibling indexes count from 0, so size - 1 is the last place, on top of the rest. This stays
    // the final step, as a node added later would cover the loading indicator.
    services.Loader->Loading->SetSiblingIndex(root->GetChildren().size() - 1);
}

} // namespace Core
