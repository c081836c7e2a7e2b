#pragma once

#include "core/career/InterviewKind.h"
#include "core/localization/TextFormat.h"
#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
struct Image;
class Node;
class Text;
} // namespace Engine

namespace Core {

namespace Localization {
class LocalizationManager;
}
namespace UI {
class OverlayCanvas;
}
struct GameData;
class GameDataController;
class PlayerNameController;
class SceneLoader;

// The interview scene: the reporter's question with two answers, each changing the subscribers by an amount
// drawn when the scene starts, then the result. Without a pending interview it goes straight on to the hub.
class InterviewSceneController : public Engine::Component {
public:
    // The question, its two answers and the subscriber change of each.
    struct Topic {
        std::string TextKey;
        std::string LeftKey;
        std::string RightKey;
        int32_t LeftChange = 0;
        int32_t RightChange = 0;
        std::vector<Localization::FormatArg> TextArguments;
    };

    // Scene elements.
    UI::OverlayCanvas* InterviewPanel = nullptr;
    UI::OverlayCanvas* InterviewResultPanel = nullptr;
    Engine::Node* SubscribersDeltaPanel = nullptr;
    Engine::Node* NoChangeLabel = nullptr;
    Engine::Text* Text = nullptr;
    Engine::Text* Reporter = nullptr;
    Engine::Text* LeftButtonText = nullptr;
    Engine::Text* RightButtonText = nullptr;
    Engine::Text* SubscribersDeltaText = nullptr;
    Engine::Image* PlayerIcon = nullptr;
    Engine::Text* PlayerName = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;

    void OnLeftButtonClick();
    void OnRightButtonClick();
    // The result panel's control: on to the hub.
    void Continue();

    // The topic of a kind, its two changes drawn left first; a kind outside the enumeration throws
    // std::out_of_range naming "kind".
    static Topic MakeTopic(InterviewKind kind, const GameData& data);
    // "+1,234" in green, "-56" in red; the text of "SUBSCRIBERS_DELTA_TEXT".
    static std::string GetSubscribersDeltaText(const Localization::LocalizationManager& localization, int32_t delta);
    int32_t GetSubscribersDelta() const { return subscribersDelta; }
    // The topic on show; empty keys before the scene has set one up.
    const Topic& GetTopic() const { return topic; }
    bool IsAnswered() const { return answered; }

private:
    void Begin();
    void DoGenerate(const Topic& topic);
    void Answer(int32_t change);
    void UpdateSubscribers(int32_t change);
    void ShowInterviewResultPanel();
    void UpdateSubscribersDeltaPanel();
    void GoToHub();

    SceneLoader* sceneLoader = nullptr;
    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    PlayerNameController* playerNameController = nullptr;
    GameData* data = nullptr;

    Topic topic;
    std::function<void()> leftButtonHandler;
    std::function<void()> rightButtonHandler;
    int32_t subscribersDelta = 0;
    bool answered = false;
};

} // namespace Core
