/*
 * Generates posts for the social network feed from the state of the career. Each call draws like
 * and comment counts, then walks tables of rules in order until one publishes, so at most two
 * posts result: the best referee award and one sibling-game plug. A kind already in Posts isn't
 * published again, which makes that list both the feed and the memory of what has been used.
 * Comment texts come from a second table, filtered by post kind and average rating, then shuffled
 * and cut short.
 */
#include "core/career/SocialNetworkData.h"

#include "core/career/GameData.h"
#include "core/career/PlayerNameSource.h"
#include "core/util/Percent.h"
#include "core/util/Utils.h"
#include "engine/Random.h"

#include <algorithm>
#include <initializer_list>

namespace Core {

namespace {

using Kind = PostKind;

// One candidate post. Holds is a plain function pointer, so its lambdas can't capture and must
// read everything from the GameData passed in.
struct PostRule {
    Kind Post;
    int Chance; // 0: no chance is drawn
    bool (*Holds)(const GameData&);
    const char* Caption;
};

template <class T> bool Bought(const std::shared_ptr<T>& item) {
    return item && item->IsBought;
}

// A career without a shop is treated as one where nothing is bought, so the rules needn't test for
// it. The fallback is static because a reference to it is returned.
const ShopData& Shop(const GameData& data) {
    static const ShopData nothingBought;
    return data.Shop ? *data.Shop : nothingBought;
}

bool Unlocked(const std::shared_ptr<Achievement>& achievement) {
    return achievement && achievement->IsUnlocked;
}

// Rules 1 to 15: the first that holds publishes, and the generator ends.
const PostRule LifeRules[] = {
    {Kind::DEBUT, 0, [](const GameData& d) { return d.Player->Level == 2 && d.Player->Points == 0; },
     "MY_DEBUT_COMMENT"},
    {Kind::NIGHT_CAMP, 20, [](const GameData&) { return true; }, "NIGHT_CAMP_COMMENT"},
    {Kind::TRIP, 50, [](const GameData& d) { return Bought(Shop(d).Car); }, "TRIP_COMMENT"},
    {Kind::READY_FOR_GAME, 20, [](const GameData& d) { return d.Player->Level >= 4; }, "READY_FOR_GAME_COMMENT"},
    {Kind::BLOGGER, 10, [](const GameData& d) { return Bought(Shop(d).Blog); }, "BLOG_COMMENT"},
    {Kind::YACHT, 80, [](const GameData& d) { return Bought(Shop(d).Yacht); }, "MINE_COMMENT"},
    {Kind::STOCKS, 30, [](const GameData& d) { return Shop(d).Stocks && Shop(d).Stocks->BoughtItems >= 1; },
     "HOW_TO_DEAL_COMMENT"},
    {Kind::APPARTMENT, 20, [](const GameData& d) { return Bought(Shop(d).Apartments); }, "APPARTMENTS_COMMENT"},
    {Kind::SKY, 75, [](const GameData& d) { return Bought(Shop(d).Helicopter) || Bought(Shop(d).Jet); }, "SKY_COMMENT"},
    {Kind::BICYCLE, 40, [](const GameData& d) { return Bought(Shop(d).Bicycle); }, "BICYCLE_COMMENT"},
    {Kind::HOUSE, 30, [](const GameData& d) { return Bought(Shop(d).BigHouse); }, "HOUSE_COMMENT"},
    {Kind::MOUNTAIN, 10, [](const GameData&) { return true; }, "MOUNTAIN_ROAD_COMMENT"},
    {Kind::ISLAND, 99, [](const GameData& d) { return Bought(Shop(d).Island); }, "PARADISE_COMMENT"},
    {Kind::VIDEOGAME, 15, [](const GameData& d) { return Bought(Shop(d).VideoGame); }, "VIDEOGAME_COMMENT"},
    {Kind::AWARD, 70, [](const GameData& d) { return Unlocked(d.Achievements->PerfectGame); }, "AWARD_COMMENT"},
};
// Rule 16 publishes and still lets one of the sibling-game plugs (17, else 18) follow.
const PostRule BestAwardRule = {Kind::BEST_REFEREE_AWARD, 85,
                                [](const GameData& d) { return Unlocked(d.Achievements->BestInTheWorld); },
                                "BEST_AWARD_COMMENT"};
const PostRule SiblingGameRules[] = {
    {Kind::TOLVAMI_GAME, 5, [](const GameData&) { return true; }, "TOLVAMI_GAME_COMMENT"},
    {Kind::ZANBERO_GAME, 5, [](const GameData&) { return true; }, "ZANBERO_GAME_COMMENT"},
};

// A comment is eligible when both the kind and the rating match. Kinds only refers to its
// elements, so a rule must not outlive the table entry or temporary that holds them.
struct CommentRule {
    const char* Text;
    std::initializer_list<Kind> Kinds; // empty: every kind
    enum class Rating { Any, Good, Bad } ForRating = Rating::Any;
};

// The last four entries fit every post, so there are always more candidates than MaxShownComments.
const CommentRule CommentRules[] = {
    {"GOOD_LUCK_COMMENT", {Kind::DEBUT, Kind::FINAL}},
    {"GIVE_ME_MONEY_COMMENT", {Kind::BLOGGER, Kind::YACHT, Kind::STOCKS, Kind::APPARTMENT, Kind::HOUSE, Kind::ISLAND}},
    {"AGREE_COMMENT", {Kind::FINAL, Kind::ISLAND}},
    {"NICE_CAR_COMMENT", {Kind::TRIP}},
    {"NO_COMMENT", {Kind::READY_FOR_GAME, Kind::STOCKS}},
    {"BEST_VORLANT_GAME", {Kind::TOLVAMI_GAME, Kind::ZANBERO_GAME}},
    {"DESERVE_IT_COMMENT", {Kind::AWARD, Kind::BEST_REFEREE_AWARD}},
    {"NICE_REF_COMMENT", {}, CommentRule::Rating::Good},
    {"BAD_REF_COMMENT", {}, CommentRule::Rating::Bad},
    {"I_HAVE_THE_SAME_COMMENT", {Kind::YACHT, Kind::APPARTMENT, Kind::BICYCLE, Kind::HOUSE}},
    {"SELL_COMMENT", {Kind::YACHT, Kind::STOCKS, Kind::APPARTMENT, Kind::BICYCLE, Kind::HOUSE}},
    {"NICE_VIEW_COMMENT", {Kind::NIGHT_CAMP, Kind::TRIP, Kind::YACHT, Kind::SKY, Kind::MOUNTAIN, Kind::ISLAND}},
    {"LETS_PLAY_COMMENT", {Kind::VIDEOGAME}},
    {"NICE_COMMENT", {}},
    {"LOL_COMMENT", {}},
    {"WOW_COMMENT", {}},
    {"SUBSCRIBE_TO_ME_COMMENT", {}},
};

constexpr size_t MaxShownComments = 3;
// Both limits are compared strictly: an average of exactly 4.0 or 3.0 brings neither the praising
// nor the scolding comment.
constexpr float GoodAverageRate = 4.0f;
constexpr float BadAverageRate = 3.0f;

} // namespace

// Comparing the sizes works because generation only appends. IsViewed ends up false exactly when
// this call added a post.
void SocialNetworkData::TryGenerateNewPost(const GameData& data, const PlayerNameSource& names) {
    if (!Posts) Posts.emplace();
    const size_t before = Posts->size();
    DoTryGenerateNewPost(data, names);
    IsViewed = Posts->size() == before;
}

// Statistics, Player and Achievements must be present, since they are dereferenced without a test;
// only the shop may be missing.
void SocialNetworkData::DoTryGenerateNewPost(const GameData& data, const PlayerNameSource& names) {
    if (!Posts) Posts.emplace();
    // Drawn once per call, before any rule is tested, so two posts published together share the
    // same counts.
    const int32_t likes = GenerateLikes(data.Statistics->SocialNetworkSubscribers);
    const int32_t comments = GenerateComments(likes);
    // The chance is drawn first, the conditions tested after it.
    auto holds = [&](const PostRule& rule) {
        // A kind posted earlier makes its rule fail rather than end the search, so later rules get
        // their turn. NIGHT_CAMP, whose condition is always true, would otherwise keep blocking
        // those below it.
        return (rule.Chance == 0 || Percent::TakeChance(rule.Chance)) && rule.Holds(data) && !HasPost(rule.Post);
    };
    auto publish = [&](const PostRule& rule) { Publish(rule.Post, rule.Caption, likes, comments, data, names); };

    for (const auto& rule : LifeRules)
        if (holds(rule)) return publish(rule);
    if (holds(BestAwardRule)) publish(BestAwardRule);
    for (const auto& rule : SiblingGameRules)
        if (holds(rule)) return publish(rule);
}

// Posts must already hold a list; DoTryGenerateNewPost creates it. New posts go to the end, so the
// feed runs from oldest to newest.
void SocialNetworkData::Publish(PostKind kind, const char* caption, int32_t likes, int32_t comments,
                                const GameData& data, const PlayerNameSource& names) {
    auto post = std::make_shared<SocialNetworkPost>();
    post->Kind = kind;
    post->Text = caption;
    post->Likes = likes;
    post->TotalComments = comments;
    // Holds only the few comments with text, while TotalComments keeps the full drawn number.
    post->Comments = GenerateTextComments(data, comments, kind, names);
    Posts->push_back(std::move(post));
}

int32_t SocialNetworkData::GenerateLikes(int32_t subscribers) {
    // The fraction is cut off, so 1,000 subscribers give roughly 50 to 150 likes, but 6 or fewer
    // always give 0. The fallback draw then keeps a new account's post from having no likes.
    const auto likes = int32_t(double(Engine::Random::Range(0.05f, 0.15f)) * subscribers);
    return likes == 0 ? Engine::Random::Range(1, 50) : likes;
}

// 100 likes give roughly 10 to 30 comments. With 3 likes or fewer the result is 0, and the post
// shows no comment texts.
int32_t SocialNetworkData::GenerateComments(int32_t likes) {
    return int32_t(double(Engine::Random::Range(0.1f, 0.3f)) * likes);
}

SocialNetworkData::Comments SocialNetworkData::GenerateTextComments(const GameData& data, int32_t comments,
                                                                    PostKind kind, const PlayerNameSource& names) {
    // Without a game there is no average rating, and the comments about it are left out.
    const std::optional<float> average = data.Statistics->GetAverageRate();
    Comments candidates;
    for (const auto& rule : CommentRules) {
        const bool forKind =
            rule.Kinds.size() == 0 || std::find(rule.Kinds.begin(), rule.Kinds.end(), kind) != rule.Kinds.end();
        const bool forRating = rule.ForRating == CommentRule::Rating::Any ||
                               (average && (rule.ForRating == CommentRule::Rating::Good ? *average > GoodAverageRate
                                                                                        : *average < BadAverageRate));
        if (forKind && forRating)
            candidates.push_back(std::make_shared<SocialNetworkPostComment>(names.GetRandomPlayerName(), rule.Text));
    }
    // Shuffling before the cut varies which texts survive, and since each rule adds one candidate
    // at most, no text repeats within a post.
    auto shuffled = Util::Utils::Shuffle(candidates);
    // Including the current size keeps resize from growing the list with null comments, and the
    // clamp at 0 keeps a negative count from becoming a huge size_t. A count of 2 keeps two
    // comments, a count of 12 keeps three.
    shuffled.resize(std::min({shuffled.size(), size_t(std::max(comments, 0)), MaxShownComments}));
    return shuffled;
}

// Without a list no kind counts as posted, and null entries are skipped.
bool SocialNetworkData::HasPost(PostKind kind) const {
    return Posts &&
           std::any_of(Posts->begin(), Posts->end(), [&](const auto& post) { return post && post->Kind == kind; });
}

} // namespace Core
