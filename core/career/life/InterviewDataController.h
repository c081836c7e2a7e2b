#pragma once

#include "core/career/InterviewKind.h"
#include "engine/Component.h"

#include <vector>

namespace Core {

struct MatchResult;
struct GameData;
class GameDataController;

// Decides after every match whether the referee is interviewed and on which topic. One instance lives for the
// whole run.
class InterviewDataController : public Engine::Component {
public:
    void OnCreate() override;

    // Replaces the pending interview: none before the career has reached the second level, the debut after the
    // promotion to it, otherwise one topic at random among those the match and the career offer.
    void GenerateInterview(const MatchResult& matchResult);
    // The topics the match offers, in their fixed order; the chances of some are drawn here.
    std::vector<InterviewKind> GetCandidates(const MatchResult& matchResult) const;

    // A coach was sent off in the match.
    static bool DeletedCoach(const MatchResult& matchResult);
    // The topic was generated at some time in this career.
    bool GeneratedInterview(InterviewKind kind) const;
    // The last topic generated was this one.
    bool HasLastInterview(InterviewKind kind) const;

private:
    GameData& Data() const;
    bool IsDebut(const MatchResult& matchResult) const;

    GameDataController* gameDataController = nullptr;
};

} // namespace Core
