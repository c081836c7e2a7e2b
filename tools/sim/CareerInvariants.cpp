/*
 * Judges a career record against a fixed set of rules and reports each breach as a rule name
 * paired with a finding. The list from All names the rules, while CheckRecord walks statistics,
 * inbox, newspaper, posts and referee in that order and carries on after a break. Both spell the
 * rule names as separate literals, so renaming a rule means changing it in both places. An empty
 * result means that none of the checks on the record failed.
 */
#include "tools/sim/CareerInvariants.h"

#include "core/career/CharitySuccessEmailData.h"
#include "core/career/FailBribeEmailData.h"
#include "core/career/GameData.h"
#include "core/career/RecordLayout.h"
#include "core/career/RejectBribeEmailData.h"
#include "core/career/SuccessBribeEmailData.h"

#include <map>

namespace Sim {

namespace {

using namespace Core;

std::string KindName(PostKind kind) {
    // A value with no name in the enum layout is shown as its number, so a report can still tell
    // such kinds apart.
    auto name = Layouts::EnumLayout<PostKind>::NameOf(kind);
    return name.empty() ? std::to_string(int32_t(kind)) : std::string(name);
}

// The follow-ups that settling appends to the inbox directly.
bool IsAppendedFollowUp(const EmailData* email) {
    // A null entry fails all four casts and so counts as an ordinary e-mail.
    return dynamic_cast<const RejectBribeEmailData*>(email) || dynamic_cast<const SuccessBribeEmailData*>(email) ||
           dynamic_cast<const FailBribeEmailData*>(email) || dynamic_cast<const CharitySuccessEmailData*>(email);
}

} // namespace

const std::vector<CareerInvariants::Invariant>& CareerInvariants::All() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const std::vector<Invariant> all = {
        {"money", "money within 0 and 1,000,000,000"},
        {"subscribers", "subscribers at or above 0"},
        {"e-mails", "at most 10 e-mails after AddEmail"},
        {"articles", "at most 100 articles"},
        {"posts", "each post kind at most once"},
        {"level", "level within 1 and 5"},
        {"reload", "the save loads back into an equal career"},
        {"exception log", "nothing in the exception log"},
    };
    return all;
}

std::vector<InvariantBreak> CareerInvariants::CheckRecord(const GameData& data) {
    std::vector<InvariantBreak> breaks;
    auto broken = [&](const char* invariant, std::string what) { breaks.push_back({invariant, std::move(what)}); };

    if (!data.Statistics) {
        broken("money", "the record has no statistics");
        broken("subscribers", "the record has no statistics");
    } else {
        const StatisticsData& statistics = *data.Statistics;
        if (statistics.Money < 0 || statistics.Money > StatisticsData::MaxMoney)
            broken("money", "money is " + std::to_string(statistics.Money));
        if (statistics.SocialNetworkSubscribers < 0)
            broken("subscribers", "subscribers are " + std::to_string(statistics.SocialNetworkSubscribers));
    }
    if (!data.Emails) {
        broken("e-mails", "the record has no inbox");
    } else {
        // Settling a bribe or a donation appends its follow-up without the trim, so only the e-mails up to the last
        // one that came through AddEmail are bounded; the follow-ups after it wait for the next AddEmail.
        const auto& emails = *data.Emails;
        // Walks back from the newest end and stops at the first e-mail that is not a follow-up.
        // With a limit of 10, an inbox of 12 ending in three follow-ups counts as 9 and passes;
        // one ending in a single follow-up counts as 11 and breaks.
        size_t added = emails.size();
        while (added > 0 && IsAppendedFollowUp(emails[added - 1].get()))
            --added;
        if (added > GameData::MaxEmails)
            broken("e-mails", "the inbox holds " + std::to_string(added) + " e-mails after the last AddEmail (" +
                                  std::to_string(emails.size()) + " in all)");
    }
    if (!data.News)
        broken("articles", "the record has no newspaper");
    else if (data.News->size() > GameData::MaxNews)
        broken("articles", "the newspaper holds " + std::to_string(data.News->size()) + " articles");
    if (!data.SocialNetwork || !data.SocialNetwork->Posts) {
        broken("posts", "the record has no posts");
    } else {
        std::map<PostKind, int> kinds;
        for (const auto& post : *data.SocialNetwork->Posts)
            if (post && ++kinds[post->Kind] == 2) broken("posts", KindName(post->Kind) + " was posted twice");
    }
    if (!data.Player) {
        broken("level", "the record has no referee");
    } else {
        const PlayerData& player = *data.Player;
        if (player.Level < 1 || player.Level > 5) broken("level", "the level is " + std::to_string(player.Level));
        // Checked apart from the level itself, so one bad record can give two breaks: level 6 with
        // highest level 6 fails both tests. Level 3 with highest level 2 fails only this one.
        if (player.MaxAchievedLevel < player.Level || player.MaxAchievedLevel > 5)
            broken("level", "the highest level is " + std::to_string(player.MaxAchievedLevel) + " at level " +
                                std::to_string(player.Level));
    }
    return breaks;
}

} // namespace Sim
