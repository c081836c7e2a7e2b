/*
 * Runs one interview from question to result. OnSceneStart takes the career record and Begin turns
 * the interview's kind into a Topic: text keys plus a subscriber change drawn for each answer.
 * DoGenerate fills the labels and binds each change to its button. The first answer changes the
 * subscribers, saves the career and swaps the question panel for the result panel, from which
 * Continue leads to the hub. The random draws run in a fixed order: left change, right change,
 * wording, reporter; moving one changes what a given random sequence produces.
 */
#include "core/ui/InterviewSceneController.h"

#include "core/career/CareerSaving.h"
#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/competitions/PlayerNameController.h"
#include "core/competitions/PlayerUtils.h"
#include "core/localization/LocalizationManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/ui/OverlayCanvas.h"
#include "core/util/CommonColors.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/RichText.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Core {

namespace {

// Uses the first conflict email in list order. The name is escaped because it goes into a label
// that may read markup; with no such email, or no name in it, the result is empty.
std::string ConflictRefereeName(const GameData& data) {
    if (data.Emails)
        for (const auto& email : *data.Emails)
            if (auto* conflict = dynamic_cast<const RefereeConflictEmailData*>(email.get()))
                return Engine::EscapeMarkup(conflict->RefereeName.value_or(""));
    return "";
}

} // namespace

InterviewSceneController::Topic InterviewSceneController::MakeTopic(InterviewKind kind, const GameData& data) {
    // Statistics is dereferenced without a check, so the record must hold one before a topic is
    // made.
    const StatisticsData& statistics = *data.Statistics;
    // Shares of the current subscribers; the left answer's change is drawn before the right one's.
    auto shares = [&](const char* text, const char* left, const char* right, float leftMin, float leftMax,
                      float rightMin, float rightMax) {
        // Both changes start at 0 and are filled by separate statements, which fixes the order of
        // the two draws.
        Topic topic{text, left, right, 0, 0, {}};
        topic.LeftChange = statistics.GetSubscribersDelta(leftMin, leftMax);
        topic.RightChange = statistics.GetSubscribersDelta(rightMin, rightMax);
        return topic;
    };
    switch (kind) {
    case InterviewKind::Debut: {
        // A newcomer's audience is small, so the debut changes are whole numbers of people.
        Topic topic{"DEBUT_INTERVIEW_TEXT", "DEBUT_INTERVIEW_ACTION_1", "DEBUT_INTERVIEW_ACTION_2", 0, 0, {}};
        topic.LeftChange = Engine::Random::Range(100, 1000);
        topic.RightChange = Engine::Random::Range(10, 100);
        return topic;
    }
    case InterviewKind::PerfectGame:
        // The four numbers are the left minimum and maximum, then the right ones, as fractions:
        // here 0 to 25 percent for the left answer and a loss of 5 to a gain of 10 percent for the
        // right.
        return shares("PERFECT_GAME_INTERVIEW_TEXT", "PERFECT_GAME_ACTION_1", "PERFECT_GAME_ACTION_2", 0, 0.25f, -0.05f,
                      0.1f);
    case InterviewKind::BadGame:
        return shares("BAD_GAME_INTERVIEW_TEXT", "BAD_GAME_ACTION_1", "BAD_GAME_ACTION_2", -0.25f, 0.05f, -0.15f,
                      0.01f);
    case InterviewKind::DeleteCoach:
        return shares("DELETE_COACH_TEXT", "DELETE_COACH_ACTION_1", "DELETE_COACH_ACTION_2", -0.1f, 0.2f, -0.05f, 0.1f);
    case InterviewKind::Lottery:
        return shares("LOTTERY_TEXT", "LOTTERY_ACTION_1", "LOTTERY_ACTION_2", -0.1f, 0.1f, -0.05f, 0.25f);
    case InterviewKind::MatchFixingGames:
        return shares("MATCH_FIXING_GAME_TEXT", "MATCH_FIXING_GAME_ACTION_1", "MATCH_FIXING_GAME_ACTION_2", 0, 0.3f,
                      -0.25f, 0.02f);
    case InterviewKind::NextSeasonExpectation:
        return shares("SEASON_EXPECTATION_TEXT", "SEASON_EXPECTATION_ACTION_1", "SEASON_EXPECTATION_ACTION_2", -0.02f,
                      0.15f, -0.01f, 0.1f);
    case InterviewKind::IgnoredInjury:
        return shares("IGNORED_INJURY_TEXT", "IGNORED_INJURY_ACTION1", "IGNORED_INJURY_ACTION2", -0.05f, 0.01f, -0.02f,
                      0.01f);
    case InterviewKind::FightOpinion:
        return shares("FIGHT_OPINION_TEXT", "FIGHT_OPINION_ACTION1", "FIGHT_OPINION_ACTION2", -0.05f, 0.015f, -0.01f,
                      0.01f);
    case InterviewKind::RefereeConflict: {
        Topic topic =
            shares("REFEREE_CONFLICT_TEXT", "REFEREE_CONFLICT_ACTION1", "REFEREE_CONFLICT_ACTION2", 0, 0.05f, 0, 0.03f);
        // Among the kinds, only this one fills TextArguments, which makes DoGenerate pick the
        // GetText call that takes arguments.
        topic.TextArguments = {ConflictRefereeName(data)};
        return topic;
    }
    case InterviewKind::AcceptedWrongGoal:
        return shares("ACCEPT_WRONG_GOAL_TEXT", "ACCEPT_WRONG_GOAL_ACTION_1", "ACCEPT_WRONG_GOAL_ACTION_2", -0.05f,
                      0.01f, -0.03f, 0);
    case InterviewKind::DeclinedClearGoal:
        return shares("DECLINE_CLEAR_GOAL_TEXT", "DECLINE_CLEAR_GOAL_ACTION_1", "DECLINE_CLEAR_GOAL_ACTION_2", -0.05f,
                      0.01f, -0.03f, 0);
    }
    // OnSceneStart catches this exception, so an unknown kind leads to the hub.
    throw std::out_of_range("kind");
}

std::string InterviewSceneController::GetSubscribersDeltaText(const Localization::LocalizationManager& localization,
                                                              int32_t delta) {
    // Only a gain needs a sign added here. A delta of 0 would come out red and without a sign, but
    // the result panel does not ask for the text in that case.
    const std::string number = (delta > 0 ? "+" : "") + Util::Utils::ToPrettyNumber(delta);
    return localization.GetText("SUBSCRIBERS_DELTA_TEXT", Util::Utils::ToColor(number, delta > 0 ? "green" : "red"));
}

void InterviewSceneController::OnCreate() {
    sceneLoader = Find<SceneLoader>(true);
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    playerNameController = Find<PlayerNameController>(true);
}

void InterviewSceneController::OnSceneStart() {
    // The store loads when its scene starts, before this hook, so the record is taken here.
    data = gameDataController ? gameDataController->Data.get() : nullptr;
    // The result panel is hidden before any early return, so it cannot show beside the question or
    // on the way to the hub.
    if (InterviewResultPanel) InterviewResultPanel->Hide();
    if (!data || !data->Interview) {
        if (InterviewPanel) InterviewPanel->Hide();
        GoToHub();
        return;
    }
    try {
        // Begin shows the interview panel as its last step, so a kind that throws in MakeTopic has
        // not yet put anything on screen.
        Begin();
    } catch (const std::out_of_range& error) {
        // Only a damaged record holds such a kind; the player goes on to the hub rather than being stuck here.
        Engine::Log::Error(std::string("Interview not shown: ") + error.what() + " " +
                           std::to_string(static_cast<int32_t>(data->Interview->Kind)));
        if (InterviewPanel) InterviewPanel->Hide();
        GoToHub();
    }
}

void InterviewSceneController::Begin() {
    Topic shown = MakeTopic(data->Interview->Kind, *data);
    // The question and its answers come in one of their wordings, drawn after the changes they bring.
    const int wording = Engine::Random::Range(1, Util::TextUtils::Wordings + 1);
    // One wording number serves all three keys, so the answers match the question they belong to.
    for (std::string* key : {&shown.TextKey, &shown.LeftKey, &shown.RightKey})
        *key = Util::TextUtils::WordingKey(*key, wording);
    DoGenerate(shown);
    // Without an icon for this type index the image keeps its present sprite and colour.
    if (PlayerIcon)
        if (auto icon = PlayerUtils::LoadPlayerIcon(data->Player->TypeIndex)) {
            PlayerIcon->sprite = std::move(icon);
            PlayerIcon->color = Util::CommonColors::White();
        }
    if (PlayerName) PlayerName->SetText(Engine::EscapeMarkup(data->Player->Name.value_or("")));
    if (InterviewPanel) InterviewPanel->Show();
}

void InterviewSceneController::DoGenerate(const Topic& shown) {
    // The topic is copied into the member, so GetTopic stays valid after Begin's local one is
    // gone. The keys in it already carry the wording.
    topic = shown;
    const Localization::LocalizationManager& texts = *localizationManager;
    if (Text)
        Text->SetText(topic.TextArguments.empty() ? texts.GetText(topic.TextKey)
                                                  : texts.GetText(topic.TextKey, topic.TextArguments));
    // The reporter's name is drawn after the two changes.
    const std::string reporter = playerNameController ? playerNameController->GetRandomPlayerName() : std::string();
    if (Reporter) Reporter->SetText(texts.GetText("REPORTER_TEXT", Engine::EscapeMarkup(reporter)));
    if (LeftButtonText) LeftButtonText->SetText(texts.GetText(topic.LeftKey));
    if (RightButtonText) RightButtonText->SetText(texts.GetText(topic.RightKey));
    // The handlers capture these copies by value, so each button keeps the change drawn for it
    // even if the topic is replaced later.
    const int32_t left = topic.LeftChange, right = topic.RightChange;
    leftButtonHandler = [this, left] { Answer(left); };
    rightButtonHandler = [this, right] { Answer(right); };
}

void InterviewSceneController::OnLeftButtonClick() {
    // The handler is empty until DoGenerate has run, and calling an empty std::function would
    // throw.
    if (leftButtonHandler) leftButtonHandler();
}

void InterviewSceneController::OnRightButtonClick() {
    if (rightButtonHandler) rightButtonHandler();
}

void InterviewSceneController::Answer(int32_t change) {
    // One answer per interview, however quickly the buttons are tapped.
    if (answered) return;
    // The flag is set before the other steps and is not cleared in this class, so a second tap on
    // either button is ignored.
    answered = true;
    // The count is updated before the save, so the saved career already holds the result of the
    // answer.
    UpdateSubscribers(change);
    SaveCareer(gameDataController);
    ShowInterviewResultPanel();
}

void InterviewSceneController::UpdateSubscribers(int32_t change) {
    // The result panel shows this drawn change, not the difference left after the clamp.
    subscribersDelta = change;
    // This is a reference into the career record, so the assignment below changes the data itself.
    // The sum is taken in 64 bits and held between 0 and the largest int32_t: 2147483000 plus 1000
    // gives 2147483647 instead of overflowing.
    int32_t& subscribers = data->Statistics->SocialNetworkSubscribers;
    // Only the lower bound applies here.
    subscribers = int32_t(std::clamp<int64_t>(int64_t(subscribers) + change, 0, std::numeric_limits<int32_t>::max()));
}

void InterviewSceneController::ShowInterviewResultPanel() {
    if (InterviewPanel) InterviewPanel->Hide();
    // The texts are filled in while the result panel is still hidden, so it opens with the right
    // content.
    UpdateSubscribersDeltaPanel();
    if (InterviewResultPanel) InterviewResultPanel->Show();
}

void InterviewSceneController::UpdateSubscribersDeltaPanel() {
    // Exactly one of the delta panel and the no change label is switched on; a change of 0 selects
    // the label.
    const bool changed = subscribersDelta != 0;
    if (SubscribersDeltaPanel) SubscribersDeltaPanel->SetActive(changed);
    if (NoChangeLabel) NoChangeLabel->SetActive(!changed);
    if (changed && SubscribersDeltaText)
        SubscribersDeltaText->SetText(GetSubscribersDeltaText(*localizationManager, subscribersDelta));
}

void InterviewSceneController::Continue() {
    GoToHub();
}

void InterviewSceneController::GoToHub() {
    // The scene can run without a SceneLoader; then the runtime loads the hub scene directly.
    if (sceneLoader)
        sceneLoader->LoadGame();
    else
        Engine::Runtime::Get().LoadScene(SceneLoader::Game);
}

} // namespace Core
