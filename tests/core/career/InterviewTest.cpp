/*
 * Checks how an interview topic is chosen after a match, how many subscribers its two answers win
 * or lose, and how the interview scene applies the answer. The rule tests work on a career held in
 * memory by the fixture, while the scene tests write a save, start a headless game on it and tap
 * real nodes. Many random results are checked by replay: the test seeds the generator, makes the
 * expected draws itself, then seeds it again with the same value and runs the code under test. The
 * number and order of draws are therefore part of the expectations.
 */
#include "core/career/GameDataSerializer.h"
#include "core/career/RecordLayout.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/Scenes.h"
#include "core/ui/InterviewSceneController.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

#include "CareerLifeFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace {

using namespace Core;
using CareerLife::Chance;
using CareerLife::Decision;
using CareerLife::Result;
using Engine::Random::Range;

// The expected lists in the topic table are written with these layout names, so renaming an entry
// in the layout changes what that table has to say.
std::string NameOf(InterviewKind kind) {
    return std::string(Layouts::EnumLayout<InterviewKind>::NameOf(kind));
}

// Keeps the order of the candidates, so comparing two such lists checks the order of the topics as
// well as their presence.
std::vector<std::string> Names(const std::vector<InterviewKind>& kinds) {
    std::vector<std::string> names;
    for (InterviewKind kind : kinds)
        names.push_back(NameOf(kind));
    return names;
}

class InterviewTest : public CareerLifeFixture {
protected:
    // A career of the third level in the middle of its season, whose history already holds the match-fixing
    // topic, so that only the rules under test add topics.
    void Mid(int level = 3) {
        UseCareer(level, 50);
        // Day 7 offers no season topic; the rows that want one set the day to 1 themselves.
        Data().Season->MatchDay = 7;
        Data().AllGeneratedInterviews->push_back(InterviewKind::MatchFixingGames);
    }
    // The CoachDeleted flag brings the DeleteCoach topic, which unlike the lottery or the
    // match-fixing topic may come again and again.
    MatchDecision CoachSentOff() {
        auto decision = Decision(SituationKind::TechnicalDefensive);
        decision.CoachDeleted = true;
        return decision;
    }
    // Adds one conflict email to the career. Only a viewed one offers the RefereeConflict topic,
    // so the table uses both values.
    void ViewedConflict(bool viewed) {
        auto conflict = std::make_shared<RefereeConflictEmailData>();
        conflict->RefereeName = "Bo Jones";
        conflict->IsViewed = viewed;
        Data().Emails->push_back(conflict);
    }
};

TEST_F(InterviewTest, NoInterviewBeforeTheSecondLevelWasEverReached) {
    UseCareer(1);
    // An interview left over from an earlier match, so that clearing it can be told from never
    // having set one.
    Data().Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind::BadGame});
    // The won lottery and the sent-off coach would both bring topics at a higher level, so only
    // the level can explain why none comes.
    Data().Shop->Lottery->IsBought = Data().Shop->Lottery->IsWon = true;
    // An equal draw count afterwards shows that the method leaves before any chance is drawn, so
    // these matches do not shift the random sequence.
    const uint64_t before = Engine::Random::DrawCount();
    interviews->GenerateInterview(Result({CoachSentOff()}, 5));
    EXPECT_FALSE(Data().Interview) << "the old interview is cleared";
    EXPECT_EQ(Engine::Random::DrawCount(), before);

    // Relegated back to the first level, the referee is still interviewed.
    UseCareer(1);
    // Only the highest level reached is raised and the current one stays at 1, so the test fails
    // if the rule reads the current level instead.
    Data().Player->MaxAchievedLevel = 3;
    interviews->GenerateInterview(Result({CoachSentOff()}, 4.5f));
    ASSERT_TRUE(Data().Interview);
}

TEST_F(InterviewTest, TheDebutComesWithThePromotionAndStaysOutOfTheHistory) {
    UseCareer(1, 100);
    const auto status = Result({Decision(SituationKind::PersonalDefensive)});
    // Must run before the level changes below: the debut is recognised by a match remembered at
    // level 1 and a career that is at level 2 when the interview is generated. Both calls need the
    // same result, since the memory belongs to one match.
    newspaper->RememberMatchResult(status, GameInfo{});
    Data().Player->Level = Data().Player->MaxAchievedLevel = 2;
    Data().Player->Points = 0;
    interviews->GenerateInterview(status);
    ASSERT_TRUE(Data().Interview);
    EXPECT_EQ(Data().Interview->Kind, InterviewKind::Debut);
    // Other topics are added to the history as they are generated, which the long-career test
    // checks; the debut is the exception.
    EXPECT_TRUE(Data().AllGeneratedInterviews->empty());

    // A later match at the second level that nets nothing is no debut.
    const auto next = Result({Decision(SituationKind::PersonalDefensive)});
    newspaper->RememberMatchResult(next, GameInfo{});
    interviews->GenerateInterview(next);
    // A chance topic such as match fixing may still come up here, so the test rules out the debut
    // and nothing else.
    EXPECT_TRUE(!Data().Interview || Data().Interview->Kind != InterviewKind::Debut);
}

// The topics in their fixed order; the chances of the rating topics are drawn only when the rating qualifies,
// and the match-fixing chance is drawn before its history test.
TEST_F(InterviewTest, TheTopicsAMatchOffers) {
    using D = MatchDecision;
    // One row of the table: shape changes the career after Mid() has set it up, while decisions
    // and rate describe the match.
    struct Case {
        const char* name;
        std::function<void()> shape;
        std::vector<D> decisions;
        float rate;
        std::vector<std::string> topics; // besides those of the replayed chances
    };
    auto none = [] {};
    // The rows stand on both sides of each condition. The rating limits are exclusive: 4.95 and
    // 2.9 qualify for a rating topic, while exactly 4.9 and exactly 3.0 do not and draw no chance
    // for one.
    const Case cases[] = {
        {"a plain match", none, {}, 4.5f, {}},
        {"a rating of exactly 4.9 and 3.0", none, {}, 4.9f, {}},
        {"exactly 3.0", none, {}, 3.0f, {}},
        {"a great match", none, {}, 4.95f, {}},
        {"a poor match", none, {}, 2.9f, {}},
        {"a coach sent off", none, {CoachSentOff()}, 4.5f, {"DeleteCoach"}},
        {"the lottery won",
         [&] { Data().Shop->Lottery->IsBought = Data().Shop->Lottery->IsWon = true; },
         {},
         4.5f,
         {"Lottery"}},
        {"the lottery won and talked about",
         [&] {
             Data().Shop->Lottery->IsBought = Data().Shop->Lottery->IsWon = true;
             // One entry anywhere in the history is enough to keep the lottery from being offered
             // again.
             Data().AllGeneratedInterviews->push_back(InterviewKind::Lottery);
         },
         {},
         4.5f,
         {}},
        {"a new season", [&] { Data().Season->MatchDay = 1; }, {}, 4.5f, {"NextSeasonExpectation"}},
        {"a new season right after the same topic",
         [&] {
             Data().Season->MatchDay = 1;
             // For the season topic only the last entry counts, so it can return as soon as
             // another topic has come in between.
             Data().AllGeneratedInterviews->push_back(InterviewKind::NextSeasonExpectation);
         },
         {},
         4.5f,
         {}},
        {"a new season before a cup game",
         [&] {
             Data().Season->MatchDay = 1;
             // What matters is the type of the next game, not of the match just played: a cup game
             // ahead takes the season topic away even on day 1.
             Data().Player->NextGameInfo->Type = GameType::WorldCup;
         },
         {},
         4.5f,
         {}},
        {"an ignored injury", none, {Decision(SituationKind::Injury, true, true)}, 4.5f, {"IgnoredInjury"}},
        {"an injury called", none, {Decision(SituationKind::Injury)}, 4.5f, {}},
        {"a fight called", none, {Decision(SituationKind::Fight)}, 4.5f, {"FightOpinion"}},
        {"a fight ignored", none, {Decision(SituationKind::Fight, true, true)}, 4.5f, {}},
        {"a conflict read", [&] { ViewedConflict(true); }, {}, 4.5f, {"RefereeConflict"}},
        {"a conflict unread", [&] { ViewedConflict(false); }, {}, 4.5f, {}},
        {"everything",
         [&] {
             // With the decisions of this row all six certain topics are offered at once, which
             // makes it the row that fixes their order.
             Data().Shop->Lottery->IsBought = Data().Shop->Lottery->IsWon = true;
             Data().Season->MatchDay = 1;
             ViewedConflict(true);
         },
         {CoachSentOff(), Decision(SituationKind::Injury, true, true), Decision(SituationKind::Fight)},
         4.5f,
         {"DeleteCoach", "Lottery", "NextSeasonExpectation", "IgnoredInjury", "FightOpinion", "RefereeConflict"}},
    };
    // Twenty seeds for each row try the chance topics on different random outcomes.
    for (const auto& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            // Has to come before shape(), which only adds to the career; the fresh career keeps
            // one row's history, emails and lottery out of the next.
            Mid();
            c.shape();
            MatchResult status = Result({}, c.rate);
            status.Decisions = c.decisions;
            // First pass: the chances are drawn here in the order the rules draw them. A rate of
            // 4.95 takes Chance(25) and then Chance(20), a rate of 4.5 only Chance(20).
            Engine::Random::Seed(seed);
            std::vector<std::string> expected;
            if (c.rate > 4.9f && Chance(25)) expected.push_back("PerfectGame");
            if (c.rate < 3.0f && Chance(25)) expected.push_back("BadGame");
            // The answer is not used, but without this draw the count below would fall short of
            // the one GetCandidates leaves behind.
            Chance(20); // match fixing, already talked about
            // The rating topics lead the order, so the topics of the row are appended behind them.
            expected.insert(expected.end(), c.topics.begin(), c.topics.end());
            // Seeding starts the count anew, otherwise the count after the second pass could not
            // equal this one.
            const uint64_t draws = Engine::Random::DrawCount();
            Engine::Random::Seed(seed);
            EXPECT_EQ(Names(interviews->GetCandidates(status)), expected) << c.name << ", seed " << seed;
            EXPECT_EQ(Engine::Random::DrawCount(), draws) << c.name;
        }
}

// Over a long career whose every match offers every topic, the once-only topics come once and the season's
// expectations never twice in a row.
TEST_F(InterviewTest, OnceOnlyTopicsAndNoRepeatedSeasonTopic) {
    UseCareer(4, 50);
    Data().Shop->Lottery->IsBought = Data().Shop->Lottery->IsWon = true;
    Data().Season->MatchDay = 1;
    ViewedConflict(true);
    // The sent-off coach offers a topic in every match, so there is still a candidate once the
    // once-only topics are used up and the season topic has just been taken.
    const auto status = Result({CoachSentOff()}, 4.5f);
    Engine::Random::Seed(9);
    for (int match = 0; match < 500; ++match) {
        // Career and result stay the same through the loop apart from what this call changes, so
        // it is the growing history that holds topics back.
        interviews->GenerateInterview(status);
        ASSERT_TRUE(Data().Interview);
        EXPECT_EQ(Data().AllGeneratedInterviews->back(), Data().Interview->Kind);
    }
    const auto& history = *Data().AllGeneratedInterviews;
    ASSERT_EQ(history.size(), 500u);
    // Of these three only match fixing depends on a chance, so its count of 1 also needs the 500
    // matches to be enough for it to be drawn and picked.
    for (InterviewKind once : {InterviewKind::Lottery, InterviewKind::MatchFixingGames, InterviewKind::RefereeConflict})
        EXPECT_EQ(std::count(history.begin(), history.end(), once), 1) << NameOf(once);
    for (size_t i = 1; i < history.size(); ++i)
        EXPECT_FALSE(history[i] == InterviewKind::NextSeasonExpectation &&
                     history[i - 1] == InterviewKind::NextSeasonExpectation);
    // Guards the check above from passing too easily: a topic that came once and never returned
    // would not repeat either.
    EXPECT_GT(std::count(history.begin(), history.end(), InterviewKind::NextSeasonExpectation), 50);
    EXPECT_TRUE(interviews->GeneratedInterview(InterviewKind::DeleteCoach));
    EXPECT_FALSE(interviews->GeneratedInterview(InterviewKind::Debut));
    EXPECT_TRUE(interviews->HasLastInterview(history.back()));
}

// The two changes of every topic, drawn left first: shares of the subscribers (the debut's in whole people).
TEST_F(InterviewTest, SubscriberChangesByTopic) {
    // The limits are fractions of the subscribers: -0.05f is a loss of 5 percent.
    struct Range2 {
        float leftMin, leftMax, rightMin, rightMax;
    };
    // The eleven topics paid in shares. With 10,000 subscribers the left answer of PerfectGame
    // lies between 0 and 2,500. Debut is checked apart from them below.
    const std::map<InterviewKind, Range2> shares = {
        {InterviewKind::PerfectGame, {0, 0.25f, -0.05f, 0.1f}},
        {InterviewKind::BadGame, {-0.25f, 0.05f, -0.15f, 0.01f}},
        {InterviewKind::DeleteCoach, {-0.1f, 0.2f, -0.05f, 0.1f}},
        {InterviewKind::Lottery, {-0.1f, 0.1f, -0.05f, 0.25f}},
        {InterviewKind::MatchFixingGames, {0, 0.3f, -0.25f, 0.02f}},
        {InterviewKind::NextSeasonExpectation, {-0.02f, 0.15f, -0.01f, 0.1f}},
        {InterviewKind::IgnoredInjury, {-0.05f, 0.01f, -0.02f, 0.01f}},
        {InterviewKind::FightOpinion, {-0.05f, 0.015f, -0.01f, 0.01f}},
        {InterviewKind::RefereeConflict, {0, 0.05f, 0, 0.03f}},
        {InterviewKind::AcceptedWrongGoal, {-0.05f, 0.01f, -0.03f, 0}},
        {InterviewKind::DeclinedClearGoal, {-0.05f, 0.01f, -0.03f, 0}},
    };
    auto texts = Localization::LocalizationManager::Standalone();
    // With no subscribers every share comes to 0, whereas the debut still brings its whole number
    // of people.
    for (int subscribers : {10'000, 0}) {
        Data().Statistics->SocialNetworkSubscribers = subscribers;
        for (const auto& [kind, r] : shares)
            for (uint64_t seed = 1; seed <= 10; ++seed) {
                Engine::Random::Seed(seed);
                // The conversion to int cuts towards zero: a share of -0.01239 of 10,000 is -123.9
                // and becomes -123. The product is taken in double, and the same arithmetic is
                // needed here to reach the same whole number.
                const int left = int(double(Range(r.leftMin, r.leftMax)) * subscribers);
                const int right = int(double(Range(r.rightMin, r.rightMax)) * subscribers);
                Engine::Random::Seed(seed);
                // The two changes must be the first draws MakeTopic makes. A draw for anything
                // else, such as the wording, has to come after them or these expectations no
                // longer match.
                const auto topic = InterviewSceneController::MakeTopic(kind, Data());
                EXPECT_EQ(topic.LeftChange, left) << NameOf(kind);
                EXPECT_EQ(topic.RightChange, right) << NameOf(kind);
                for (const std::string& key : {topic.TextKey, topic.LeftKey, topic.RightKey})
                    EXPECT_TRUE(texts->HasText(key)) << key;
            }
        Engine::Random::Seed(1);
        // The variables of one declaration are initialised from left to right, so the left change
        // takes the first draw here too.
        const int left = Range(100, 1000), right = Range(10, 100);
        Engine::Random::Seed(1);
        const auto debut = InterviewSceneController::MakeTopic(InterviewKind::Debut, Data());
        EXPECT_EQ(debut.LeftChange, left);
        EXPECT_EQ(debut.RightChange, right);
    }
    // This test added no conflict email until now, so the loop above made the same topic without
    // one.
    ViewedConflict(true);
    EXPECT_EQ(InterviewSceneController::MakeTopic(InterviewKind::RefereeConflict, Data()).TextArguments.size(), 1u);
    // The cast compiles for any number in the range of the enum's type, so a kind without a topic
    // is only found at run time, by the exception.
    EXPECT_THROW(InterviewSceneController::MakeTopic(InterviewKind(12), Data()), std::out_of_range);
}

// The sign also picks the colour, green for a gain and #FF6B6B for a loss. The three numbers cover
// one, no and two thousands separators.
TEST(InterviewTexts, TheSubscriberChangeIsSignedAndColoured) {
    auto texts = Localization::LocalizationManager::Standalone();
    EXPECT_EQ(InterviewSceneController::GetSubscribersDeltaText(*texts, 2'500),
              "Subscribers: <color=green>+2,500</color>");
    EXPECT_EQ(InterviewSceneController::GetSubscribersDeltaText(*texts, -56),
              "Subscribers: <color=#FF6B6B>-56</color>");
    EXPECT_EQ(InterviewSceneController::GetSubscribersDeltaText(*texts, -1'234'567),
              "Subscribers: <color=#FF6B6B>-1,234,567</color>");
}

// The real interview scene on a saved career.
class InterviewSceneTest : public ::testing::Test {
protected:
    // A new run of the game on a saved career; the career store loads it when the interview scene starts.
    void Start(const std::function<void(GameData&)>& shape, const std::string& language = "") {
        // Ends the old game before the new one is built; the assignment alone would keep both
        // alive for a moment.
        runtime.reset();
        runtime = std::make_unique<Engine::HeadlessRuntime>();
        RegisterScenes(*runtime);
        // Stored before the scene loads, so that the scene already starts in this language. An
        // empty name leaves the preference alone.
        if (!language.empty())
            Engine::Preferences::SetString(Localization::LocalizationManager::CurrentLanguageKey, language);
        GameData data;
        data.Player->Name = "Ann Lee";
        data.Player->TypeIndex = 3;
        data.Player->Level = data.Player->MaxAchievedLevel = 3;
        data.Statistics->SocialNetworkSubscribers = 10'000;
        // Runs after the defaults, so a test can override them, as the one with 0 subscribers
        // does.
        shape(data);
        // A failed assertion leaves only Start(), before the scene is loaded; the test that called
        // it goes on.
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(GameDataController::SaveFileName, GameDataSerializer::Write(data)));
        runtime->LoadSceneNow("Interview");
        runtime->Step();
    }
    // The kind is captured by value, since the function returned outlives this call.
    static std::function<void(GameData&)> Pending(InterviewKind kind) {
        return [kind](GameData& data) { data.Interview = std::make_shared<InterviewData>(InterviewData{kind}); };
    }
    std::string Scene() { return runtime->GetScene()->GetName(); }
    InterviewSceneController* Controller() { return runtime->FindComponent<InterviewSceneController>(true); }
    // The career of the running game, not the one written to the save. Fetch it anew after each
    // Start(), which replaces the game that holds it.
    GameData& Career() { return *runtime->FindComponent<GameDataController>(true)->Data; }
    // The node must exist, as the pointer is used without a check. A node under a hidden parent
    // counts as hidden.
    bool Shown(const std::string& path) { return runtime->FindNode(path)->IsActiveInHierarchy(); }
    // Lays the scene out first, because the tap goes to the centre of the node's rectangle. The
    // hit test must return the node itself, so a button covered by something else fails here
    // instead of passing the tap on.
    void Tap(const std::string& path) {
        runtime->ApplyLayout();
        Engine::Node* node = runtime->FindNode(path);
        ASSERT_TRUE(node) << path;
        ASSERT_EQ(runtime->HitTest(node->GetWorldRect().Center()), node) << path;
        runtime->InjectTap(node->GetWorldRect().Center());
        runtime->Step();
    }
    // Gives up after 120 steps without failing, so the caller has to check the scene afterwards.
    void StepUntilScene(const std::string& name) {
        for (int i = 0; i < 120 && Scene() != name; ++i)
            runtime->Step();
    }

    // Owns the whole game: pointers to its nodes and components end with the next Start().
    std::unique_ptr<Engine::HeadlessRuntime> runtime;
};

TEST_F(InterviewSceneTest, TheAnswerChangesTheSubscribersAndLeadsToTheHub) {
    Start(Pending(InterviewKind::PerfectGame));
    ASSERT_EQ(Scene(), "Interview");
    auto* controller = Controller();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(Shown("Interview/InterviewPanel"));
    EXPECT_FALSE(Shown("Interview/InterviewResultPanel"));
    // One of the topic's wordings, the question and its answers alike.
    const std::string& question = controller->GetTopic().TextKey;
    ASSERT_TRUE(question.starts_with("PERFECT_GAME_INTERVIEW_TEXT")) << question;
    // What follows the prefix marks the wording, and the key of the answer has to end in the same
    // way.
    const std::string wording = question.substr(std::string("PERFECT_GAME_INTERVIEW_TEXT").size());
    const auto texts = Localization::LocalizationManager::Standalone();
    EXPECT_EQ(controller->Text->GetText(), texts->GetText(question));
    EXPECT_NE(controller->Reporter->GetText().find(", sports reporter"), std::string::npos);
    EXPECT_EQ(controller->LeftButtonText->GetText(), texts->GetText("PERFECT_GAME_ACTION_1" + wording));
    // Read before the tap. With 10,000 subscribers it lies between -500 and 1,000, so the sum
    // below never meets the limit at zero.
    const int32_t change = controller->GetTopic().RightChange;

    Tap("Interview/InterviewPanel/RightButton");
    EXPECT_EQ(Career().Statistics->SocialNetworkSubscribers, 10'000 + change);
    EXPECT_EQ(controller->GetSubscribersDelta(), change);
    EXPECT_FALSE(Shown("Interview/InterviewPanel"));
    EXPECT_TRUE(Shown("Interview/InterviewResultPanel"));
    EXPECT_EQ(Shown("Interview/InterviewResultPanel/SubscribersDelta"), change != 0);
    // A second answer changes nothing.
    controller->OnLeftButtonClick();
    EXPECT_EQ(Career().Statistics->SocialNetworkSubscribers, 10'000 + change);

    Tap("Interview/InterviewResultPanel/ContinueButton");
    StepUntilScene("Game");
    EXPECT_EQ(Scene(), "Game");
    EXPECT_TRUE(Career().Interview) << "the interview stays until the next match replaces it";
}

TEST_F(InterviewSceneTest, ALossBeyondTheAudienceLeavesNoSubscribers) {
    Start([](GameData& data) {
        // Any share of an audience of 0 is 0, so this answer changes nothing whatever was drawn.
        data.Statistics->SocialNetworkSubscribers = 0;
        data.Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind::BadGame});
    });
    Tap("Interview/InterviewPanel/LeftButton");
    EXPECT_EQ(Career().Statistics->SocialNetworkSubscribers, 0);
    EXPECT_FALSE(Shown("Interview/InterviewResultPanel/SubscribersDelta")) << "no change, no delta";
    EXPECT_TRUE(Shown("Interview/InterviewResultPanel/NoChange"));

    // A loss larger than the audience stops at zero.
    Start(Pending(InterviewKind::BadGame));
    Career().Statistics->SocialNetworkSubscribers = 3;
    // Starts again with other seeds until the left answer loses at least 4, more than the 3
    // subscribers set below. The change is drawn for the 10,000 of the save; a quarter of 3 would
    // be cut to 0 and could never exceed the audience.
    for (uint64_t seed = 1; Controller()->GetTopic().LeftChange > -4; ++seed) {
        // Must come before Start(), which makes the topic.
        Engine::Random::Seed(seed);
        Start(Pending(InterviewKind::BadGame));
        // Ends the search with a failure instead of looping for ever if no seed gives such a loss.
        ASSERT_LT(seed, 200u);
    }
    // Each Start() in the loop loads a career with 10,000 subscribers, so the small audience has
    // to be set after it.
    Career().Statistics->SocialNetworkSubscribers = 3;
    Tap("Interview/InterviewPanel/LeftButton");
    EXPECT_EQ(Career().Statistics->SocialNetworkSubscribers, 0);
    EXPECT_TRUE(Shown("Interview/InterviewResultPanel/SubscribersDelta"));
}

// No interview pending, or one of an unknown kind (in the save or put into the career in memory): straight on
// to the hub.
TEST_F(InterviewSceneTest, WithoutAUsableInterviewTheSceneGoesOnToTheHub) {
    Start([](GameData&) {});
    StepUntilScene("Game");
    EXPECT_EQ(Scene(), "Game");

    {
        // Created before Start(), because the error is logged while the career loads.
        Engine::LogCapture log;
        Start(Pending(InterviewKind(12)));
        StepUntilScene("Game");
        EXPECT_EQ(Scene(), "Game");
        EXPECT_TRUE(log.ContainsError("Interview.Kind 12")) << "dropped when the career loads";
        EXPECT_FALSE(Career().Interview);
    }
    Engine::LogCapture log;
    // Set after loading, so the check made on the save cannot drop it and the scene has to refuse
    // the kind itself.
    Career().Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind(12)});
    // Loads the scene in the running game; Start() would replace this career with one from a new
    // save.
    runtime->LoadSceneNow("Interview");
    StepUntilScene("Game");
    EXPECT_EQ(Scene(), "Game");
    EXPECT_TRUE(log.ContainsError("Interview not shown: kind 12"));
}

// The Russian texts fit the same panels; the screenshots are for a person to look at.
TEST_F(InterviewSceneTest, TheRussianInterview) {
    const std::string shots = std::string(COURTCALL_BINARY_DIR) + "/shots/interview-russian";
    std::filesystem::create_directories(shots);
    // A fixed seed keeps the wording and the numbers, and with them the screenshots, the same from
    // run to run.
    Engine::Random::Seed(2);
    Start(Pending(InterviewKind::MatchFixingGames), "Russian");
    const std::string& question = Controller()->GetTopic().TextKey;
    EXPECT_TRUE(question.starts_with("MATCH_FIXING_GAME_TEXT")) << question;
    EXPECT_EQ(Controller()->Text->GetText(),
              Localization::LocalizationManager::Standalone(Localization::LanguageKind::Russian)->GetText(question));
    runtime->ApplyLayout();
    EXPECT_TRUE(runtime->Headless().Screenshot(*runtime, shots + "/question.png"));
    Tap("Interview/InterviewPanel/LeftButton");
    EXPECT_NE(Controller()->SubscribersDeltaText->GetText().find("Подписчики: "), std::string::npos);
    // The result panel has only just appeared, so it is laid out before the picture is taken.
    runtime->ApplyLayout();
    EXPECT_TRUE(runtime->Headless().Screenshot(*runtime, shots + "/result.png"));
}

} // namespace
