/*
 * Checks the shared parts that screens are built from: pages, badges, delta bars, selection marks,
 * switches, overlays, dialogs and labels. Each test builds a small tree through Build and wires
 * child nodes into the component's public fields inside the lambda, so that they are in place when
 * the start hooks run. It then changes the state by a call or a click and reads what the nodes
 * show. Pages, bars, switches, overlays and dialogs answer at once, while badges, marks and
 * dynamic labels follow in the next frame, which is why only those tests call Step in between.
 */
#include "core/localization/LocalizationManager.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/DeltaSlider.h"
#include "core/ui/FlatButton.h"
#include "core/ui/OverlayCanvas.h"
#include "core/ui/PageController.h"
#include "core/ui/SelectionItem.h"
#include "core/ui/SwitchButton.h"
#include "core/ui/TextComponent.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Core::UI;

class ScreenBasesTest : public ::testing::Test {
protected:
    // Builds a one-off scene and runs its creation and start hooks.
    template <class F> void Build(F build) {
        // The lambda runs before this call returns, so it may capture locals by reference and the
        // pointers it sets can be used straight afterwards. Another Build replaces the scene, and
        // pointers into the earlier one must not be used after that.
        runtime.LoadSceneNow("Test", [&](Engine::Scene& scene) { build(scene.Root()); });
    }
    Engine::HeadlessRuntime runtime;
};

TEST_F(ScreenBasesTest, PagesShowOnlyTheCurrentOneAndOnlyUsefulControls) {
    struct Case {
        int pages;
        int nexts; // taps of the next control (when it shows)
        int expectedPage;
        bool prevShown, nextShown;
    };
    // The last row asks for five taps on three pages: two of them lead from page 0 to page 2,
    // where the next control hides and the other three are skipped. With no pages at all the
    // current page is still 0 and both controls are hidden.
    for (Case c : {Case{0, 0, 0, false, false},
                   {1, 0, 0, false, false},
                   {2, 0, 0, false, true},
                   {2, 1, 1, true, false},
                   {3, 1, 1, true, true},
                   {3, 5, 2, true, false}}) {
        PageController* pager = nullptr;
        Build([&](Engine::Node* root) {
            Engine::Node* panel = root->AddChild("Panel");
            pager = panel->AddComponent<PageController>();
            for (int i = 0; i < c.pages; ++i)
                pager->Pages.push_back(panel->AddChild("Page" + std::to_string(i)));
            pager->PrevPageButton = panel->AddChild("Prev");
            pager->PrevPageButton->AddButton();
            pager->NextPageButton = panel->AddChild("Next");
            pager->NextPageButton->AddButton();
        });
        // Click is called in code, so the test itself checks that the control shows, as a player
        // could tap it only then.
        for (int i = 0; i < c.nexts; ++i)
            if (pager->NextPageButton->IsActiveSelf()) pager->NextPageButton->GetButton()->Click();
        EXPECT_EQ(pager->CurrentPage(), c.expectedPage) << c.pages << " pages";
        for (int i = 0; i < c.pages; ++i)
            EXPECT_EQ(pager->Pages[std::size_t(i)]->IsActiveSelf(), i == c.expectedPage) << c.pages << " pages";
        EXPECT_EQ(pager->PrevPageButton->IsActiveSelf(), c.prevShown) << c.pages << " pages, " << c.nexts;
        EXPECT_EQ(pager->NextPageButton->IsActiveSelf(), c.nextShown) << c.pages << " pages, " << c.nexts;
        // Clicked whether it shows or not, so on page 0 it must do nothing. From page 2 it leads
        // to page 1, and the reset then has a real way to go back to 0.
        pager->PrevPageButton->GetButton()->Click();
        pager->ResetPages();
        EXPECT_EQ(pager->CurrentPage(), 0);
        // Goes past the control, which is hidden on the first page, so the method has to hold the
        // lower limit by itself.
        pager->GoToPrevPage();
        EXPECT_EQ(pager->CurrentPage(), 0) << "a call in code stays in range";
    }
}

// Stands in for a real button by answering the two questions of the base class from plain flags,
// which the test can flip between frames.
class BadgeButton : public FlatButton {
public:
    bool interactable = true;
    bool viewed = true;
    bool IsInteractable() override { return interactable; }
    bool IsViewed() override { return viewed; }
};

TEST_F(ScreenBasesTest, ABadgeShowsOnlyOnAnInteractableUnviewedButton) {
    BadgeButton* badge = nullptr;
    Build([&](Engine::Node* root) {
        Engine::Node* node = root->AddChild("Emails");
        node->AddButton();
        badge = node->AddComponent<BadgeButton>();
        badge->Notification = node->AddChild("New");
    });
    struct Case {
        bool interactable, viewed, badgeShown;
    };
    // All four combinations of the two flags. The row that shows the badge is followed by one that
    // must hide it, so hiding is tested on a badge that was really shown.
    for (Case c : {Case{true, true, false}, {true, false, true}, {false, false, false}, {false, true, false}}) {
        badge->interactable = c.interactable;
        badge->viewed = c.viewed;
        // The flags are read during a frame; without this step the node would still show the state
        // of the previous row.
        runtime.Step();
        EXPECT_EQ(badge->GetNode()->GetButton()->interactable, c.interactable);
        EXPECT_EQ(badge->Notification->IsActiveSelf(), c.badgeShown) << c.interactable << c.viewed;
    }
}

TEST_F(ScreenBasesTest, DeltaSliderShowsGainsAndLosses) {
    DeltaSlider* slider = nullptr;
    Build([&](Engine::Node* root) {
        Engine::Node* node = root->AddChild("Progress");
        slider = node->AddComponent<DeltaSlider>();
        // The loop goes over the addresses of the three fields, so each new bar is stored in the
        // slider itself. The number of children is taken before the child is added, which names
        // them Bar0, Bar1 and Bar2.
        for (Engine::Node** bar : {&slider->InitSlider, &slider->PositiveDeltaSlider, &slider->NegativeDeltaSlider}) {
            *bar = node->AddChild("Bar" + std::to_string(node->GetChildren().size()));
            (*bar)->AddSlider();
        }
    });
    // Reads the bars when it is called, in the order of the expected values: initial, positive,
    // negative.
    auto values = [&] {
        return std::vector<float>{slider->InitSlider->GetSlider()->value,
                                  slider->PositiveDeltaSlider->GetSlider()->value,
                                  slider->NegativeDeltaSlider->GetSlider()->value};
    };
    struct Case {
        int init, delta, max;
        std::vector<float> expected; // init, positive, negative
    };
    // A gain leaves the initial bar at the old value and puts the positive bar at the new one: 40
    // and 25 give 40 and 65, while 90 and 25 stop at the maximum of 100. A loss lowers the initial
    // bar to the new value, not below 0, and keeps the old one in the negative bar: 40 and -15
    // give 25 and 40. The rows share one slider, so their order matters: the row with delta 0
    // expects the 0 and 10 left by the row before it.
    for (const Case& c : {Case{40, 25, 100, {40, 65, 0}},
                          {90, 25, 100, {90, 100, 0}},
                          {40, -15, 100, {25, 0, 40}},
                          {10, -30, 100, {0, 0, 10}},
                          // Delta 0 sets only the initial bar; the two delta bars keep the last call's values.
                          {70, 0, 200, {70, 0, 10}},
                          {2000000000, 2000000000, 2147483647, {2e9f, float(2147483647), 0}}}) {
        // In the last row the sum is 4000000000, more than an int holds, so it must not be worked
        // out in int; the expected result is the maximum.
        slider->SetValue(c.init, c.delta, c.max);
        EXPECT_EQ(values(), c.expected) << c.init << " " << c.delta;
        // The scale is set on every call, even with delta 0: the fifth row changes it from 100 to
        // 200 although the bar's value stays.
        EXPECT_EQ(slider->PositiveDeltaSlider->GetSlider()->max, float(c.max));
    }
}

TEST_F(ScreenBasesTest, MarksSwitchesOverlaysAndDialogsFollowTheirState) {
    SelectionItem* item = nullptr;
    SwitchButton* toggle = nullptr;
    OverlayCanvas* overlay = nullptr;
    Build([&](Engine::Node* root) {
        item = root->AddChild("Item")->AddComponent<SelectionItem>();
        item->Mark = item->GetNode()->AddChild("Mark");
        item->IsSelected = true; // the creation hook clears it
        toggle = root->AddChild("Switch")->AddComponent<SwitchButton>();
        // Set before the hooks run, so the switch must show its On node as soon as the scene is
        // built, without a frame.
        toggle->IsOn = true;
        toggle->On = toggle->GetNode()->AddChild("On");
        toggle->Off = toggle->GetNode()->AddChild("Off");
        overlay = root->AddChild("Panel")->AddComponent<OverlayCanvas>();
        overlay->Overlay = overlay->GetNode()->AddChild("Overlay");
        overlay->Overlay->SetActive(false);
    });
    EXPECT_FALSE(item->IsSelected);
    EXPECT_TRUE(toggle->On->IsActiveSelf());
    EXPECT_FALSE(toggle->Off->IsActiveSelf());
    // The mark only follows the selection during a frame, so each change of the item below is
    // followed by a step, unlike those of the switch and the overlay.
    runtime.Step();
    EXPECT_FALSE(item->Mark->IsActiveSelf());
    item->Select();
    runtime.Step();
    EXPECT_TRUE(item->Mark->IsActiveSelf());
    item->UnSelect();
    runtime.Step();
    EXPECT_FALSE(item->Mark->IsActiveSelf());
    toggle->InvertState();
    EXPECT_FALSE(toggle->On->IsActiveSelf());
    EXPECT_TRUE(toggle->Off->IsActiveSelf());
    EXPECT_FALSE(overlay->IsActive());
    overlay->Show();
    EXPECT_TRUE(overlay->IsActive());
    overlay->Hide();
    EXPECT_FALSE(overlay->IsActive());
}

// Counts the calls that reach the override and then passes them on. Without the call to the base
// the dialog would stay open, and a second tap would count again.
class CountingDialog : public ConfirmationDialog {
public:
    int oks = 0;
    void Ok() override {
        ++oks;
        ConfirmationDialog::Ok();
    }
};

TEST_F(ScreenBasesTest, DialogControlsRunTheDerivedHandlersOnlyWhileShown) {
    CountingDialog* dialog = nullptr;
    Build([&](Engine::Node* root) {
        Engine::Node* node = root->AddChild("Dialog");
        dialog = node->AddComponent<CountingDialog>();
        // The dialog component sits on the outer node, which stays active, and only the content
        // with the two controls is hidden and shown.
        dialog->OverlayContent = node->AddChild("Content");
        dialog->OkButton = dialog->OverlayContent->AddChild("Ok");
        dialog->OkButton->AddButton();
        dialog->CancelButton = dialog->OverlayContent->AddChild("Cancel");
        dialog->CancelButton->AddButton();
        dialog->OverlayContent->SetActive(false);
    });
    dialog->Show();
    EXPECT_TRUE(dialog->IsShown());
    dialog->OkButton->GetButton()->Click();
    dialog->OkButton->GetButton()->Click(); // a second tap on a closed dialog
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_FALSE(dialog->IsShown());
    // Opened a second time to show that a closed dialog can be used again, and that cancelling
    // closes it without adding to the count.
    dialog->Show();
    dialog->CancelButton->GetButton()->Click();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->oks, 1);
}

TEST_F(ScreenBasesTest, LabelsFillFromTheirKeyAndDynamicOnesFollowTheLanguage) {
    auto tables = std::make_shared<Core::Localization::TextTables>();
    // One entry in two languages is enough: both labels use the same key, so any difference
    // between them comes from the kind of label.
    tables->AddFile("T.xml", R"(<data><entry key="PLAY"><en>Play</en><ru>Играть</ru></entry></data>)");
    Core::Localization::LocalizationManager* localization = nullptr;
    Build([&](Engine::Node* root) {
        localization = root->AddChild("Texts")->AddComponent<Core::Localization::LocalizationManager>(
            tables, Core::Localization::LanguageKind::English);
        Engine::Node* fixed = root->AddChild("Fixed");
        fixed->AddText().rich = false;
        fixed->AddComponent<TextComponent>("PLAY");
        Engine::Node* dynamic = root->AddChild("Dynamic");
        dynamic->AddText();
        dynamic->AddComponent<DynamicTextComponent>("PLAY");
    });
    // Both labels are filled by the hooks that Build runs, before any frame.
    EXPECT_EQ(runtime.FindNode("Fixed")->GetText()->GetText(), "Play");
    EXPECT_EQ(runtime.FindNode("Dynamic")->GetText()->GetText(), "Play");
    localization->ChangeLanguage(Core::Localization::LanguageKind::Russian);
    // The language change does not rewrite the dynamic label directly; it picks up the new text in
    // this frame.
    runtime.Step();
    EXPECT_EQ(runtime.FindNode("Dynamic")->GetText()->GetText(), "Играть");
    EXPECT_EQ(runtime.FindNode("Fixed")->GetText()->GetText(), "Play") << "a plain label changes with its scene only";

    // A label without a text element is a fault of the scene.
    EXPECT_THROW(Build([&](Engine::Node* root) { root->AddChild("NoText")->AddComponent<TextComponent>("PLAY"); }),
                 std::logic_error);
}

} // namespace
