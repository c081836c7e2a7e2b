// A save file is outside input: reading it as a career, dumping it, checking and repairing it must end in a
// record or in Nrbf::Error, never in a crash; a record read must also write, and the texts the screens look up
// for it (team names, the game's kind, e-mails, articles, posts) must come out, whatever keys it holds.
#include "core/career/EmailData.h"
#include "core/career/GameData.h"
#include "core/career/GameDataChecker.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/career/GameInfo.h"
#include "core/career/NewspaperData.h"
#include "core/career/SocialNetworkPost.h"
#include "core/career/SocialNetworkPostComment.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/util/TextUtils.h"
#include "engine/Log.h"
#include "nrbf/Error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    std::shared_ptr<Core::GameData> career;
    try {
        career = Core::GameDataSerializer::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Nrbf::Error&) {
        return 0;
    }
    Core::GameDataDump::Dump(*career);
    Core::GameDataSerializer::Write(*career);
    Core::GameDataChecker::Repair(*career);
    Core::GameDataDump::Dump(*career);

    static const auto texts = Core::Localization::LocalizationManager::Standalone();
    namespace ScreenText = Core::UI::ScreenText;
    const Core::GameData& d = *career;
    if (d.Player && d.Player->NextGameInfo) {
        const auto& game = *d.Player->NextGameInfo;
        ScreenText::TeamName(*texts, game.HomeTeam);
        ScreenText::TeamName(*texts, game.AwayTeam);
        try {
            game.GetGameKind(*texts, d);
            game.GetTournamentKind(*texts, d);
        } catch (const std::out_of_range&) {
            // A game type no build has; the checker's repair at load replaces it before any screen sees it.
        }
    }
    if (d.Season && d.Season->TeamPoints)
        for (const auto& [team, points] : *d.Season->TeamPoints)
            ScreenText::TeamName(*texts, team);
    if (d.Emails)
        for (const auto& email : *d.Emails)
            if (email) {
                email->GetSenderText(*texts);
                email->GetTitleText(*texts);
                email->GetContentText(*texts);
            }
    if (d.News)
        for (const auto& news : *d.News)
            if (news) {
                texts->GetText(news->TitleKey.value_or(""));
                Core::Util::TextUtils::GetNewsText(texts->GetText(news->ContentKey.value_or("")),
                                                   d.Player ? d.Player->Name.value_or("") : std::string());
            }
    if (d.SocialNetwork && d.SocialNetwork->Posts)
        for (const auto& post : *d.SocialNetwork->Posts)
            if (post) {
                texts->GetText(post->Text.value_or(""));
                if (post->Comments)
                    for (const auto& comment : *post->Comments)
                        if (comment) texts->GetText(comment->Text.value_or(""));
            }
    return 0;
}
