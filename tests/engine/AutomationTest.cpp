#include "engine/Automation.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct ScriptFixture : ::testing::Test {
    HeadlessRuntime rt;
    int taps = 0;

    void SetUp() override {
        rt.LoadSceneNow("Menu", [this](Scene& s) {
            Node* play = s.Root()->AddChild("Play");
            play->SetRect(100, 100, 300, 100);
            play->AddButton().AddListener([this] {
                ++taps;
                rt.FindNode("Menu/Status")->GetText()->SetText("Started " + std::to_string(taps));
            });
            Node* status = s.Root()->AddChild("Status");
            status->SetRect(100, 300, 600, 80);
            status->AddText().SetText("Waiting");
            Node* cover = s.Root()->AddChild("Cover");
            cover->SetRect(800, 0, 400, 400);
            cover->modal = true;
            Node* hidden = s.Root()->AddChild("Covered");
            hidden->SetRect(900, 100, 100, 100);
            hidden->AddButton();
            cover->SetSiblingIndex(10);
        });
    }
    int Run(std::vector<std::string> lines) {
        rt.SetAutomation(std::make_unique<Automation>(std::move(lines), "test.txt", Automation::Options{}));
        for (int i = 0; i < 2000 && !rt.IsQuitRequested(); ++i)
            rt.Step();
        return rt.ExitCode();
    }
};

TEST_F(ScriptFixture, APassingScriptQuitsWithZero) {
    EXPECT_EQ(Run({"# comment", "", "expect Menu/Status text ^Waiting$", "tap Menu/Play", "frames 1",
                   "expect Menu/Status text Started 1", "until Menu/Play interactable 1", "wait 0.5"}),
              0);
    EXPECT_EQ(taps, 1);
}

struct FailingCase {
    const char* line;
    const char* reason;
};

class FailingScriptTest : public ScriptFixture, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingScriptTest, PrintsTheLineAndTheTreeAndQuitsWithOne) {
    ::testing::internal::CaptureStderr();
    int code = Run({"frames 1", GetParam().line, "tap Menu/Play"});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("test.txt:2: " + std::string(GetParam().line)), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
    EXPECT_EQ(taps, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingScriptTest,
                         ::testing::Values(FailingCase{"expect Menu/Status text Started", "text is \"Waiting\""},
                                           FailingCase{"tap Menu/Nothing", "no such node"},
                                           FailingCase{"tap Menu/Covered", "reaches Menu/Cover"},
                                           FailingCase{"until Menu/Status hidden 0.2", "timed out"},
                                           FailingCase{"jump Menu/Play", "unknown command"}));

} // namespace
