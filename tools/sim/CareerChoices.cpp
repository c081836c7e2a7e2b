/*
 * Stands in for the player between the matches of a headless career and keeps count of what
 * happens there. AfterMatch is the entry point: it settles the interview scene, takes the figures
 * through Record, then answers e-mails and visits the shop, and saves once if any of these changed
 * the career. The counters build up over all calls, and SummaryLines and Json combine them with
 * the career's current data. The policy chosen at construction steers the answers and the
 * purchase.
 */
#include "tools/sim/CareerChoices.h"

#include "core/career/BribeEmailData.h"
#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/career/RecordLayout.h"
#include "core/career/ShopData.h"
#include "core/navigation/SceneLoader.h"
#include "core/ui/InterviewSceneController.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

#include <algorithm>
#include <sstream>

namespace Sim {

namespace {

using namespace Core;

// Upper limit for StepWhile, so a scene that never changes cannot hang the run.
constexpr int MaxFramesPerScene = 240;
// Inclusive: exactly 1,000,000,000 still counts as within bounds in Record.
constexpr int32_t MaxMoney = 1'000'000'000;

std::string EmailKind(const EmailData& email) {
    std::string name = "unknown";
    // The lambda receives the e-mail's concrete type as its template argument and copies that
    // type's layout name; "unknown" remains if it is not called.
    Layouts::ForTypeOf(Layouts::EmailTypes{}, email, [&]<class T>() { name = std::string(Layouts::Layout<T>::Name); });
    // rfind with position 0 tests only the beginning of the string. The five characters of "Core."
    // are then cut, so "Core.BribeEmailData" is counted as "BribeEmailData".
    if (name.rfind("Core.", 0) == 0) name = name.substr(5);
    return name;
}

std::string InterviewName(InterviewKind kind) {
    auto name = Layouts::EnumLayout<InterviewKind>::NameOf(kind);
    // A value without a name in the layout appears as its number, so it still gets an entry of its
    // own.
    return name.empty() ? std::to_string(int(kind)) : std::string(name);
}

std::string CountsText(const std::map<std::string, int>& counts) {
    std::string text;
    // Counts of 2 for A and 1 for B give "A 2, B 1", in key order.
    for (const auto& [name, count] : counts)
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

std::string CountsJson(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts)
        text += (text.empty() ? "" : ",") + ("\"" + name + "\":") + std::to_string(count);
    return "{" + text + "}";
}

// Counted afresh from the posts the career holds at the time of the call, unlike the e-mail and
// interview counts, which Record and AnswerInterview build up match by match.
std::map<std::string, int> PostCounts(const GameData& data) {
    std::map<std::string, int> posts;
    for (const auto& post : *data.SocialNetwork->Posts)
        posts[std::string(Layouts::EnumLayout<PostKind>::NameOf(post->Kind))]++;
    return posts;
}

void StepWhile(Engine::Runtime& runtime, const std::string& scene) {
    // Ends as soon as another scene is current or the frame limit is reached. The caller is not
    // told which, and no step is made if the scene has already changed.
    for (int i = 0; i < MaxFramesPerScene && runtime.GetScene()->GetName() == scene; ++i)
        runtime.Step();
}

} // namespace

// The match is exact and case-sensitive; an empty result leaves it to the caller to report the
// unknown name.
std::optional<CareerChoices::Policy> CareerChoices::Parse(const std::string& name) {
    if (name == "none") return Policy::None;
    if (name == "random") return Policy::Random;
    if (name == "honest") return Policy::Honest;
    return std::nullopt;
}

void CareerChoices::AfterMatch(Engine::Runtime& runtime, GameDataController& store) {
    GameData& data = *store.Data;
    bool changed = AnswerInterview(runtime, data);
    // Recorded after the interview, so its subscribers count, but before the e-mails and the shop:
    // the money range therefore shows balances before this visit's spending.
    Record(data);
    // The call stands left of ||, because with changed first an answered interview would
    // short-circuit it and the inbox would be skipped. The same holds for the shop.
    changed = AnswerEmails(data) || changed;
    changed = Shop(data) || changed;
    if (changed) store.Save();
}

// Returns true only if an answer was given. The career's interview is counted by kind before the
// scene is looked at, so it counts even when no question is answered.
bool CareerChoices::AnswerInterview(Engine::Runtime& runtime, GameData& data) {
    if (data.Interview) ++interviewsByKind[InterviewName(data.Interview->Kind)];
    if (runtime.GetScene()->GetName() != SceneLoader::Interview) return false;
    runtime.Step(); // the scene's start: it shows the question or goes on to the hub
    auto* interview = runtime.FindComponent<InterviewSceneController>(true);
    // After that step there may be nothing to answer: no controller, a scene change already under
    // way, or an answer already given. Clicking then would act on a finished interview.
    if (!interview || runtime.IsSceneChangePending() || interview->IsAnswered()) return false;
    const InterviewSceneController::Topic& topic = interview->GetTopic();
    // On equal changes honest takes the left answer. Both other policies, none included, pick a
    // side at random.
    const bool left =
        policy == Policy::Honest ? topic.LeftChange >= topic.RightChange : Engine::Random::Range(0, 2) == 0;
    // Read before the click, because the gain is taken as the difference across the button's
    // handler.
    const int32_t before = data.Statistics->SocialNetworkSubscribers;
    if (left)
        interview->OnLeftButtonClick();
    else
        interview->OnRightButtonClick();
    ++interviewsAnswered;
    // Widened to 64 bits before subtracting, so the difference cannot overflow; an answer that
    // loses subscribers lowers the sum.
    interviewSubscribers += int64_t(data.Statistics->SocialNetworkSubscribers) - before;
    interview->Continue();
    StepWhile(runtime, SceneLoader::Interview);
    return true;
}

void CareerChoices::Record(const GameData& data) {
    ++matches;
    // insert reports true only for a pointer not yet in the set, so an e-mail that stays in the
    // inbox for five matches is counted once.
    for (const auto& email : *data.Emails)
        if (email && seenEmails.insert(email.get()).second) ++emailsByKind[EmailKind(*email)];
    // Articles are only ever appended, so a new newest one means one more article.
    if (!data.News->empty() && data.News->back() != newestArticle) {
        // Holding the shared pointer keeps the article alive even after the career drops it, so a
        // later article cannot take over its address and pass for the same one.
        newestArticle = data.News->back();
        ++articles;
    }
    const StatisticsData& statistics = *data.Statistics;
    // The ranges start inverted, minimum at INT32_MAX and maximum at INT32_MIN, so the first match
    // sets both ends: 500 gives 500 to 500.
    minMoney = std::min(minMoney, statistics.Money);
    maxMoney = std::max(maxMoney, statistics.Money);
    minSubscribers = std::min(minSubscribers, statistics.SocialNetworkSubscribers);
    maxSubscribers = std::max(maxSubscribers, statistics.SocialNetworkSubscribers);
    // The flag is never set back, so one violation marks the whole career even if later values
    // recover.
    if (statistics.Money < 0 || statistics.Money > MaxMoney || statistics.SocialNetworkSubscribers < 0)
        boundsKept = false;
}

bool CareerChoices::AnswerEmails(GameData& data) {
    if (policy == Policy::None) return false;
    bool changed = false;
    for (const auto& email : *data.Emails) {
        // Must look at IsViewed before the next line sets it; opening an unread e-mail alone is
        // reason enough to save.
        changed = changed || !email->IsViewed;
        email->IsViewed = true; // the player opens every e-mail
        // An e-mail that offers no action is only opened. Skipping it here keeps it out of the
        // accepted and rejected counts.
        if (email->GetOfferedActions() == EmailActionKind::None) continue;
        changed = true;
        bool accept = true;
        // Only random and honest get this far. Honest decides by the e-mail's dynamic type: a
        // bribe is rejected, any other offer accepted.
        if (policy == Policy::Random)
            accept = Engine::Random::Range(0, 2) == 0;
        else
            accept = dynamic_cast<const BribeEmailData*>(email.get()) == nullptr;
        email->Answer(accept ? EmailActionKind::Accept : EmailActionKind::Reject);
        // The conditional yields the counter itself and not a copy, so the increment reaches the
        // member.
        ++(accept ? answersAccepted : answersRejected);
    }
    return changed;
}

bool CareerChoices::Shop(GameData& data) {
    if (!data.Shop) return false;
    const auto items = data.Shop->GetItems();
    ShopItemBase* choice = nullptr;
    // Random may land on an empty slot, which means no purchase this time. The other policies
    // compare with a strict less-than, so of costs 300, 200 and 200 the first 200 wins.
    if (policy == Policy::Random) {
        choice = items[size_t(Engine::Random::Range(0, int(items.size())))];
    } else {
        // The cheapest good not owned yet; investments are left alone.
        for (ShopItemBase* item : items)
            if (item && !item->IsPurchased() && !dynamic_cast<const InvestItem*>(item) &&
                (!choice || item->GetCost() < choice->GetCost()))
                choice = item;
    }
    // Taken before TryBuy, so spent grows by what really left the account: 1000 before and 800
    // after add 200.
    const int32_t money = data.Statistics->Money;
    // A refused purchase counts as no change, so it does not cause a save by itself. No cheaper
    // item is tried instead.
    if (!choice || !ShopData::TryBuy(*choice, *data.Statistics)) return false;
    ++purchases[choice->Name.value_or("")];
    spent += money - data.Statistics->Money;
    return true;
}

std::vector<std::string> CareerChoices::SummaryLines(const GameData& data) const {
    const StatisticsData& statistics = *data.Statistics;
    const auto posts = PostCounts(data);
    std::ostringstream bounds;
    bounds << "  money " << statistics.Money << " (from " << minMoney << " to " << maxMoney << " after the matches), "
           << "subscribers " << statistics.SocialNetworkSubscribers << " (from " << minSubscribers << " to "
           << maxSubscribers << "): " << (boundsKept ? "within bounds after every match" : "OUT OF BOUNDS");
    // Mixes running totals with current holdings: e-mails seen so far against those still in the
    // inbox, articles counted against those kept. The plus sign is added by hand because to_string
    // writes only a minus.
    std::vector<std::string> lines = {
        bounds.str(),
        "  e-mails " + std::to_string(seenEmails.size()) + ": " + CountsText(emailsByKind),
        "  answers: " + std::to_string(answersAccepted) + " accepted, " + std::to_string(answersRejected) +
            " rejected; inbox holds " + std::to_string(data.Emails->size()),
        "  articles " + std::to_string(articles) + ", " + std::to_string(data.News->size()) + " kept",
        "  posts " + std::to_string(data.SocialNetwork->Posts->size()) + ": " + CountsText(posts),
        "  interviews: " + CountsText(interviewsByKind) + "; " + std::to_string(interviewsAnswered) +
            " answered, subscribers " + (interviewSubscribers >= 0 ? "+" : "") + std::to_string(interviewSubscribers),
        "  purchases for " + std::to_string(spent) + ": " + CountsText(purchases),
    };
    return lines;
}

// Leaves out the current money and subscribers, which the career command prints among its
// statistics.
std::string CareerChoices::Json(const GameData& data) const {
    const auto posts = PostCounts(data);
    std::ostringstream out;
    out << "{\"emails\":" << CountsJson(emailsByKind) << ",\"accepted\":" << answersAccepted
        << ",\"rejected\":" << answersRejected << ",\"articles\":" << articles << ",\"posts\":" << CountsJson(posts)
        << ",\"interviews\":" << CountsJson(interviewsByKind) << ",\"interviewsAnswered\":" << interviewsAnswered
        << ",\"purchases\":" << CountsJson(purchases) << ",\"spent\":" << spent << ",\"minMoney\":" << minMoney
        << ",\"maxMoney\":" << maxMoney << ",\"minSubscribers\":" << minSubscribers
        << ",\"maxSubscribers\":" << maxSubscribers << ",\"withinBounds\":" << (boundsKept ? "true" : "false") << "}";
    return out.str();
}

} // namespace Sim
