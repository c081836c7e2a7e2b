/*
 * Drives taps, typed text and link touches through a headless runtime and checks which node
 * reacts. The fixture builds one scene whose listeners write into its counters and link list. A
 * test injects an event, steps the runtime, and only then reads what the listeners or the field
 * recorded. The last two tests need no scene: one checks the scroll arithmetic of a text field,
 * the other which addresses the device agrees to open.
 */
#include "engine/Device.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct InputFixture : ::testing::Test {
    HeadlessRuntime rt;
    int under = 0, over = 0, disabled = 0;
    std::vector<std::string> links;

    // The listener keeps the counter's address, so the counter has to outlive the button. The node
    // is returned so that the caller can go on adjusting the button.
    Node* MakeButton(Node* parent, const std::string& name, Rect r, int* counter) {
        Node* n = parent->AddChild(name);
        n->SetRect(r.x, r.y, r.w, r.h);
        n->AddButton().AddListener([counter] { ++*counter; });
        return n;
    }
    void SetUp() override {
        rt.LoadSceneNow("UI", [this](Scene& s) {
            // Order of creation decides what lies on top: Over covers 100 to 200 on both axes,
            // inside Under's 0 to 400, and wins there because it is added later.
            MakeButton(s.Root(), "Under", {0, 0, 400, 400}, &under);
            MakeButton(s.Root(), "Over", {100, 100, 100, 100}, &over);
            MakeButton(s.Root(), "Off", {500, 0, 100, 100}, &disabled)->GetButton()->interactable = false;
            Node* label = s.Root()->AddChild("Label");
            label->SetRect(700, 0, 600, 60);
            auto& text = label->AddText();
            text.SetText("<link=https://example.org>web</link> and plain");
            text.valign = TextVAlign::Top;
            text.onLink = [this](const std::string& id) { links.push_back(id); };
            Node* dialog = s.Root()->AddChild("Dialog");
            dialog->SetRect(1000, 500, 400, 400);
            dialog->modal = true;
            // Stays inactive until the modal test turns it on.
            dialog->SetActive(false);
            // Lies wholly inside the dialog's rectangle and shares a counter with Under, so a test
            // that taps both cannot tell them apart.
            MakeButton(s.Root(), "BehindDialog", {1100, 600, 100, 100}, &under);
        });
    }
    void TapAt(float x, float y) {
        rt.InjectTap({x, y});
        rt.Step();
    }
};

TEST_F(InputFixture, TheTopmostButtonTakesTheTap) {
    // (150, 150) is inside both buttons and (50, 50) only inside Under, so a count of one each
    // shows that the first tap did not go through to Under.
    TapAt(150, 150);
    TapAt(50, 50);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
}

TEST_F(InputFixture, DisabledButtonSwallowsTheTap) {
    // This point is inside Off alone; its listener is attached, so the counter would show a tap
    // that got through.
    TapAt(550, 50);
    EXPECT_EQ(disabled, 0);
}

TEST_F(InputFixture, ModalNodeBlocksWhatLiesBelow) {
    // The dialog was created before the button behind it, so the button still lies on top of it:
    // bring the dialog to the front.
    Node* dialog = rt.FindNode("UI/Dialog");
    // The root has six children, so 99 is past the end and has to mean the last place.
    dialog->SetSiblingIndex(99);
    dialog->SetActive(true);
    TapAt(1150, 650);
    EXPECT_EQ(under, 0);
    // The same tap with the dialog gone proves that the point does hit the button and that the
    // dialog was what blocked it.
    dialog->SetActive(false);
    TapAt(1150, 650);
    EXPECT_EQ(under, 1);
}

TEST_F(InputFixture, LinksReportTheirIdAndPlainTextDoesNothing) {
    // No step has run yet, so the layout is applied by hand before the label's world rectangle is
    // read.
    rt.ApplyLayout();
    Node* label = rt.FindNode("UI/Label");
    const TextLayout& layout = label->GetText()->Layout(label->GetWorldRect(), rt.GetPlatform().Measurer());
    ASSERT_EQ(layout.links.size(), 1u);
    // The tap point comes from the measured link box, so it follows the text if its metrics
    // change.
    Vec2 onLink = layout.links[0].box.Center();
    TapAt(onLink.x, onLink.y);
    // Still inside the label, which spans 700 to 1300, but away from the link.
    TapAt(1290, 20);
    EXPECT_EQ(links, std::vector<std::string>{"https://example.org"});
}

TEST_F(InputFixture, NoInputWhileASceneLoads) {
    rt.RegisterScene("InputTestNext", [](Scene&) {});
    rt.LoadSceneAsync("InputTestNext");
    // Over would take this tap if the load were not pending.
    rt.InjectTap({150, 150});
    rt.Step();
    EXPECT_EQ(over, 0);
}

TEST_F(InputFixture, InputFieldTakesTypedTextUpToItsLimitInCodePoints) {
    Node* field = rt.GetScene()->Root()->AddChild("Name");
    field->SetRect(0, 800, 400, 100);
    auto& input = field->AddInputField();
    input.characterLimit = 5;
    // The field has not been tapped yet, so it has no focus and the text must be dropped.
    rt.InjectEvent({InputEvent::Kind::Text, {}, 0, "ignored"});
    rt.Step();
    EXPECT_EQ(input.GetText(), "");
    TapAt(100, 850);
    EXPECT_TRUE(input.focused);
    // The tab is skipped and does not use up the limit; the next letters fill five places and the
    // rest is cut. Each of these letters is two bytes in UTF-8, so a limit counted in bytes would
    // stop far earlier.
    rt.InjectEvent({InputEvent::Kind::Text, {}, 0, "Сер\tгей!"});
    rt.Step();
    EXPECT_EQ(input.GetText(), "Серге");
    rt.InjectEvent({InputEvent::Kind::Backspace, {}, 0, {}});
    rt.Step();
    EXPECT_EQ(input.GetText(), "Серг");
}

// What the fonts cannot draw (emoji they lack, a flag's letters) is refused at typing and the field says so once
// per refused input; everything drawable in the same input still goes in.
TEST_F(InputFixture, CharactersTheFontsCannotDrawAreRefusedWithANotice) {
    Node* field = rt.GetScene()->Root()->AddChild("Name");
    field->SetRect(0, 800, 400, 100);
    auto& input = field->AddInputField();
    int refusals = 0;
    input.onRefused = [&] { ++refusals; };
    TapAt(100, 850);
    struct Case {
        const char* typed;
        const char* after;
        int refusals;
    };
    // The field is not cleared between cases, so both the text and the refusal count add up. The
    // ball is refused while the "a" after it turns "Ann" into "Anna", and the two flag letters
    // arrive in one event and add one refusal, not two.
    for (Case c : {Case{"Ann", "Ann", 0},
                   {"\U0001F3C0a", "Anna", 1},
                   {" Ström-Łęcka", "Anna Ström-Łęcka", 1},
                   {"\U0001F1F7\U0001F1FA", "Anna Ström-Łęcka", 2},
                   {"\U0001F92A!", "Anna Ström-Łęcka!", 3}}) {
        rt.InjectEvent({InputEvent::Kind::Text, {}, 0, c.typed});
        rt.Step();
        EXPECT_EQ(input.GetText(), c.after) << c.typed;
        EXPECT_EQ(refusals, c.refusals) << c.typed;
    }
    EXPECT_TRUE(rt.GetPlatform().Measurer().CanDraw(U'Ж'));
    EXPECT_FALSE(rt.GetPlatform().Measurer().CanDraw(U'\U0001F3C0'));
}

// A name longer than the field slides left as it grows, its end and the caret in view; a short one stays put.
TEST(InputFieldTest, TheTextScrollsSoThatTheCaretStaysInTheField) {
    constexpr float View = 952, Caret = 8;
    struct Case {
        float textWidth, offset;
    };
    // The offset is the text width plus the caret less the view, and never below zero: 944 + 8 -
    // 952 gives 0, 952 gives 8, and 1400 gives 456.
    for (Case c : {Case{0, 0}, {300, 0}, {View - Caret, 0}, {View, Caret}, {1400, 1400 + Caret - View}}) {
        const float offset = InputField::ScrollOffset(c.textWidth, View, Caret);
        EXPECT_FLOAT_EQ(offset, c.offset) << c.textWidth;
        EXPECT_LE(c.textWidth - offset + Caret, View) << "the caret is inside the field";
        EXPECT_GE(offset, 0) << "a short text starts at the field's start";
    }
}

TEST(DeviceTest, OnlyWebAddressesOpen) {
    HeadlessRuntime rt;
    LogCapture capture;
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {{"https://example.org/page", true},
                 {"http://example.org", true},
                 {"HTTPS://EXAMPLE.ORG", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"market://details", false},
                 {"https://exa mple.org", false},
                 {"https://", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Device::OpenAddress(c.address), c.opens) << c.address;
    // Matches the three cases marked true; a refused address must not reach the platform at all.
    EXPECT_EQ(rt.Headless().openedAddresses.size(), 3u);
    EXPECT_TRUE(capture.ContainsError("file:///etc/passwd"));
}

} // namespace
