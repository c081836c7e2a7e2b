/*
 * Provides the sample careers as bytes and as objects, so that a test can compare what is read
 * from or written to a file with a career built in code. Sample loads a file by name,
 * PinSampleYear fixes the clock that default values depend on, and RichCareer fills nearly every
 * part of a career with awkward values. RichCareer has to match the stored sample exactly, so
 * changing a value, the order of a list or the sharing of an object breaks that match.
 */
#pragma once

#include "core/career/RecordLayout.h"
#include "engine/Clock.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// Test helpers: the peer's sample files, and the same careers built through the records.
namespace CareerSamples {

// Binary mode matters because the samples are compared byte for byte. A missing file gives an
// empty string, so a wrong name appears as a failed comparison and not as an open error.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string SamplePath(const std::string& name) {
    return std::string(COURTCALL_SHARED_DIR) + "/nrbf/samples/" + name;
}

inline std::string Sample(const std::string& name) {
    return ReadFile(SamplePath(name));
}

// The samples were written in 2026, so a default season year reads 2025.
inline void PinSampleYear() {
    // The override stays in force after this call, and nothing here takes it back. It must be set
    // before a career is created, since the default year is taken from the clock.
    Engine::Clock::SetOverride(Engine::DateTime{2026, 6, 1, 12, 0, 0, 0});
}

// The peer's "rich" career, field for field: every e-mail class, a comment shared by two posts, nulls, Cyrillic,
// awkward floats and dates, a 12-team table in a deliberate order, an undefined post kind.
inline std::shared_ptr<Core::GameData> RichCareer() {
    using namespace Core;
    auto g = std::make_shared<GameData>();
    g->Settings->Sound = false;

    const std::string refName = "Алексей Судья";
    auto& p = *g->Player;
    p.Name = refName;
    p.TypeIndex = 3;
    p.Level = 5;
    p.IsLevelProgressViewed = true;
    p.MaxAchievedLevel = 5;
    p.Points = 1234;
    p.Status = RefereeStatus::Legend;
    p.JudgeKind = RefereeJudgeKind::Firm;
    p.NextGameInfo = std::make_shared<GameInfo>(
        GameInfo{"TEAM_USA", TeamColor::Blue, "TEAM_CANADA", TeamColor::Red, 150000, GameType::WorldCup});

    auto& st = *g->Statistics;
    st.TotalGames = 13;
    // There are 13 rates to go with the 13 games. 4.95f and 4.9500003f are neighbouring floats, so
    // a conversion that loses the last bit makes them equal and is noticed.
    st.Rates = std::vector<float>{4.5f,  0.1f,       5.0f, 0.0f, 3.75f, 2.3333333f, 4.95f,
                                  1e-3f, 4.9500003f, 2.0f, 3.0f, 4.0f,  4.25f};
    st.TotalPersonalFouls = 40;
    st.TotalTechnicalFouls = 7;
    st.TotalDisqualifyingFouls = 2;
    st.CorrectDecisions = 311;
    st.WrongDecisions = 29;
    st.SocialNetworkSubscribers = 1234567;
    st.Money = 987654321;

    // Title and content are optional so that a null and an empty string stay two different things;
    // the entries below use both. Their dates cover the default value, the three kinds and the
    // largest tick count.
    auto news = [&](std::optional<std::string> title, std::optional<std::string> content, bool viewed, DateTime date) {
        g->News->push_back(std::make_shared<NewspaperData>(NewspaperData{title, content, viewed, date}));
    };
    news("NEWS_DEBUT_TITLE", "NEWS_DEBUT_CONTENT", false, {});
    news("NEWS_PERFECT_TITLE", "NEWS_PERFECT_CONTENT", true,
         DateTime::FromCivil(2031, 6, 15, 18, 45, 30, 1234567, DateTimeKind::Utc));
    news("ЗАГОЛОВОК", std::nullopt, false, DateTime::FromCivil(2030, 12, 31, 23, 59, 59, 0, DateTimeKind::Local));
    news("", "NEWS_FIGHT_CONTENT", false, DateTime::FromCivil(1999, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified));
    news("NEWS_MAX_DATE", "x", false, {DateTime::MaxTicks, DateTimeKind::Unspecified});

    auto& e = *g->Emails;
    // Returns the pointer with its own class after storing it in the list, so the fields of that
    // class can be filled in afterwards on the same object. Mails are left without an action and
    // unviewed unless the call says otherwise.
    auto add = [&](auto email, EmailActionKind action = EmailActionKind::None, bool viewed = false) {
        email->SelectedAction = action;
        email->IsViewed = viewed;
        e.push_back(email);
        return email;
    };
    add(std::make_shared<DevsEmailData>(), EmailActionKind::None, true);
    add(std::make_shared<SpamEmailData>());
    auto charity = add(std::make_shared<CharityEmailData>(), EmailActionKind::Accept, true);
    charity->Money = 15000;
    charity->SubscribersDelta = 54321;
    add(std::make_shared<CharitySuccessEmailData>())->Subscribers = 54321;
    auto bribe = add(std::make_shared<BribeEmailData>(), EmailActionKind::Reject, true);
    bribe->PlayerName = refName;
    bribe->Team = "TEAM_USA";
    bribe->Money = 70000;
    // The two amounts come back as Delta in the fail and reject mails further down, -150 and 33,
    // so the offer and its answers agree.
    bribe->PointsOnReject = 33;
    bribe->PointsOnFail = -150;
    auto success = add(std::make_shared<SuccessBribeEmailData>());
    success->Team = "TEAM_CANADA";
    success->Money = 80000;
    add(std::make_shared<FailBribeEmailData>())->Delta = -150;
    add(std::make_shared<RejectBribeEmailData>())->Delta = 33;
    add(std::make_shared<HackerEmailData>(), EmailActionKind::Reject)->Money = 691357000;
    add(std::make_shared<LotteryEmailData>(true));
    auto offer = add(std::make_shared<MarketingOfferEmailData>(), EmailActionKind::Accept);
    offer->Cost = 9876543;
    offer->NewSubscribers = 123456;
    offer->Earn = 54321;
    auto offset = add(std::make_shared<MarketingAcceptOffsetEmailData>());
    offset->NewSubscribers = 123456;
    offset->Earn = 54321;
    auto conflict = add(std::make_shared<RefereeConflictEmailData>());
    conflict->RefereeName = "Иван Петров";
    conflict->PlayerName = refName;
    conflict->Delta = 100;
    conflict->MinimumRate = 4.5f;
    add(std::make_shared<RefereeConflictAnswerEmailData>())->RefereeName = "Иван Петров";
    add(std::make_shared<SignAutographEmailData>(), EmailActionKind::Accept);
    add(std::make_shared<SignAutographAcceptEmailData>());
    // Runs once all 16 mails are in the list. Those at 2, 5, 8, 11 and 14 stay unprocessed, so
    // both states occur among different classes.
    for (size_t i = 0; i < e.size(); ++i)
        e[i]->SetProcessed(i % 3 != 2);

    auto& a = *g->Achievements;
    // Only these four are unlocked; the other achievements keep their default state.
    a.FirstGame->IsUnlocked = a.PerfectGame->IsUnlocked = a.Charity->IsUnlocked = a.NoCorruption->IsUnlocked = true;

    g->Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind::RefereeConflict});
    g->AllGeneratedInterviews =
        std::vector<InterviewKind>{InterviewKind::Debut, InterviewKind::PerfectGame, InterviewKind::Lottery,
                                   InterviewKind::RefereeConflict, InterviewKind::DeclinedClearGoal};

    auto& s = *g->Season;
    s.Year = 2031;
    s.MatchDay = 17;
    const char* keys[] = {"TEAM_ZEBRAS", "TEAM_ALPHA",  "league1_team_07", "КОМАНДА_ЯГУАРЫ",
                          "TEAM_MIAMI",  "TEAM_BOSTON", "TEAM_AARDVARK",   "team_lower",
                          "TEAM_USA",    "TEAM_CANADA", "TEAM_DENVER",     "TEAM_ÉCLAIR"};
    // Gives points from -2 to 8 in no sorted order: i = 0 gives 3 - 2 = 1 and i = 1 gives 10 - 2 =
    // 8. The last team, i = 11, also gets 1 and ties with the first. Sorting the table by name or
    // points would lose the order being tested.
    for (int i = 0; i < 12; ++i)
        s.TeamPoints->emplace_back(keys[i], (i * 7 + 3) % 11 - 2);
    auto series = [](const char* first, std::optional<std::string> second, int firstWins, int secondWins) {
        return std::make_shared<PlayoffRoundSeries>(PlayoffRoundSeries{first, second, firstWins, secondWins});
    };
    // The rounds follow from each other: the four teams with three wins here fill the semi-finals
    // below. Only the first of those is decided, so the final has one team and a null opponent.
    s.QuoterFinalSeries = {{series("TEAM_ZEBRAS", "TEAM_DENVER", 3, 1), series("TEAM_ALPHA", "TEAM_CANADA", 2, 3),
                            series("КОМАНДА_ЯГУАРЫ", "TEAM_USA", 3, 0), series("TEAM_MIAMI", "TEAM_BOSTON", 1, 3)}};
    s.SemiFinalSeries = {{series("TEAM_ZEBRAS", "TEAM_CANADA", 3, 2), series("КОМАНДА_ЯГУАРЫ", "TEAM_BOSTON", 0, 0)}};
    s.FinalSeries = series("TEAM_ZEBRAS", std::nullopt, 0, 0);

    auto& w = *g->WorldCup;
    w.Year = 2031;
    // Points belong to teams by position, so the two lists must keep the same length and order.
    // Group B has five teams against four here, which shows that the group size isn't fixed.
    w.GroupA->Teams = {{"TEAM_USA", "TEAM_BRAZIL", "TEAM_SPAIN", "TEAM_JAPAN"}};
    w.GroupA->Points = {{6, 4, 2, 0}};
    w.GroupA->TotalGames = 3;
    w.GroupB->Teams = {{"TEAM_CANADA", "TEAM_SERBIA", "TEAM_FRANCE", "TEAM_AUSTRALIA", "TEAM_EGYPT"}};
    w.GroupB->Points = {{5, 5, 2, 1, 0}};
    w.GroupB->TotalGames = 3;
    auto round = [](const char* first, const char* second, int firstGoals, int secondGoals) {
        return std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{first, second, firstGoals, secondGoals});
    };
    // The winners, with 101 and 90 goals, meet in the final, and the losers play for bronze. The
    // final stands at 0 to 0 while the bronze game already has a score.
    w.SemiFinalRound = {{round("TEAM_USA", "TEAM_SERBIA", 101, 99), round("TEAM_CANADA", "TEAM_BRAZIL", 88, 90)}};
    w.BronzeMedalGame = round("TEAM_SERBIA", "TEAM_CANADA", 77, 80);
    w.FinalGame = round("TEAM_USA", "TEAM_BRAZIL", 0, 0);

    auto& sh = *g->Shop;
    sh.Sneakers->IsBought = sh.Car->IsBought = sh.Yacht->IsBought = true;
    sh.Gold->BoughtItems = 7;
    sh.Stocks->BoughtItems = 1000;
    sh.Business->IsBought = sh.Blog->IsBought = true;
    sh.Lottery->IsBought = sh.Lottery->IsProcessed = sh.Lottery->IsWon = true;

    // One object is put into two posts below. Two equal copies would look the same field by field
    // but would lose the shared reference that the sample contains.
    auto shared = std::make_shared<SocialNetworkPostComment>("Мария Иванова", "COMMENT_SHARED");
    auto& sn = *g->SocialNetwork;
    sn.IsViewed = false;
    // The comment list is optional, so a post can have no list at all, an empty list or a list
    // holding a null entry. The calls below use all three, and they must not be merged into one
    // another.
    auto post = [&](PostKind kind, std::optional<std::string> text, int likes, int total,
                    std::optional<std::vector<std::shared_ptr<SocialNetworkPostComment>>> comments) {
        sn.Posts->push_back(std::make_shared<SocialNetworkPost>(SocialNetworkPost{kind, text, likes, total, comments}));
    };
    post(PostKind::YACHT, "POST_YACHT", 4321, 87,
         {{std::make_shared<SocialNetworkPostComment>("John Smith", "COMMENT_1"), shared,
           std::make_shared<SocialNetworkPostComment>(std::nullopt, "")}});
    post(PostKind::DEBUT, "POST_DEBUT", 0, 0, std::vector<std::shared_ptr<SocialNetworkPostComment>>{});
    post(PostKind::BEST_REFEREE_AWARD, "POST_AWARD", 100000, 2, {{shared, nullptr}});
    post(PostKind::TRIP, std::nullopt, 0, 0, std::nullopt);
    // No named kind stands behind 42, so the value has to travel as a plain number rather than
    // through a table of names.
    post(static_cast<PostKind>(42), "UNDEFINED_KIND", 0, 0, std::nullopt);
    return g;
}

} // namespace CareerSamples
