#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core {

namespace Logs {
class LogsOverlayPanel;
}

// A small panel for developers and automation scripts, over every scene: jump to any scene through the scene's
// SceneLoader, switch the language, record a test failure in the exception log and show that log. It exists only
// with the game's --developer-tools (COURTCALL_DEVELOPER_TOOLS=1), so a player never meets it.
class DeveloperTools : public Engine::Component {
public:
    static constexpr const char* FailureLabel = "Developer Tools";

    static bool Enabled();
    // Whether the sample scenes may put their career in place of the saved one: the game allows it only with the
    // tools on and a data folder that a developer named, holding nothing but the game's own files.
    static void AllowSampleCareers(bool allow);
    static bool SampleCareersAllowed();
    void OnCreate() override;

    void Open();
    void Close();
    void LoadScene(const std::string& scene);
    void CycleLanguage();
    void RecordFailure();
    void ShowLogs();

private:
    void Build();
    Engine::Node* panel = nullptr;
    Logs::LogsOverlayPanel* logsPanel = nullptr;
};

} // namespace Core
