/*
 * Opens the menus, the hub's sections and the match while text keys are missing: in the first test
 * the career holds unknown keys, in the second the tables lack a known one. Put writes the save,
 * Restart makes a runtime that meets it, and OpenEveryScreen walks the scenes, in that order. The
 * walk checks little by itself, since an exception thrown by a screen already fails the test.
 */
#include "ScreensFixture.h"

#include "core/career/BribeEmailData.h"
#include "core/career/GameData.h"
#include "core/career/NewspaperData.h"
#include "core/career/SocialNetworkPost.h"
#include "core/career/SocialNetworkPostComment.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/LevelManager.h"
#include "core/ui/SampleCareer.h"

namespace {

using namespace Core;
using Localization::LocalizationManager;
using Localization::TextTables;

// Every screen a career shows, opened on a prepared career: a key the text tables lack (from another build, or a
// translation that dropped it) shows as the key and is logged; it never stops the game.
class TextFallbackTest : public ScreensFixture {
protected:
    void TearDown() override {
        // The override is static and outlives the runtime. Left in place, it would make later
        // tests in the same process run on tables that lack a key.
        LocalizationManager::TablesOverride() = nullptr;
        ScreensFixture::TearDown();
    }

    void Put(const GameData& career) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(
            Engine::FileSystem::WriteAtomic(GameDataController::SaveFileName, GameDataSerializer::Write(career)));
    }
    static std::shared_ptr<GameData> Sample(UI::SampleCareer::Kind kind) {
        LevelManager levels(nullptr, nullptr);
        return UI::SampleCareer::Make(kind, &levels);
    }

    // Each scene, and in the hub each section, opened and given its frames.
    void OpenEveryScreen() {
        for (const char* scene : {"MainMenu", "Settings", "Credits", "PlayerCreation"})
            Load(scene);
        for (const char* section : {"EmailsButton", "NewsButton", "SocialNetworkButton", "ShopButton",
                                    "StatisticsButton", "AchievementsButton", "GoalsButton", "SeasonButton"}) {
            // The hub is loaded again for each section, so one section's open state does not carry
            // over to the next.
            Load("Game", 3);
            // The runtime is asked directly because the fixture's Node records a failure when
            // nothing is found, and here a section that is absent or locked is simply passed over.
            Engine::Node* button = runtime->FindNode(std::string("Game/Sections/") + section);
            if (button && button->IsActiveInHierarchy() && button->GetButton()->interactable)
                Tap(std::string("Game/Sections/") + section, 3);
        }
        Load("MatchDay", 3);
    }
};

TEST_F(TextFallbackTest, EveryScreenOpensOnTheSampleCareersAndOnKeysThisBuildDoesNotKnow) {
    for (auto kind : {UI::SampleCareer::Kind::League, UI::SampleCareer::Kind::Cup}) {
        SCOPED_TRACE(int(kind));
        auto career = Sample(kind);
        Put(*career);
        Restart();
        OpenEveryScreen();

        // Team, article, post and e-mail keys of another build.
        auto& table = *career->Season->TeamPoints;
        // Points and order are kept and only the names change: rows A with 4 and B with 2 become
        // the keys ending in 0 with 4 and in 1 with 2. The next game below uses these same two
        // keys, so its teams are still found in the table.
        SeasonData::Table renamed;
        int n = 0;
        for (const auto& [team, points] : table)
            renamed.emplace_back("TEAM_OF_ANOTHER_BUILD_" + std::to_string(n++), points);
        table = renamed;
        career->Player->NextGameInfo->HomeTeam = "TEAM_OF_ANOTHER_BUILD_0";
        career->Player->NextGameInfo->AwayTeam = "TEAM_OF_ANOTHER_BUILD_1";
        for (auto& group : {career->WorldCup->GroupA, career->WorldCup->GroupB})
            if (group)
                for (auto& team : *group->Teams)
                    team = "CUP_TEAM_OF_ANOTHER_BUILD";
        for (auto& news : *career->News) {
            news->TitleKey = "NEWS_OF_ANOTHER_BUILD_TITLE";
            news->ContentKey = "NEWS_OF_ANOTHER_BUILD";
        }
        for (auto& post : *career->SocialNetwork->Posts) {
            post->Text = "POST_OF_ANOTHER_BUILD";
            if (post->Comments)
                for (auto& comment : *post->Comments)
                    comment->Text = "COMMENT_OF_ANOTHER_BUILD";
        }
        // The mail is added by hand so that the career is certain to hold one that names an
        // unknown team.
        auto bribe = std::make_shared<BribeEmailData>();
        bribe->Team = "TEAM_OF_ANOTHER_BUILD_2";
        career->AddEmail(bribe);
        Put(*career);
        Restart();
        // The capture starts after the restart, so it holds the lines of the second walk and none
        // from the first.
        Engine::LogCapture log;
        OpenEveryScreen();
        // Without this check the walk could pass by not showing a renamed text at all. The name
        // below proves that the prepared career was loaded and not replaced by a blank one.
        EXPECT_TRUE(log.Contains("OF_ANOTHER_BUILD"));
        EXPECT_EQ(Store()->Data->Player->Name, UI::SampleCareer::RefereeName);
    }
}

// The shipped tables with each key left out in turn.
TEST_F(TextFallbackTest, EveryScreenOpensWithAnyOneKeyMissing) {
    auto shipped = TextTables::Shipped();
    std::vector<std::string> keys;
    for (const auto& [key, text] : *shipped->GetTable(Localization::LanguageKind::English))
        keys.push_back(key);
    // Sorting gives the keys a fixed order, whatever order the table yields.
    std::sort(keys.begin(), keys.end());
    // With an empty table the loop below would pass without opening a screen.
    ASSERT_GT(keys.size(), 100u);
    Put(*Sample(UI::SampleCareer::Kind::League));
    Engine::LogCapture log;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // Each round works on a fresh copy, so the key removed in the round before is back and
        // exactly one is missing.
        auto tables = std::make_shared<TextTables>(*shipped);
        tables->RemoveKey(key);
        // The override is set before the restart, so the new runtime starts on the reduced tables.
        LocalizationManager::TablesOverride() = tables;
        Restart();
        OpenEveryScreen();
        // Clearing keeps the capture from growing over more than a hundred walks.
        log.Clear();
    }
}

} // namespace
