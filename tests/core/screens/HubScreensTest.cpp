/*
 * Checks the hub's panels in a headless run: how long e-mail texts are cut, when section badges
 * show, how the shop, save notice, statistics, playoffs and cup present the career record, and how
 * ratings and points are coloured. The e-mail tests build a small scene of their own with a
 * private text table, while the hub tests write a prepared career to the save file, start a new
 * run on it and load the "Game" scene. A test then taps nodes by path or changes the live record
 * through Data(), and reads back what the nodes show. A change to the record has to come before
 * the step or the tap that lets the screen pick it up. The formatter tests at the end call static
 * functions and need no scene.
 */
#include "core/career/EmailData.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/TextTables.h"
#include "core/progress/LevelManager.h"
#include "core/ui/SampleCareer.h"
#include "core/ui/hub/AchievementsOverlayPanel.h"
#include "core/ui/hub/EmailPreviewObject.h"
#include "core/ui/hub/EmailViewObject.h"
#include "core/ui/hub/GoalsOverlayPanel.h"
#include "core/ui/hub/NewspaperOverlayPanel.h"
#include "core/ui/hub/SectionButtons.h"
#include "core/ui/hub/ShopItemObject.h"
#include "core/ui/hub/StatisticsOverlayPanel.h"

#include "ScreensFixture.h"

#include <map>

namespace {

using namespace Core;
using Localization::LanguageKind;

// Counts pieces, not bytes: "Ж" takes two bytes in UTF-8, so 30 of them make a string of 60 bytes,
// which the fill constructor of std::string cannot build from one char. A count of zero gives an
// empty string.
std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// An e-mail whose texts are the keys of the test's own tables.
class KeyedEmail : public EmailData {
public:
    std::string Title, Content;
    KeyedEmail(std::string title, std::string content) : Title(std::move(title)), Content(std::move(content)) {}
    // The same key for each e-mail; SetUp has to keep an entry for it in the table.
    std::string GetSender() const override { return "SENDER"; }
    std::string GetTitleKey() const override { return Title; }
    std::string GetContentKey() const override { return Content; }
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

// The labels are wired by hand, since no hub scene is loaded here. preview and view are plain
// pointers to components that belong to the scene, so they hold only as long as runtime keeps that
// scene.
class EmailTextsTest : public ::testing::Test {
protected:
    Engine::HeadlessRuntime runtime;
    UI::EmailPreviewObject* preview = nullptr;
    UI::EmailViewObject* view = nullptr;

    // Texts of 30, 31, 50, 51, 60 and 61 letters, in Latin and in Cyrillic.
    void SetUp() override {
        std::string xml = "<data><entry key=\"SENDER\"><en>Sender</en></entry>";
        // Each pair is a limit and one letter more: 30 and 31 for the preview's title, 50 and 51
        // for its content, 60 and 61 for the view's title.
        for (int n : {30, 31, 50, 51, 60, 61}) {
            xml +=
                "<entry key=\"L" + std::to_string(n) + "\"><en>" + std::string(std::size_t(n), 'a') + "</en></entry>";
            // The Cyrillic texts also sit under "en", because the manager runs in English; the
            // language stays the same and only the bytes per letter differ. C31 is thus 31 letters
            // in 62 bytes.
            xml += "<entry key=\"C" + std::to_string(n) + "\"><en>" + Repeat("Ж", n) + "</en></entry>";
        }
        xml += "</data>";
        auto tables = std::make_shared<Localization::TextTables>();
        tables->AddFile("Test.xml", xml);
        // The builder captures locals by reference and fills preview and view, so it has to have
        // run by the time SetUp returns: the tests use both pointers at once.
        runtime.LoadSceneNow("Inbox", [&](Engine::Scene& scene) {
            scene.Root()->AddChild("Texts")->AddComponent<Localization::LocalizationManager>(tables,
                                                                                             LanguageKind::English);
            Engine::Node* row = scene.Root()->AddChild("Preview");
            preview = row->AddComponent<UI::EmailPreviewObject>();
            preview->Sender = Label(row, "Sender");
            preview->Title = Label(row, "Title");
            preview->Content = Label(row, "Content");
            Engine::Node* opened = scene.Root()->AddChild("View");
            view = opened->AddComponent<UI::EmailViewObject>();
            view->Sender = Label(opened, "Sender");
            view->Title = Label(opened, "Title");
            view->Content = Label(opened, "Content");
        });
    }
    static Engine::Node* Label(Engine::Node* parent, const std::string& name) {
        Engine::Node* node = parent->AddChild(name);
        node->AddText().rich = false;
        return node;
    }
    static std::string Shown(Engine::Node* node) { return node->GetText()->GetText(); }
};

// The limits count letters, not bytes, which is why both letter sets run through the same checks.
// A text exactly at its limit stays whole; one letter more and it is cut back to the limit with
// "..." added, so a title of 31 letters shows 30 letters and three dots.
TEST_F(EmailTextsTest, ThePreviewCutsTitlesAtThirtyAndContentsAtFiftyTheViewTitlesAtSixty) {
    struct Case {
        const char* key;
        int length;
        char letterSet; // 'L' Latin, 'C' Cyrillic
    };
    for (char set : {'L', 'C'}) {
        std::string letter = set == 'L' ? "a" : "Ж";
        // Builds the table key from set and length: 'C' and 31 give "C31".
        auto key = [set](int n) { return std::string(1, set) + std::to_string(n); };
        preview->Set(std::make_shared<KeyedEmail>(key(30), key(50)));
        EXPECT_EQ(Shown(preview->Title), Repeat(letter, 30));
        EXPECT_EQ(Shown(preview->Content), Repeat(letter, 50));
        preview->Set(std::make_shared<KeyedEmail>(key(31), key(51)));
        EXPECT_EQ(Shown(preview->Title), Repeat(letter, 30) + "...");
        EXPECT_EQ(Shown(preview->Content), Repeat(letter, 50) + "...");

        // The content of 61 letters is over the preview's limit of 50 and over the view's own
        // title limit, so seeing it whole shows that the view applies neither to contents.
        view->Fill(std::make_shared<KeyedEmail>(key(60), key(61)));
        EXPECT_EQ(Shown(view->Title), Repeat(letter, 60));
        EXPECT_EQ(Shown(view->Content), Repeat(letter, 61)) << "the view shows the whole content";
        view->Fill(std::make_shared<KeyedEmail>(key(61), key(30)));
        EXPECT_EQ(Shown(view->Title), Repeat(letter, 60) + "...");
    }
}

TEST_F(EmailTextsTest, AnUnreadEmailHasItsMarkAndABoldTitle) {
    Engine::Node* mark = preview->GetNode()->AddChild("Unread");
    // IsViewed means two things here: on the preview it is the node of the unread mark, on the
    // e-mail it is the flag that switches the mark off.
    preview->IsViewed = mark;
    auto email = std::make_shared<KeyedEmail>("L30", "L50");
    preview->Set(email);
    EXPECT_TRUE(mark->IsActiveSelf());
    EXPECT_TRUE(preview->Title->GetText()->bold);
    email->IsViewed = true;
    // Refresh takes no e-mail, so it works from the one given to Set. The test keeps that same
    // shared object, and the flag changed on it reaches the label only through this call.
    preview->Refresh();
    EXPECT_FALSE(mark->IsActiveSelf());
    EXPECT_FALSE(preview->Title->GetText()->bold);
}

// The hub on the prepared career, whose record the tests then change.
class HubTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        OpenHubOn(UI::SampleCareer::Kind::League);
    }
    // The hub of a new run on a prepared career of that kind.
    void OpenHubOn(UI::SampleCareer::Kind kind) {
        // The manager serves only to make the career and is gone when this function returns; the
        // run started below does not use it.
        LevelManager levels(nullptr, nullptr);
        // The career goes through the game's own serializer and file name, so the new run loads it
        // as it would a player's save. A failed assertion leaves only this function, and the
        // calling test goes on.
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GameDataController::SaveFileName,
                                                    GameDataSerializer::Write(*UI::SampleCareer::Make(kind, &levels))));
        // The file has to be written before the restart, because the new run takes its career from
        // there.
        Restart();
        Load("Game", 3);
    }
    // Looks the record up afresh at each call. A reference kept across OpenHubOn would point into
    // the career of the run before, so take it again after a restart.
    GameData& Data() { return *Store()->Data; }
    bool Badge(const std::string& section) { return Shown("Game/Sections/" + section + "/Notification"); }
};

// The cases run in order on one and the same record, so their changes add up: the last case starts
// with everything already read. Each lists only the sections it makes a claim about.
TEST_F(HubTest, EachSectionShowsItsBadgeWhileSomethingInItIsNew) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
        std::map<std::string, bool> badges;
    } cases[] = {
        {"the prepared career",
         [](GameData&) {},
         {{"EmailsButton", true},
          {"NewsButton", true},
          {"GoalsButton", true},
          {"SocialNetworkButton", true},
          {"SeasonButton", false},
          {"AchievementsButton", false}}},
        {"everything read",
         [](GameData& d) {
             for (auto& email : *d.Emails)
                 email->IsViewed = true;
             // Marking the newest article, the last in the list, is enough to clear the news
             // badge; older ones are left as they are.
             d.News->back()->IsViewed = true;
             // The goals badge follows this flag on the player, not anything in a list of goals.
             d.Player->IsLevelProgressViewed = true;
             d.SocialNetwork->IsViewed = true;
         },
         {{"EmailsButton", false}, {"NewsButton", false}, {"GoalsButton", false}, {"SocialNetworkButton", false}}},
        {"an empty inbox and no news",
         [](GameData& d) {
             // With the lists empty there is no last article to look at, so the badge code must
             // cope with that before it reads one.
             d.Emails->clear();
             d.News->clear();
         },
         {{"EmailsButton", false}, {"NewsButton", false}}},
    };
    for (const Case& c : cases) {
        c.change(Data());
        // The badges are read after a step, which gives the sections the chance to follow the
        // record just changed.
        runtime->Step();
        for (const auto& [section, badge] : c.badges)
            EXPECT_EQ(Badge(section), badge) << c.what << ": " << section;
    }
    // Without an unread newest article the news cannot even be opened.
    EXPECT_FALSE(Interactable("Game/Sections/NewsButton"));
}

TEST_F(HubTest, TheNewsIsReadOnceAndAnEmptyPaperIsGuarded) {
    Tap("Game/Sections/NewsButton");
    EXPECT_TRUE(Shown("Game/NewspaperPanel/Overlay"));
    EXPECT_TRUE(Shown("Game/NewspaperPanel/Overlay/Panel/BreakingNewsPopup"));
    // Opening the paper is what marks the article as read; nothing else is tapped before this
    // check.
    EXPECT_TRUE(Data().News->back()->IsViewed);
    Tap("Game/NewspaperPanel/Overlay/Panel/Close");
    EXPECT_FALSE(Interactable("Game/Sections/NewsButton"));

    Data().News->clear();
    Engine::LogCapture log;
    // The section's button is off by now, so the panel is called directly. The log capture has to
    // exist before the call to catch its message.
    runtime->FindComponent<UI::NewspaperOverlayPanel>(true)->Show();
    EXPECT_TRUE(log.Contains("The newspaper has no article to show"));
    EXPECT_FALSE(Shown("Game/NewspaperPanel/Overlay"));
}

TEST_F(HubTest, AShopObjectWithoutItsItemAndAnAchievementWithoutItsItemAreLoggedNotFatal) {
    // Made before either object is set up, so that both messages fall into the same capture.
    Engine::LogCapture log;
    Engine::Node* stray = runtime->FindNode("Game")->AddChild("Stray");
    stray->AddButton();
    // A shop object placed outside the shop, with the button and the check node it works on but a
    // name that the shop does not know.
    auto* object = stray->AddComponent<UI::ShopItemObject>();
    object->Name = "NO_SUCH_ITEM";
    object->Check = stray->AddChild("Check");
    runtime->Step(3);
    EXPECT_TRUE(log.Contains("The shop has no item named NO_SUCH_ITEM"));
    EXPECT_FALSE(stray->GetButton()->interactable);
    EXPECT_FALSE(object->Check->IsActiveSelf());
    // Nothing is asserted here: the call only has to return although there is no item to tell
    // about.
    object->ShowInfo();

    // Only the record's name is changed, so the panel finds no matching achievement item. It must
    // still open and show its total.
    Data().Achievements->Pulse->Name = "NO_SUCH_ACHIEVEMENT";
    Tap("Game/Sections/AchievementsButton");
    EXPECT_TRUE(log.Contains("No achievement item for NO_SUCH_ACHIEVEMENT"));
    EXPECT_EQ(Text("Game/AchievementsPanel/Overlay/Panel/TotalAchievements"), "2 / 13");
}

// The prepared career owns the clothes and two pieces of gold. An owned good keeps its check mark
// and its buy control is off, while gold can be bought again and never gets a mark in this test.
TEST_F(HubTest, ABoughtGoodCannotBeBoughtAgainAnInvestmentCan) {
    Tap("Game/Sections/ShopButton");
    const std::string page = "Game/ShopPanel/Overlay/Panel/Body/Pages/";
    EXPECT_TRUE(Shown(page + "Page1/CASUAL_CLOTHES/Check"));
    Tap(page + "Page1/CASUAL_CLOTHES");
    EXPECT_FALSE(Interactable("Game/ShopBuyDialog/Panel/Ok"));
    EXPECT_FALSE(Shown("Game/ShopBuyDialog/Panel/Body/NotEnoughMoney")) << "bought, not too dear";
    Tap("Game/ShopBuyDialog/Panel/Cancel");
    // The pages open at the first, and gold is on the third, hence two taps.
    Tap(page + "NextPageButton");
    Tap(page + "NextPageButton");
    for (int purchase = 1; purchase <= 2; ++purchase) {
        Tap(page + "Page3/GOLD");
        ASSERT_TRUE(Interactable("Game/ShopBuyDialog/Panel/Ok"));
        Tap("Game/ShopBuyDialog/Panel/Ok");
        // Starting from two pieces, the first purchase gives 2 + 1 = 3 and the second 2 + 2 = 4.
        EXPECT_EQ(Data().Shop->Gold->BoughtItems, 2 + purchase);
    }
    EXPECT_EQ(Data().Statistics->Money, 3'000);
    runtime->Step();
    EXPECT_EQ(Text("Game/TopBar/Money/Value"), "3,000") << "the top bar follows a purchase";
    // One sound for each of the two purchases; the dialog that was cancelled adds none.
    EXPECT_EQ(runtime->Headless().GetAudio().CountPlays("Purchase"), 2);
    EXPECT_FALSE(Shown(page + "Page3/GOLD/Check"));
    EXPECT_FALSE(Shown("Game/ShopBuyDialog/Panel/Body/NotEnoughMoney"));
    // Too dear: the buy control is off and says why.
    Data().Statistics->Money = 0;
    // The dialog is opened again after the money is changed, so that it judges the price against
    // the new sum.
    Tap(page + "Page3/GOLD");
    EXPECT_FALSE(Interactable("Game/ShopBuyDialog/Panel/Ok"));
    EXPECT_TRUE(Shown("Game/ShopBuyDialog/Panel/Body/NotEnoughMoney"));
    EXPECT_EQ(Text("Game/ShopBuyDialog/Panel/Body/NotEnoughMoney"), "Not enough money");
}

TEST_F(HubTest, TheSaveSoundOnlyForASaveThatWorkedAndANoticeEitherWay) {
    auto& audio = runtime->Headless().GetAudio();
    // Drops the sounds of opening the hub, so the counts below cover this test's own taps.
    audio.Clear();
    // Returning true makes a step fail, here the writing itself, so the save goes wrong without
    // touching the real disk's state.
    Engine::FileSystem::SetFaultInjector(
        [](Engine::FileSystem::WriteStep step) { return step == Engine::FileSystem::WriteStep::Write; });
    Tap("Game/TopBar/SaveButton");
    EXPECT_EQ(audio.CountPlays("Save"), 0);
    EXPECT_TRUE(Shown("Game/SaveNotice"));
    EXPECT_EQ(Text("Game/SaveNotice/Text"), "Could not save. Try again later.");
    // Steps far enough for the notice to have gone by itself; nothing is tapped to close it.
    runtime->Step(200);
    EXPECT_FALSE(Shown("Game/SaveNotice"));

    // The injector is set for the file system as a whole, not for this fixture's run. It has to be
    // removed before the second save, and left in place it would fail writes in later tests too.
    Engine::FileSystem::SetFaultInjector(nullptr);
    Data().Statistics->Money = 123;
    Tap("Game/TopBar/SaveButton");
    EXPECT_EQ(audio.CountPlays("Save"), 1);
    // The counts were not cleared between the two taps, so this covers the failed save as well.
    EXPECT_EQ(audio.CountPlays("Click"), 0); // the save sound replaces the click
    EXPECT_EQ(Text("Game/SaveNotice/Text"), "Career saved");
    EXPECT_EQ(Saved()->Statistics->Money, 123);
}

// The largest figures a career can hold and the longest name fit the top bar: shrunk if need be, never cut.
TEST_F(HubTest, TheTopBarFitsTheLargestFiguresAndTheLongestName) {
    Data().Statistics->Money = 1'000'000'000;
    Data().Statistics->SocialNetworkSubscribers = 100'000'000;
    // A wide letter, so that the name needs about as much room as its length can ask for.
    Data().Player->Name = std::string(24, 'W');
    ASSERT_TRUE(Store()->Save());
    // The hub is loaded anew so that the labels are built with these figures.
    Load("Game", 3);
    // The rectangles read below are those of the last layout, so it has to be brought up to date
    // first.
    runtime->ApplyLayout();
    for (const char* path :
         {"Game/TopBar/PlayerNameLabel", "Game/TopBar/Money/Value", "Game/TopBar/Subscribers/Value"}) {
        Engine::Node* node = Node(path);
        ASSERT_TRUE(node && node->GetText()) << path;
        const Engine::Rect area = node->GetWorldRect();
        const Engine::TextLayout& layout = node->GetText()->Layout(area, runtime->GetPlatform().Measurer());
        // Half a unit of slack absorbs rounding: an area 200 wide accepts a text of up to 200.5.
        EXPECT_LE(layout.width, area.w + 0.5f) << path << " shows \"" << node->GetText()->GetText() << "\"";
        EXPECT_LE(layout.height, area.h + 0.5f) << path;
    }
    // All ten digits are still there, so the text fits without having been shortened.
    EXPECT_EQ(Text("Game/TopBar/Money/Value"), "1,000,000,000");
}

// A count can be zero, but an average or a share of no games has no value. The total therefore
// shows 0 while the figures drawn from games show "n/a"; status and subscribers do not depend on
// games and show as usual.
TEST_F(HubTest, StatisticsWithoutGamesShowNotAvailableForWhatNeedsAGame) {
    Tap("Game/Sections/StatisticsButton");
    const std::string page = "Game/StatisticsPanel/Overlay/Panel/Body/Pages/Page1/";
    EXPECT_EQ(Text(page + "TotalGamesLabelCard/TotalGamesLabel"), "Games refereed\n0");
    for (const char* label :
         {"AverageRatingLabelCard/AverageRatingLabel", "CorrectDecisionsLabelCard/CorrectDecisionsLabel",
          "WrongDecisionsLabelCard/WrongDecisionsLabel"})
        EXPECT_NE(Text(page + label).find("n/a"), std::string::npos) << label;
    EXPECT_EQ(Text(page + "Profile/JudgeKindLabel"), "Style: n/a");
    EXPECT_EQ(Text(page + "Profile/RefereeStatusLabel"), "Status: novice");
    EXPECT_EQ(Text(page + "SubscribersLabelCard/SubscribersLabel"), "Subscribers\n1,234");
    EXPECT_EQ(Text(page + "Profile/PlayerName"), UI::SampleCareer::RefereeName);
}

TEST_F(HubTest, ThePlayoffsShowTheSeriesThatExist) {
    SeasonData& season = *Data().Season;
    // The regular season is played to its end first, since the pairs are generated from it.
    while (!season.IsRegularChampionshipCompleted())
        season.SimulateRegularMatchDay();
    season.GeneratePlayoffSeries();
    ASSERT_TRUE(season.QuoterFinalSeries);
    (*season.QuoterFinalSeries)[0]->FirstTeamWins = 3;
    (*season.QuoterFinalSeries)[0]->SecondTeamWins = 1;
    Tap("Game/Sections/SeasonButton");
    const std::string page = "Game/SeasonPanel/Overlay/Panel/Body/Pages/Page2/";
    // Page 2 has not been turned to yet, so these checks read each node's own active flag and not
    // whether it can be seen.
    EXPECT_FALSE(Node(page + "NoPlayoffsTitle")->IsActiveSelf());
    EXPECT_EQ(Text(page + "QuarterFinals/Pair1/SeriesResult"), "Series 3 : 1");
    EXPECT_NE(Text(page + "QuarterFinals/Pair1/Title").find(" - "), std::string::npos);
    EXPECT_TRUE(Node(page + "QuarterFinals/Pair4")->IsActiveSelf());
    // Only the quarter-finals have been generated, so the later rounds stay hidden.
    EXPECT_FALSE(Node(page + "SemiFinals/Pair1")->IsActiveSelf());
    EXPECT_FALSE(Node(page + "Final/Pair")->IsActiveSelf());
    Tap("Game/SeasonPanel/Overlay/Panel/Body/Pages/NextPageButton");
    // The folder is created before the picture is written. The path is joined from adjacent string
    // literals, so the macro must expand to a literal. No check depends on the picture.
    std::filesystem::create_directories(COURTCALL_BINARY_DIR "/shots/screens-tests");
    runtime->Headless().Screenshot(*runtime, COURTCALL_BINARY_DIR "/shots/screens-tests/season-playoffs.png");
}

TEST_F(HubTest, TheCupShowsItsKnockOutGamesOnceDrawnAndANoteBefore) {
    // Replaces the league hub that SetUp opened. The same season button now leads to the cup's
    // panel.
    OpenHubOn(UI::SampleCareer::Kind::Cup);
    const std::string page = "Game/WorldCupPanel/Overlay/Panel/Body/Pages/Page2/";
    Tap("Game/Sections/SeasonButton");
    EXPECT_TRUE(Node(page + "NoGames")->IsActiveSelf());
    EXPECT_FALSE(Node(page + "SemiFinal1")->IsActiveSelf());
    // Closed and opened again below, because the panel is to show the game drawn in between.
    Tap("Game/WorldCupPanel/Overlay/Panel/Close");

    WorldCupData& cup = *Data().WorldCup;
    auto game = std::make_shared<WorldCupPlayoffRound>();
    game->FirstTeam = "FRANCE_TEAM";
    game->SecondTeam = "USA_TEAM";
    // A round of one game: the first semi-final shows and the second stays hidden.
    cup.SemiFinalRound = WorldCupData::Round{game};
    Tap("Game/Sections/SeasonButton");
    EXPECT_FALSE(Node(page + "NoGames")->IsActiveSelf());
    EXPECT_TRUE(Node(page + "SemiFinal1")->IsActiveSelf());
    EXPECT_FALSE(Node(page + "SemiFinal2")->IsActiveSelf());
}

// The text is rounded to one decimal but the colour is picked from the unrounded value: 3.99 reads
// 4.0 and still takes the middle colour, 2.95 reads 3.0 and takes the lowest. The bounds belong to
// the upper band, so exactly 4.0 and 3.0 get the better colour.
TEST(HubFormats, RatingsTakeTheirColourFromTheValueAsItIs) {
    struct Case {
        float rating;
        const char* shown;
    } cases[] = {{4.0f, "<color=#90EE90>4.0</color>"},
                 {3.99f, "<color=#FFD700>4.0</color>"},
                 {3.0f, "<color=#FFD700>3.0</color>"},
                 {2.95f, "<color=#EB7990>3.0</color>"},
                 {0.0f, "<color=#EB7990>0.0</color>"}};
    for (const Case& c : cases)
        EXPECT_EQ(UI::StatisticsOverlayPanel::FormatRating(c.rating), c.shown) << c.rating;
}

// Zero goes with the gains and carries a plus sign.
TEST(HubFormats, PointRulesShowLossesInRedAndGainsOrNothingInGreen) {
    EXPECT_EQ(UI::GoalsOverlayPanel::FormatPoints(-5), "<color=#FF6B6B>-5</color>");
    EXPECT_EQ(UI::GoalsOverlayPanel::FormatPoints(0), "<color=green>+0</color>");
    EXPECT_EQ(UI::GoalsOverlayPanel::FormatPoints(20), "<color=green>+20</color>");
    // A value outside the enum, above or below, throws instead of yielding some key.
    EXPECT_THROW(UI::StatisticsOverlayPanel::GetJudgeKindKey(static_cast<RefereeJudgeKind>(7)), std::out_of_range);
    EXPECT_THROW(UI::StatisticsOverlayPanel::GetStatusKey(static_cast<RefereeStatus>(-1)), std::out_of_range);
}

} // namespace
