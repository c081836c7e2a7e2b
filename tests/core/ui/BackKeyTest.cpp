#include "core/ui/BackKey.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Core::UI::BackKey;
using Engine::Node;

// A screen with a way back, two panels (the later one drawn on top) and a dialog inside the first panel; every
// target writes its name to the log it took the key for.
class BackKeyTest : public ::testing::Test {
protected:
    Engine::HeadlessRuntime runtime;
    std::string taken;
    Node* first = nullptr;
    Node* dialog = nullptr;
    Node* second = nullptr;
    Node* blocking = nullptr;

    void SetUp() override {
        runtime.LoadSceneNow("Screen", [this](Engine::Scene& scene) {
            Node* root = scene.Root();
            root->AddChild("BackKey")->AddComponent<BackKey>();
            Core::UI::OnBackFallback(root, [this] { taken += "screen;"; });
            first = root->AddChild("First");
            Core::UI::OnBack(first, [this] { taken += "first;"; });
            dialog = first->AddChild("Dialog");
            Node* cancel = dialog->AddChild("Cancel");
            cancel->AddButton().AddListener([this] { taken += "cancel;"; });
            Core::UI::OnBack(dialog, cancel);
            second = root->AddChild("Second");
            Core::UI::OnBack(second, [this] { taken += "second;"; });
            blocking = root->AddChild("Blocking");
            Core::UI::KeepBack(blocking);
        });
        for (Node* node : {first, dialog, second, blocking})
            node->SetActive(false);
    }

    std::string Press() {
        taken.clear();
        runtime.InjectEvent({Engine::InputEvent::Kind::Back, {}, 0, {}});
        runtime.Step();
        return taken;
    }
};

TEST_F(BackKeyTest, TheTopmostShownTargetTakesEachPress) {
    struct Case {
        bool first, dialog, second, blocking;
        const char* taken;
    };
    const Case cases[] = {
        {false, false, false, false, "screen;"},
        {true, false, false, false, "first;"},
        // A child lies over its parent.
        {true, true, false, false, "cancel;"},
        // A later sibling lies over an earlier one, whatever the earlier one holds.
        {true, true, true, false, "second;"},
        // A dialog inside a hidden panel is not shown.
        {false, true, false, false, "screen;"},
        // A panel that must be answered takes the key and does nothing.
        {true, true, true, true, ""},
    };
    for (const Case& c : cases) {
        first->SetActive(c.first);
        dialog->SetActive(c.dialog);
        second->SetActive(c.second);
        blocking->SetActive(c.blocking);
        EXPECT_EQ(Press(), c.taken) << c.first << c.dialog << c.second << c.blocking;
    }
}

TEST_F(BackKeyTest, NoPressNoAction) {
    first->SetActive(true);
    runtime.Step(3);
    EXPECT_EQ(taken, "");
}

TEST_F(BackKeyTest, ADisabledControlSwallowsThePress) {
    first->SetActive(true);
    dialog->SetActive(true);
    dialog->GetChildren().front()->GetButton()->interactable = false;
    EXPECT_EQ(Press(), "");
}

} // namespace
