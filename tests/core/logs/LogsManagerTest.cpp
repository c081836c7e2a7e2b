/*
 * Tests the exception log behind LogsManager's static functions: the form of an entry, the window
 * that cuts old text away, and the panel that displays the log. The fixture pins the clock, so
 * timestamps can be compared literally. Lengths are counted in code points, and the sample texts
 * mix one-byte and two-byte letters so that a cut inside a letter would show as invalid UTF-8.
 */
#include "core/logs/LogsManager.h"
#include "core/ui/LogsOverlayPanel.h"
#include "engine/Clock.h"
#include "engine/Utf8.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace {

using Core::Logs::LogsManager;

// The runtime member is built before SetUp and destroyed after TearDown, so the clock override
// lies within its lifetime.
class LogsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::SetOverride(Engine::DateTime{2024, 3, 7, 9, 5, 2, 0}); }
    // The override is global; left in place, it would freeze the time for later tests.
    void TearDown() override { Engine::Clock::SetOverride(std::nullopt); }
    Engine::HeadlessRuntime runtime;
};

TEST_F(LogsTest, AnEntryHasItsLabelDateTypeAndMessage) {
    EXPECT_EQ(LogsManager::GetLogs(), "");
    LogsManager::LogException(std::runtime_error("disk full"), "Save Data");
    // The month comes first: 03/07 is the seventh of March.
    EXPECT_EQ(LogsManager::GetLogs(),
              "\n\n[Save Data][03/07/2024 09:05:02] Exception: std::runtime_error: disk full\n\n");
    LogsManager::LogException(std::out_of_range("bad index"), "Load Data");
    EXPECT_NE(LogsManager::GetLogs().find("[Load Data][03/07/2024 09:05:02] Exception: std::out_of_range: bad index"),
              std::string::npos);
    LogsManager::ResetLogs();
    EXPECT_EQ(LogsManager::GetLogs(), "");
}

// The window keeps the last 1,000 code points; a long message is cut so the newest entry's header survives.
TEST_F(LogsTest, TheNewestEntryAlwaysSurvivesTheWindow) {
    const std::regex header(
        R"(\[Update GameData\]\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] Exception: std::runtime_error: Сбой 49 )");
    // The filler alone is 1,800 code points for even entries and 2,100 for odd ones, so each
    // message overflows the window by itself.
    for (int i = 0; i < 50; ++i) {
        std::string message = "Сбой " + std::to_string(i) + " ";
        for (int j = 0; j < 300; ++j)
            message += i % 2 ? "ошибка " : "error ";
        // The last entry is 49, and 49 % 3 is 1, which gives the "Update GameData" label that
        // header looks for.
        LogsManager::LogException(std::runtime_error(message), i % 3 ? "Update GameData" : "Save Data");
        std::string logs = LogsManager::GetLogs();
        ASSERT_LE(Engine::Utf8::CodePointCount(logs), std::size_t(LogsManager::MaxLogLength));
        ASSERT_TRUE(Engine::Utf8::IsValid(logs)) << "entry " << i;
    }
    EXPECT_TRUE(std::regex_search(LogsManager::GetLogs(), header));
}

TEST_F(LogsTest, CutLogsKeepsExactlyTheLastCodePoints) {
    struct Case {
        std::string text;
        std::size_t keptCodePoints;
    };
    // 999 and 1,000 letters stay whole. The mixed text has 1,400 code points in 2,100 bytes, and
    // the 1,000 that are kept take 1,500 bytes.
    for (const Case& c :
         {Case{std::string(999, 'a'), 999}, Case{std::string(1000, 'a'), 1000}, Case{std::string(1500, 'a'), 1000},
          Case{[] {
                   std::string s;
                   for (int i = 0; i < 700; ++i)
                       s += "жa";
                   return s;
               }(),
               1000}}) {
        std::string text = c.text;
        LogsManager::CutLogs(text);
        EXPECT_EQ(Engine::Utf8::CodePointCount(text), c.keptCodePoints);
        EXPECT_TRUE(Engine::Utf8::IsValid(text));
        EXPECT_EQ(text, Engine::Utf8::Suffix(c.text, c.keptCodePoints));
    }
}

TEST_F(LogsTest, ThePanelShowsTheLogAsPlainText) {
    Core::Logs::LogsOverlayPanel* panel = nullptr;
    runtime.LoadSceneNow("MainMenu", [&](Engine::Scene& s) {
        Engine::Node* node = s.Root()->AddChild("Logs");
        panel = node->AddComponent<Core::Logs::LogsOverlayPanel>();
        panel->Overlay = node->AddChild("Overlay");
        panel->LogsText = panel->Overlay->AddChild("Text");
        panel->LogsText->AddText(); // rich by default
        panel->Overlay->SetActive(false);
    });
    // The message looks like markup; if the panel parsed it, the tags would be missing from the
    // plain text compared below.
    LogsManager::LogException(std::runtime_error("expected <color=red> near </b>"), "Load Data");
    panel->Show();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->LogsText->GetText()->GetPlainText(), LogsManager::GetLogs());
}

} // namespace
