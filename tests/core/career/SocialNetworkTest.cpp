/*
 * Checks which posts a career publishes, how many likes and comments they get, and where the
 * comment texts come from. Each call of TryGenerateNewPost first draws the likes and comments,
 * then goes through its rules in order. The tests either replay those draws from the same seed or
 * repeat the call until rare results appear. The fixture supplies the career and the names;
 * UseCareer sets up the career that a test then adjusts. The last test covers the picture of each
 * kind.
 */
#include "core/career/RecordLayout.h"
#include "engine/Resources.h"

#include "CareerLifeFixture.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace Core;
using CareerLife::Chance;
using Engine::Random::Range;

std::string NameOf(PostKind kind) {
    return std::string(Layouts::EnumLayout<PostKind>::NameOf(kind));
}

class SocialNetworkTest : public CareerLifeFixture {
protected:
    SocialNetworkData& Network() { return *Data().SocialNetwork; }
    // A set drops duplicates, so its size also tells whether the comments differ. Each comment
    // must carry a nickname as well.
    std::set<std::string> Texts(const SocialNetworkData::Comments& comments) {
        std::set<std::string> texts;
        for (const auto& comment : comments) {
            EXPECT_FALSE(comment->NickName.value_or("").empty());
            texts.insert(comment->Text.value_or(""));
        }
        return texts;
    }
    // Adds the purchases directly, without spending money, and unlocks the two awards, so that
    // rules depending on them can hold.
    void OwnEverything() {
        for (ShopItemBase* item : Data().Shop->GetItems())
            item->AddPurchase();
        Data().Achievements->PerfectGame->IsUnlocked = true;
        Data().Achievements->BestInTheWorld->IsUnlocked = true;
    }
};

TEST(SocialNetworkCounts, LikesAndCommentsFollowTheSubscribers) {
    std::set<int> fromNobody;
    Engine::Random::Seed(2);
    for (int i = 0; i < 5'000; ++i) {
        // With no subscribers the share of them is 0, and the count falls back to a draw from 1 to
        // 49.
        const int noSubscribers = SocialNetworkData::GenerateLikes(0);
        fromNobody.insert(noSubscribers);
        // 5 to 15 % of the subscribers, so 50 to 150 for 1,000. Comments are 10 to 30 % of the
        // likes in the same way.
        const int likes = SocialNetworkData::GenerateLikes(1'000);
        ASSERT_GE(likes, 50);
        ASSERT_LE(likes, 150);
        const int comments = SocialNetworkData::GenerateComments(100);
        ASSERT_GE(comments, 10);
        ASSERT_LE(comments, 30);
    }
    // The set is sorted, so its first and last elements are the smallest and largest counts seen.
    EXPECT_EQ(*fromNobody.begin(), 1) << "a post always gets some likes";
    EXPECT_EQ(*fromNobody.rbegin(), 49);
    EXPECT_EQ(SocialNetworkData::GenerateComments(0), 0);
}

// With nothing owned and no award, only the night camp, the mountain road and the sibling games can be posted.
// Each rule draws its chance before its conditions are tested, so the replay draws for every rule it passes.
TEST_F(SocialNetworkTest, ChancesAreDrawnBeforeConditionsInRuleOrder) {
    // Rule n is found at index n - 2. Only rules 2 and 12 can hold for this career, with chances
    // of 20 and 10.
    const int chances[] = {20, 50, 20, 10, 80, 30, 20, 75, 40, 30, 10, 99, 15, 70}; // rules 2 to 15
    std::map<std::string, int> published;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        UseCareer(1);
        Engine::Random::Seed(seed);
        // The product is 0 without subscribers, but the call must stay: it uses up the draw that
        // the real code makes before falling back to the next line.
        int likes = int(double(Range(0.05f, 0.15f)) * 0);
        if (likes == 0) likes = Range(1, 50);
        // Truncated, so 40 likes give 4 to 12 comments. This is drawn before the first rule, even
        // if nothing gets published.
        const int comments = int(double(Range(0.1f, 0.3f)) * likes);
        std::string expected = "none";
        // The chance stands before the rule numbers in the condition, so it is drawn for rules
        // that cannot hold too. The loop ends at the first rule that publishes, and later rules
        // draw nothing.
        for (int rule = 2; rule <= 15 && expected == "none"; ++rule)
            if (Chance(chances[rule - 2]) && (rule == 2 || rule == 12))
                expected = rule == 2 ? "NIGHT_CAMP" : "MOUNTAIN";
        if (expected == "none") {
            // Drawn for the award rule, which cannot hold here; the result is dropped but the draw
            // has to be used up. The second sibling game is drawn only when the first one fails.
            Chance(85);
            if (Chance(5))
                expected = "TOLVAMI_GAME";
            else if (Chance(5))
                expected = "ZANBERO_GAME";
        }

        Engine::Random::Seed(seed);
        Network().TryGenerateNewPost(Data(), *names);
        const auto& posts = *Network().Posts;
        const std::string actual = posts.empty() ? "none" : NameOf(posts.back()->Kind);
        ASSERT_EQ(actual, expected) << seed;
        ASSERT_LE(posts.size(), 1u);
        EXPECT_EQ(Network().IsViewed, posts.empty()) << "unseen exactly when something was published";
        if (!posts.empty()) {
            EXPECT_EQ(posts.back()->Likes, likes);
            EXPECT_EQ(posts.back()->TotalComments, comments);
        }
        ++published[actual];
    }
    // Makes sure the 500 seeds reached every outcome, since otherwise a branch could go untested
    // without notice.
    for (const char* kind : {"NIGHT_CAMP", "MOUNTAIN", "TOLVAMI_GAME", "ZANBERO_GAME", "none"})
        EXPECT_GT(published[kind], 0) << kind;
}

// A long career that owns everything publishes every kind but the final exactly once, and never more than one post
// a call except the best-referee award with a sibling game.
TEST_F(SocialNetworkTest, EachKindIsPublishedOnceInACareer) {
    UseCareer(4);
    OwnEverything();
    Engine::Random::Seed(11);
    // Far more calls than there are kinds, so that those with a small chance also get their turn.
    for (int match = 0; match < 600; ++match) {
        const size_t before = Network().Posts->size();
        Network().TryGenerateNewPost(Data(), *names);
        const size_t added = Network().Posts->size() - before;
        ASSERT_LE(added, 2u);
        // The award comes first and the sibling game behind it. Both carry the counts drawn at the
        // start of the call.
        if (added == 2) {
            const auto& first = *(*Network().Posts)[before];
            const auto& second = *(*Network().Posts)[before + 1];
            EXPECT_EQ(first.Kind, PostKind::BEST_REFEREE_AWARD);
            EXPECT_TRUE(second.Kind == PostKind::TOLVAMI_GAME || second.Kind == PostKind::ZANBERO_GAME);
            EXPECT_EQ(first.Likes, second.Likes) << "one call, one count of likes";
            EXPECT_EQ(first.TotalComments, second.TotalComments);
        }
    }
    std::map<PostKind, int> kinds;
    for (const auto& post : *Network().Posts)
        ++kinds[post->Kind];
    EXPECT_EQ(Network().Posts->size(), 17u) << "18 kinds less the final, and no debut above the second level";
    for (const auto& [kind, count] : kinds)
        EXPECT_EQ(count, 1) << NameOf(kind);
    EXPECT_FALSE(kinds.count(PostKind::FINAL));
    EXPECT_FALSE(kinds.count(PostKind::DEBUT));
}

TEST_F(SocialNetworkTest, TheBestRefereeAwardCanComeWithASiblingGame) {
    int together = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        UseCareer(3);
        Data().Achievements->PerfectGame->IsUnlocked = true;
        Data().Achievements->BestInTheWorld->IsUnlocked = true;
        // Every rule of 1 to 15 that could hold has published already.
        for (PostKind kind : {PostKind::NIGHT_CAMP, PostKind::MOUNTAIN, PostKind::AWARD}) {
            auto post = std::make_shared<SocialNetworkPost>();
            post->Kind = kind;
            Network().Posts->push_back(post);
        }
        Engine::Random::Seed(seed);
        Network().TryGenerateNewPost(Data(), *names);
        // Three posts were put in above, so five means that this call added two.
        together += Network().Posts->size() == 5;
    }
    EXPECT_GT(together, 0);
}

TEST_F(SocialNetworkTest, TheDebutPostComesAtTheSecondLevelWithNoPointsOnce) {
    UseCareer(2, 0);
    // No seed is set: the debut must come on the first call whatever the generator holds.
    Network().TryGenerateNewPost(Data(), *names);
    ASSERT_EQ(Network().Posts->size(), 1u);
    EXPECT_EQ(Network().Posts->back()->Kind, PostKind::DEBUT);
    EXPECT_EQ(Network().Posts->back()->Text, "MY_DEBUT_COMMENT");
    // The career still meets the debut's condition in these calls, so only the post already in the
    // list prevents a second one.
    for (int i = 0; i < 50; ++i)
        Network().TryGenerateNewPost(Data(), *names);
    int debuts = 0;
    for (const auto& post : *Network().Posts)
        debuts += post->Kind == PostKind::DEBUT;
    EXPECT_EQ(debuts, 1);
}

// The comments come from the pool of the post's kind and of the referee's average rating; min(3, count) of them.
TEST_F(SocialNetworkTest, CommentsComeFromTheKindsPool) {
    const std::set<std::string> everyKind = {"NICE_COMMENT", "LOL_COMMENT", "WOW_COMMENT", "SUBSCRIBE_TO_ME_COMMENT"};
    // Takes its argument by value, so the shared comments are added to a copy of the kind's own.
    auto with = [&](std::set<std::string> own) {
        own.insert(everyKind.begin(), everyKind.end());
        return own;
    };
    struct Case {
        PostKind kind;
        // The average decides: 4.5 and 4.0 give 4.25 and allow the nice comment, 2.0 and 3.5 give
        // 2.75 and allow the bad one, and 3.0 or no game allows neither.
        std::vector<float> rates; // the career's ratings; none: no game yet
        std::set<std::string> pool;
    };
    const Case cases[] = {
        {PostKind::TRIP, {}, with({"NICE_CAR_COMMENT", "NICE_VIEW_COMMENT"})},
        {PostKind::STOCKS,
         {4.5f, 4.0f},
         with({"GIVE_ME_MONEY_COMMENT", "NO_COMMENT", "SELL_COMMENT", "NICE_REF_COMMENT"})},
        {PostKind::FINAL, {2.0f, 3.5f}, with({"GOOD_LUCK_COMMENT", "AGREE_COMMENT", "BAD_REF_COMMENT"})},
        {PostKind::ZANBERO_GAME, {3.0f}, with({"BEST_VORLANT_GAME"})},
        {PostKind::YACHT,
         {4.1f},
         with({"GIVE_ME_MONEY_COMMENT", "I_HAVE_THE_SAME_COMMENT", "SELL_COMMENT", "NICE_VIEW_COMMENT",
               "NICE_REF_COMMENT"})},
    };
    for (const auto& c : cases) {
        UseCareer(3);
        // The ratings and the number of games are set together so that they agree.
        Data().Statistics->Rates->assign(c.rates.begin(), c.rates.end());
        Data().Statistics->TotalGames = int(c.rates.size());
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) {
            const auto comments = SocialNetworkData::GenerateTextComments(Data(), 40, c.kind, *names);
            ASSERT_EQ(comments.size(), 3u);
            const auto texts = Texts(comments);
            EXPECT_EQ(texts.size(), 3u) << "three different comments";
            seen.insert(texts.begin(), texts.end());
        }
        // Equality works both ways: no comment from outside the pool appeared, and each one in it
        // appeared at least once in the 300 rounds.
        EXPECT_EQ(seen, c.pool) << NameOf(c.kind);
    }
    for (int count : {0, 1, 2, 3, 4})
        EXPECT_EQ(SocialNetworkData::GenerateTextComments(Data(), count, PostKind::TRIP, *names).size(),
                  size_t(std::min(count, 3)));
}

TEST_F(SocialNetworkTest, APostWithNoCommentsStillHasItsArray) {
    UseCareer(2, 0);
    // There is no upper limit; the loop ends at the first seed whose post has no comments. Few
    // likes are enough: 3 likes at 30 % make 0.9, which is cut to 0. Clearing the posts brings the
    // debut back on each pass, so back() has an element to return.
    for (uint64_t seed = 1;; ++seed) {
        Network().Posts->clear();
        Engine::Random::Seed(seed);
        Network().TryGenerateNewPost(Data(), *names);
        if (Network().Posts->back()->TotalComments != 0) continue;
        // The array has to be present and empty, which is not the same as an absent one.
        ASSERT_TRUE(Network().Posts->back()->Comments.has_value());
        EXPECT_TRUE(Network().Posts->back()->Comments->empty());
        break;
    }
}

TEST(SocialNetworkPictures, EveryKindHasItsPictureAndOthersFail) {
    for (int value = 0; value <= 18; ++value) {
        const std::string path = SocialNetworkPost::GetSpritePath(PostKind(value));
        EXPECT_TRUE(Engine::Resources::HasSprite(path)) << path;
    }
    EXPECT_EQ(SocialNetworkPost::GetSpritePath(PostKind::DEBUT), "Sprites/Basketball/Court Background/Street/4/4");
    EXPECT_EQ(SocialNetworkPost::GetSpritePath(PostKind::TOLVAMI_GAME), "Our Game Icons/TolvamiWide");
    // The values just outside the range on either side must throw and not yield some path.
    EXPECT_THROW(SocialNetworkPost::GetSpritePath(PostKind(19)), std::out_of_range);
    EXPECT_THROW(SocialNetworkPost::GetSpritePath(PostKind(-1)), std::out_of_range);
    SocialNetworkPost post;
    post.Kind = PostKind::YACHT;
    EXPECT_TRUE(post.GetSprite());
}

} // namespace
