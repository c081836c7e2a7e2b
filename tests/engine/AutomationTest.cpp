/*
 * Runs automation scripts against a small headless menu and checks the exit code, the error report
 * and the tree dump. The fixture builds the scene, and Run hands the script lines to the runtime
 * and steps it until the script asks to quit. The tap counter, raised by the Play button, tells
 * whether a tap in the script really arrived.
 */
#include "engine/Automation.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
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
                // The label is looked up at the time of the tap, since it is only created after
                // this listener.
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
            // Covered was added after Cover and would lie on top of it. Moving Cover to the end
            // puts it over Covered, whose whole area, 900 to 1000 across, lies within Cover's 800
            // to 1200; the failing tap on Menu/Covered relies on this.
            cover->SetSiblingIndex(10);
        });
    }
    int Run(std::vector<std::string> lines) {
        rt.SetAutomation(std::make_unique<Automation>(std::move(lines), "test.txt", Automation::Options{}));
        // The bound keeps a script that never quits from hanging the test.
        for (int i = 0; i < 2000 && !rt.IsQuitRequested(); ++i)
            rt.Step();
        return rt.ExitCode();
    }
};

TEST_F(ScriptFixture, APassingScriptQuitsWithZero) {
    // Text conditions are regular expressions, found anywhere in the text unless anchored. A
    // comment and an empty line are accepted and do nothing.
    EXPECT_EQ(Run({"# comment", "", "expect Menu/Status text ^Waiting$", "tap Menu/Play", "frames 1",
                   "expect Menu/Status text Started 1", "until Menu/Play interactable 1", "wait 0.5"}),
              0);
    EXPECT_EQ(taps, 1);
}

// A script sees a new scene as a player first does: after its first frame, not between its start hooks and that
// frame; and it reaches a scene that moves on in its first frame.
TEST_F(ScriptFixture, ASceneIsReachedOnceItHasRunItsFirstFrame) {
    struct FillsInItsFirstFrame : Component {
        void OnFrame() override { GetNode()->GetText()->SetText("filled"); }
    };
    struct MovesOnAtOnce : Component {
        void OnFrame() override { Runtime::Get().LoadScene("Next"); }
    };
    rt.RegisterScene("Passing", [](Scene& s) { s.Root()->AddChild("Mover")->AddComponent<MovesOnAtOnce>(); });
    rt.RegisterScene("Next", [](Scene& s) {
        Node* label = s.Root()->AddChild("Label");
        // A script that looked before the first frame would read "built" and fail the anchored
        // check for "filled".
        label->AddText().SetText("built");
        label->AddComponent<FillsInItsFirstFrame>();
    });
    // This listener joins the one from SetUp, so the tap now also leaves the menu.
    rt.FindNode("Menu/Play")->GetButton()->AddListener([this] { rt.LoadScene("Passing"); });
    EXPECT_EQ(Run({"tap Menu/Play", "scene Passing", "scene Next", "expect Next/Label text ^filled$"}), 0);
}

// A script line that must fail, and a part of the report it must print.
struct FailingCase {
    const char* line;
    const char* reason;
};

class FailingScriptTest : public ScriptFixture, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingScriptTest, PrintsTheLineAndTheTreeAndQuitsWithOne) {
    ::testing::internal::CaptureStderr();
    // The bad line stands second, so the report must name test.txt:2. The tap after it would raise
    // the counter, so zero taps show that the script stopped at the failure.
    int code = Run({"frames 1", GetParam().line, "tap Menu/Play"});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("test.txt:2: " + std::string(GetParam().line)), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
    EXPECT_EQ(taps, 0);
}

// The cases mix conditions that do not hold with lines that are malformed. The `until` case sets
// its own short limit of 0.2, so it times out well within the steps Run allows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingScriptTest,
    ::testing::Values(FailingCase{"expect Menu/Status text Started", "text is \"Waiting\""},
                      FailingCase{"tap Menu/Nothing", "no such node"},
                      FailingCase{"tap Menu/Covered", "reaches Menu/Cover"},
                      FailingCase{"until Menu/Status hidden 0.2", "timed out"},
                      FailingCase{"jump Menu/Play", "unknown command 'jump'"},
                      FailingCase{"jump", "unknown command 'jump'"}, FailingCase{"scene", "scene needs a name"},
                      FailingCase{"shot", "shot needs a file name"}, FailingCase{"type", "type needs a path"},
                      FailingCase{"until Menu/Status", "until needs a path and a state"},
                      FailingCase{"expect Menu/Status", "expect needs a path and a condition"},
                      FailingCase{"expect Menu/Status text (", "bad regular expression"},
                      FailingCase{"expect Menu/Status shiny", "unknown state 'shiny'"},
                      FailingCase{"taplink Menu/Status", "taplink needs a text node and a link id"}));

// Repeats a whole string, since a Cyrillic letter takes two bytes and cannot be repeated as a
// single char.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The tree dump (the scripts' `dump`, `--dump-tree` and the failure reports) cuts long texts by letters, so a
// Russian label never leaves half a letter in it.
TEST_F(ScriptFixture, TheTreeDumpCutsLongTextsWithoutSplittingALetter) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // A cut text keeps 117 letters and three dots, 120 in all, and a text of exactly 120 stays
    // whole. The leading "a" shifts the two-byte letters to odd offsets, so a cut by bytes cannot
    // pass both Russian cases by luck.
    const Case cases[] = {
        {Repeat("x", 130), Repeat("x", 117) + "..."},
        {Repeat("ж", 130), Repeat("ж", 117) + "..."},
        {Repeat("ж", 120), Repeat("ж", 120)},
        {"a" + Repeat("ж", 130), "a" + Repeat("ж", 116) + "..."},
    };
    for (const Case& c : cases) {
        rt.FindNode("Menu/Status")->GetText()->SetText(c.text);
        std::string dump = rt.DumpTree();
        EXPECT_TRUE(Utf8::IsValid(dump)) << c.text;
        // The closing quote and line end are part of the search, so a text cut too late does not
        // match.
        EXPECT_NE(dump.find("Menu/Status [active] \"" + c.shown + "\"\n"), std::string::npos) << dump;
    }
}

} // namespace
