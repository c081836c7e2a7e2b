#include "core/ui/LogsOverlayPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/logs/LogsManager.h"
#include "engine/Node.h"

namespace Core::Logs {

void LogsOverlayPanel::Show() {
    if (LogsText && LogsText->GetText()) {
        std::string logs = LogsManager::GetLogs();
        if (logs.empty())
            if (auto* localization = Find<Localization::LocalizationManager>(true);
                localization && localization->HasText("LOGS_EMPTY"))
                logs = localization->GetText("LOGS_EMPTY");
        // Exception texts may hold '<': the log is shown as plain text, never as markup.
        Engine::Text* text = LogsText->GetText();
        text->SetText(text->rich ? Engine::EscapeMarkup(logs) : logs);
    }
    OverlayCanvas::Show();
}

} // namespace Core::Logs
