/*
 * Gives career tests a running scene with the store, the name lists and the newspaper, e-mail and
 * interview controllers, and puts a known career into the store. A test shapes that career through
 * UseCareer or Data, builds match results with the CareerLife helpers and hands them to a
 * controller. The controllers share the one store, so a change to the career is seen by all of
 * them.
 */
#pragma once

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/career/MatchResult.h"
#include "core/career/life/EmailDataController.h"
#include "core/career/life/InterviewDataController.h"
#include "core/career/life/NewspaperDataController.h"
#include "core/competitions/PlayerNameController.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// A run of the game with the career store, the name lists and the three career-life controllers, on a career
// of a chosen level that the test shapes.
class CareerLifeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.LoadSceneNow("Career", [this](Engine::Scene& scene) {
            Engine::Node* root = scene.Root();
            store = root->AddChild("Store")->AddComponent<Core::GameDataController>();
            store->ForceCreateNewData = true;
            names = root->AddChild("Names")->AddComponent<Core::PlayerNameController>();
            newspaper = root->AddChild("Newspaper")->AddComponent<Core::NewspaperDataController>();
            emails = root->AddChild("Emails")->AddComponent<Core::EmailDataController>();
            interviews = root->AddChild("Interviews")->AddComponent<Core::InterviewDataController>();
        });
        // Replaces whatever career the store made while loading, so tests begin at level 2 with 0
        // points. It has to follow the load, which sets the store pointer.
        UseCareer(2);
    }

    // A new career at the level, with no money, subscribers, e-mails or news.
    Core::GameData& UseCareer(int level, int points = 0) {
        // The store takes over the new career, so a reference from an earlier UseCareer call must
        // not be used after this one. Data() gives the current career.
        auto career = std::make_shared<Core::GameData>();
        career->Player->Name = "Ann Lee";
        career->Player->Level = level;
        career->Player->MaxAchievedLevel = level;
        career->Player->Points = points;
        career->Player->NextGameInfo->HomeTeam = "BOSTON_TEAM";
        career->Player->NextGameInfo->AwayTeam = "CHICAGO_TEAM";
        store->Data = career;
        return *career;
    }
    Core::GameData& Data() { return *store->Data; }

    Engine::HeadlessRuntime runtime;
    Core::GameDataController* store = nullptr;
    Core::PlayerNameController* names = nullptr;
    Core::NewspaperDataController* newspaper = nullptr;
    Core::EmailDataController* emails = nullptr;
    Core::InterviewDataController* interviews = nullptr;
};

namespace CareerLife {

using Core::DecisionGrade;
using Core::MatchDecision;
using Core::MatchResult;
using Core::SituationKind;

// Offers only the two ends of the grading. An ignored decision still carries a grade, Correct
// unless the test says otherwise.
inline MatchDecision Decision(SituationKind kind, bool correct = true, bool ignored = false) {
    MatchDecision decision;
    decision.Kind = kind;
    decision.Grade = correct ? DecisionGrade::Correct : DecisionGrade::CompletelyWrong;
    decision.IsIgnored = ignored;
    return decision;
}

// By default the home team wins 24 to 22 and the referee is rated 4.5, so a test names only what
// matters to it.
inline MatchResult Result(std::initializer_list<MatchDecision> decisions, float rate = 4.5f, int home = 24,
                          int away = 22) {
    MatchResult result;
    result.Decisions.assign(decisions.begin(), decisions.end());
    result.RefereeRate = rate;
    result.HomeTeamGoals = home;
    result.AwayTeamGoals = away;
    return result;
}

// The next whole draw in [0, 101) of Percent::TakeChance succeeds for the chance.
inline bool Chance(int percent) {
    // The draw runs from 0 to 100, so 100 always succeeds and 0 still does on a draw of 0, while
    // 50 wins on 51 of the 101 values. Calling this uses up a draw, which shifts the random
    // sequence for later code.
    return percent >= Engine::Random::Range(0, 101);
}

} // namespace CareerLife
