#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Core {
struct GameData;
class GameDataController;
class EmailData;
struct NewspaperData;
} // namespace Core
namespace Engine {
class Runtime;
}

namespace Sim {

// What a headless career decides in the player's place between matches: the interview's answer, the e-mails'
// answers and the shop's purchases, and the figures of the career life that the summary reports. The policy
// names how the e-mails are answered:
//
//   none    no e-mail is opened or answered;
//   random  every e-mail is opened and each offer accepted or rejected at random;
//   honest  every e-mail is opened, bribes are rejected and every other offer accepted.
//
// Every interview is answered, at random, or with honest the answer that gains more subscribers. After every
// match one purchase is made when affordable: a random item with random, otherwise the cheapest good not owned.
class CareerChoices {
public:
    enum class Policy { None, Random, Honest };

    static std::optional<Policy> Parse(const std::string& name);
    static const char* Names() { return "none|random|honest"; }

    explicit CareerChoices(Policy policy) : policy(policy) {}

    // Once per match, after the end-of-match sequence has left the match scene: answers the interview scene if
    // it shows a question, waits for the hub, records the figures, then answers the inbox and shops, and saves
    // with the hub's save control when it changed anything.
    void AfterMatch(Engine::Runtime& runtime, Core::GameDataController& store);

    // Summary lines, each starting with two spaces.
    std::vector<std::string> SummaryLines(const Core::GameData& data) const;
    // The same as one JSON object.
    std::string Json(const Core::GameData& data) const;
    // Money stayed within 0 and 1,000,000,000 and subscribers at or above 0 after every match.
    bool WithinBounds() const { return boundsKept; }

private:
    void Record(const Core::GameData& data);
    // Each returns whether it changed the career.
    bool AnswerInterview(Engine::Runtime& runtime, Core::GameData& data);
    bool AnswerEmails(Core::GameData& data);
    bool Shop(Core::GameData& data);

    Policy policy;
    std::map<std::string, int> emailsByKind;
    std::set<const Core::EmailData*> seenEmails;
    std::shared_ptr<Core::NewspaperData> newestArticle;
    int articles = 0;
    std::map<std::string, int> interviewsByKind;
    int interviewsAnswered = 0;
    int64_t interviewSubscribers = 0;
    int answersAccepted = 0, answersRejected = 0;
    std::map<std::string, int> purchases;
    int64_t spent = 0;
    int32_t minMoney = INT32_MAX, maxMoney = INT32_MIN, minSubscribers = INT32_MAX, maxSubscribers = INT32_MIN;
    int matches = 0;
    bool boundsKept = true;
};

} // namespace Sim
