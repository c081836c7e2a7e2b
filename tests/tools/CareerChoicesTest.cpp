/*
 * Plays the step between two matches on a hand-made save record and checks what the chosen policy
 * did to the inbox, the shop and the money. The fixture builds a scene whose store holds the
 * record and keeps its own pointers to the e-mails it puts in. Each test makes a choices object
 * with one policy, runs AfterMatch, then reads those e-mails and the record back.
 */
#include "tools/sim/CareerChoices.h"

#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/GameDataController.h"
#include "core/career/HackerEmailData.h"
#include "core/career/SpamEmailData.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using Policy = Sim::CareerChoices::Policy;

class CareerChoicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.LoadSceneNow("Game", [this](Engine::Scene& scene) {
            store = scene.Root()->AddChild("Store")->AddComponent<GameDataController>();
            // Set while the scene is still being built; the record is first used after
            // LoadSceneNow has returned.
            store->ForceCreateNewData = true;
        });
        store->Data->Player->Name = "Ann";
        store->Data->Statistics->Money = 1'000;
        bribe = std::make_shared<BribeEmailData>();
        charity = std::make_shared<CharityEmailData>();
        hacker = std::make_shared<HackerEmailData>();
        settled = std::make_shared<CharityEmailData>();
        // Marked processed before any test runs, so this e-mail must be counted but left
        // unanswered.
        settled->SetProcessed(true);
        // The summary test spells out this inbox: five e-mails, two of them CharityEmailData
        // because settled is one too. Changing the list means changing that text.
        store->Data->Emails->assign({std::make_shared<SpamEmailData>(), bribe, charity, hacker, settled});
    }

    // Declared first and so destroyed last, after the e-mail pointers. The component behind store
    // belongs to the scene, so the fixture never deletes it.
    Engine::HeadlessRuntime runtime;
    GameDataController* store = nullptr;
    std::shared_ptr<BribeEmailData> bribe;
    std::shared_ptr<CharityEmailData> charity, settled;
    std::shared_ptr<HackerEmailData> hacker;
};

TEST_F(CareerChoicesTest, HonestRejectsBribesAndAcceptsTheRest) {
    Sim::CareerChoices choices(Policy::Honest);
    choices.AfterMatch(runtime, *store);
    EXPECT_EQ(bribe->SelectedAction, EmailActionKind::Reject);
    EXPECT_EQ(charity->SelectedAction, EmailActionKind::Accept);
    EXPECT_EQ(hacker->SelectedAction, EmailActionKind::Accept);
    EXPECT_EQ(settled->SelectedAction, EmailActionKind::None) << "a settled e-mail is not answered";
    for (const auto& email : *store->Data->Emails)
        EXPECT_TRUE(email->IsViewed);
    // The cheapest good: the sunglasses at 50.
    EXPECT_TRUE(store->Data->Shop->Sunglasses->IsBought);
    // One purchase only: 1000 - 50 = 950. A second good bought in the same step would show here.
    EXPECT_EQ(store->Data->Statistics->Money, 950);
    EXPECT_TRUE(choices.WithinBounds());
    EXPECT_TRUE(store->Exist()) << "the changes are saved as with the hub's save control";
}

TEST_F(CareerChoicesTest, NoneAnswersNothingButStillShops) {
    Sim::CareerChoices choices(Policy::None);
    choices.AfterMatch(runtime, *store);
    for (const auto& email : *store->Data->Emails) {
        EXPECT_EQ(email->SelectedAction, EmailActionKind::None);
        EXPECT_FALSE(email->IsViewed);
    }
    EXPECT_TRUE(store->Data->Shop->Sunglasses->IsBought);
}

TEST_F(CareerChoicesTest, TheSummaryCountsTheCareerLife) {
    Sim::CareerChoices choices(Policy::Random);
    choices.AfterMatch(runtime, *store);
    for (const auto& email : *store->Data->Emails) {
        // A random policy may accept or reject, so the test asks only whether some answer was
        // given, and expects one just where the e-mail offers Accept and is not settled.
        const bool asks = email != settled && HasAction(email->GetActions(), EmailActionKind::Accept);
        EXPECT_EQ(email->SelectedAction != EmailActionKind::None, asks);
    }
    const auto lines = choices.SummaryLines(*store->Data);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("within bounds"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("e-mails 5: BribeEmailData 1, CharityEmailData 2, HackerEmailData 1, SpamEmailData 1"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(choices.Json(*store->Data).find("\"withinBounds\":true"), std::string::npos);

    // The same object reported true above; after a step on a record with negative money it must
    // report false.
    store->Data->Statistics->Money = -5;
    choices.AfterMatch(runtime, *store);
    EXPECT_FALSE(choices.WithinBounds());
}

} // namespace
