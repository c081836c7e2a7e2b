/*
 * Ties the career's C++ types to their saved names and fields at compile time, through template
 * specialisations instead of a run-time registry. A visitor starts at Layout<T>::Fields, receives
 * each field by reference, and can use the concepts below to tell an enum, a record and a base
 * with listed subclasses apart before going deeper. For the polymorphic mails, ForTypeNamed leads
 * from a stored name to a C++ type, and ForTypeOf leads from a live object to its type. The order
 * of the calls in a Fields body is the order the visitor sees, so moving, adding or renaming an
 * entry changes the layout.
 */
#pragma once

// How each saved record is laid out in the save file: its type name and its fields in declaration order, base
// class fields first. The reader, the writer, the dump and the checks after loading all walk these lists, so a
// field is named in one place only.
//
// A layout calls, for each field: v("Name", field); v.Array("Name", field) for a fixed-length array (the same C++
// type as a list); v.Private("Owner+name", "name", field) for a private field of a base class (the first is its name in
// the stream); v.Derived() where the fields of the next class down the hierarchy begin.

#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/CharitySuccessEmailData.h"
#include "core/career/DevsEmailData.h"
#include "core/career/FailBribeEmailData.h"
#include "core/career/GameData.h"
#include "core/career/HackerEmailData.h"
#include "core/career/LotteryEmailData.h"
#include "core/career/MarketingAcceptOffsetEmailData.h"
#include "core/career/MarketingOfferEmailData.h"
#include "core/career/RefereeConflictAnswerEmailData.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/career/RejectBribeEmailData.h"
#include "core/career/SignAutographAcceptEmailData.h"
#include "core/career/SignAutographEmailData.h"
#include "core/career/SpamEmailData.h"
#include "core/career/SuccessBribeEmailData.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Core::Layouts {

// Has the form of a .NET assembly's full name, so its spacing and punctuation belong to the value;
// it is not the version of this program.
inline constexpr std::string_view LibraryName = "RefereeCareer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Only declared here: for a type without a specialisation, Layout<T>::Name is ill-formed, which
// the concepts below turn into a plain false instead of a compile error. EnumLayout works the same
// way.
template <class T> struct Layout;
template <class E> struct EnumLayout;

// The value is a plain int32_t and not the enum type, so one array element type and one NameOf
// serve all the enums.
struct EnumName {
    int32_t value;
    std::string_view name;
};

// Scans the table for the numeric value and returns the first match. EmailActionKind shows why a
// search is used and not an index: its values are 0, 2 and 4, so "Accept" sits at index 2 but has
// value 4.
template <class E, size_t N> constexpr std::string_view NameOf(const std::array<EnumName, N>& names, E value) {
    for (const auto& n : names)
        if (n.value == static_cast<int32_t>(value)) return n.name;
    // An empty view means that the value is not listed, for example 3 for EmailActionKind.
    // IsDefined relies on this, so no table entry may have an empty name.
    return {};
}

// The table is taken as variadic arguments because the preprocessor splits the braced list at its
// commas; __VA_ARGS__ puts it back together. #E makes the saved name from the macro argument, so
// Region becomes "Core.Region" and renaming the C++ enum would change that name. to_array deduces
// the length, so a table can grow without a count to maintain.
#define COURTCALL_ENUM_LAYOUT(E, ...)                                                                                  \
    template <> struct EnumLayout<E> {                                                                                 \
        static constexpr std::string_view Name = "Core." #E;                                                           \
        static constexpr std::array Names = std::to_array<EnumName>(__VA_ARGS__);                                      \
        static constexpr std::string_view NameOf(E value) { return Layouts::NameOf(Names, value); }                    \
        static constexpr bool IsDefined(E value) { return !NameOf(value).empty(); }                                    \
    };

// Nothing checks these tables against the enum declarations. A new enumerator needs its number and
// name added here by hand; until then NameOf gives an empty view for it and IsDefined returns
// false.
COURTCALL_ENUM_LAYOUT(Region, {{0, "America"}})
COURTCALL_ENUM_LAYOUT(TeamColor, {{0, "Black"}, {1, "White"}, {2, "Green"}, {3, "Yellow"}, {4, "Red"}, {5, "Blue"}})
COURTCALL_ENUM_LAYOUT(GameType, {{0, "Street"}, {1, "Division3"}, {2, "Division2"}, {3, "Division1"}, {4, "WorldCup"}})
COURTCALL_ENUM_LAYOUT(RefereeStatus,
                      {{0, "NoName"}, {1, "Novice"}, {2, "Experienced"}, {3, "Professional"}, {4, "Legend"}})
COURTCALL_ENUM_LAYOUT(RefereeJudgeKind, {{0, "Calm"}, {1, "Firm"}, {2, "Harsh"}})
COURTCALL_ENUM_LAYOUT(EmailActionKind, {{0, "None"}, {2, "Reject"}, {4, "Accept"}})
COURTCALL_ENUM_LAYOUT(InterviewKind, {{0, "Debut"},
                                      {1, "PerfectGame"},
                                      {2, "BadGame"},
                                      {3, "DeleteCoach"},
                                      {4, "Lottery"},
                                      {5, "MatchFixingGames"},
                                      {6, "NextSeasonExpectation"},
                                      {7, "IgnoredInjury"},
                                      {8, "FightOpinion"},
                                      {9, "RefereeConflict"},
                                      {10, "AcceptedWrongGoal"},
                                      {11, "DeclinedClearGoal"}})
COURTCALL_ENUM_LAYOUT(PostKind, {{0, "DEBUT"},
                                 {1, "NIGHT_CAMP"},
                                 {2, "TRIP"},
                                 {3, "READY_FOR_GAME"},
                                 {4, "TOLVAMI_GAME"},
                                 {5, "ZANBERO_GAME"},
                                 {6, "BLOGGER"},
                                 {7, "YACHT"},
                                 {8, "STOCKS"},
                                 {9, "APPARTMENT"},
                                 {10, "SKY"},
                                 {11, "BICYCLE"},
                                 {12, "HOUSE"},
                                 {13, "MOUNTAIN"},
                                 {14, "FINAL"},
                                 {15, "ISLAND"},
                                 {16, "VIDEOGAME"},
                                 {17, "AWARD"},
                                 {18, "BEST_REFEREE_AWARD"}})

#undef COURTCALL_ENUM_LAYOUT

template <class T>
concept SavedEnum = requires {
    EnumLayout<T>::Name;
};

// Also holds for EmailData, whose layout has a Name as well as Subtypes. Code that treats
// polymorphic bases differently from ordinary records therefore has to test Polymorphic first.
template <class T>
concept SavedRecord = requires {
    Layout<T>::Name;
};

// A base whose saved subclasses are listed in its layout's Subtypes.
template <class T>
concept Polymorphic = requires {
    typename Layout<T>::Subtypes;
};

// An empty tag that only carries types: passing EmailTypes{} as an argument lets the functions
// below deduce the pack Ts.
template <class... Ts> struct TypeList {};

using EmailTypes =
    TypeList<BribeEmailData, CharityEmailData, CharitySuccessEmailData, DevsEmailData, FailBribeEmailData,
             HackerEmailData, LotteryEmailData, MarketingAcceptOffsetEmailData, MarketingOfferEmailData,
             RefereeConflictAnswerEmailData, RefereeConflictEmailData, RejectBribeEmailData,
             SignAutographAcceptEmailData, SignAutographEmailData, SpamEmailData, SuccessBribeEmailData>;

// Calls f.template operator()<T>() for the subclass T named name; false when none is.
template <class... Ts, class F> bool ForTypeNamed(TypeList<Ts...>, std::string_view name, F&& f) {
    // The fold over || stops at the first matching name, so f runs at most once. The comma
    // expression drops whatever f returns and yields true, which means that the result reports a
    // match and not the success of f.
    return ((name == Layout<Ts>::Name ? (f.template operator()<Ts>(), true) : false) || ...);
}

// Calls f.template operator()<T>() for the dynamic type T of object; false when it is none of the list.
template <class Base, class... Ts, class F> bool ForTypeOf(TypeList<Ts...>, const Base& object, F&& f) {
    // typeid looks through the reference to the dynamic type only if Base has virtual functions.
    // The comparison is exact: an object of a class derived from a listed type does not match, so
    // a new mail class has to be added to the list itself.
    return ((typeid(object) == typeid(Ts) ? (f.template operator()<Ts>(), true) : false) || ...);
}

// Specialises Layout<T> and then ends in the head of the Fields definition, so the braces after
// COURTCALL_LAYOUT(T) are the function body. The record type R is a template parameter of its own
// and not simply T, which lets one list serve a const record, a mutable one, and a subclass passed
// on to the layout of its base.
#define COURTCALL_LAYOUT(T)                                                                                            \
    template <> struct Layout<T> {                                                                                     \
        static constexpr std::string_view Name = "Core." #T;                                                           \
        template <class V, class R> static void Fields(V& v, R& r);                                                    \
    };                                                                                                                 \
    template <class V, class R> void Layout<T>::Fields([[maybe_unused]] V& v, [[maybe_unused]] R& r)

// In this and the following layouts the string is the saved name and the second argument is the
// member. The two are independent: a member can be renamed in C++ without touching the saved name,
// as long as the string stays as it is.
COURTCALL_LAYOUT(GameData) {
    v("Settings", r.Settings);
    v("Player", r.Player);
    v("Statistics", r.Statistics);
    v("News", r.News);
    v("Emails", r.Emails);
    v("Achievements", r.Achievements);
    v("Interview", r.Interview);
    v("AllGeneratedInterviews", r.AllGeneratedInterviews);
    v("Season", r.Season);
    v("WorldCup", r.WorldCup);
    v("Shop", r.Shop);
    v("SocialNetwork", r.SocialNetwork);
}

COURTCALL_LAYOUT(SettingsData) {
    v("Sound", r.Sound);
    v("Vibration", r.Vibration);
}

COURTCALL_LAYOUT(PlayerData) {
    // An optional string, so a visitor has to tell an absent name from an empty one.
    v("Name", r.Name);
    v("TypeIndex", r.TypeIndex);
    v("GameEndViewed", r.GameEndViewed);
    v("Region", r.Region);
    v("Level", r.Level);
    v("IsLevelProgressViewed", r.IsLevelProgressViewed);
    v("MaxAchievedLevel", r.MaxAchievedLevel);
    v("Points", r.Points);
    v("Status", r.Status);
    v("JudgeKind", r.JudgeKind);
    // Held through a shared_ptr, so the visitor has to go through a pointer, which can be null, to
    // reach the GameInfo fields.
    v("NextGameInfo", r.NextGameInfo);
}

COURTCALL_LAYOUT(GameInfo) {
    v("HomeTeam", r.HomeTeam);
    v("HomeTeamColor", r.HomeTeamColor);
    v("AwayTeam", r.AwayTeam);
    v("AwayTeamColor", r.AwayTeamColor);
    v("Viewers", r.Viewers);
    v("Type", r.Type);
}

COURTCALL_LAYOUT(StatisticsData) {
    v("TotalGames", r.TotalGames);
    v("Rates", r.Rates);
    v("TotalPersonalFouls", r.TotalPersonalFouls);
    v("TotalTechnicalFouls", r.TotalTechnicalFouls);
    v("TotalDisqualifyingFouls", r.TotalDisqualifyingFouls);
    v("CorrectDecisions", r.CorrectDecisions);
    v("WrongDecisions", r.WrongDecisions);
    v("SocialNetworkSubscribers", r.SocialNetworkSubscribers);
    v("Money", r.Money);
}

COURTCALL_LAYOUT(NewspaperData) {
    v("TitleKey", r.TitleKey);
    v("ContentKey", r.ContentKey);
    v("IsViewed", r.IsViewed);
    v("Date", r.Date);
}

// Written out without the macro because it needs the Subtypes member, which the macro has no place
// for. Subtypes is what makes EmailData satisfy Polymorphic.
template <> struct Layout<EmailData> {
    static constexpr std::string_view Name = "Core.EmailData";
    using Subtypes = EmailTypes;
    template <class V, class R> static void Fields(V& v, R& r) {
        v("SelectedAction", r.SelectedAction);
        v("IsViewed", r.IsViewed);
        using Base = std::conditional_t<std::is_const_v<R>, const EmailData, EmailData>;
        // R may be a subclass here, since the mail layouts below pass their own record on. The
        // cast views it as EmailData, whose field this is, and Base repeats the constness of R
        // because static_cast cannot remove const.
        v.Private("EmailData+isProcessed", "isProcessed", static_cast<Base&>(r).isProcessed);
    }
};

// The mails with fields of their own share this order: the base layout gives SelectedAction,
// IsViewed and isProcessed, Derived() marks the class boundary, and the subclass fields follow.
// Calling Derived() earlier or later would assign fields to the wrong class.
COURTCALL_LAYOUT(BribeEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("PlayerName", r.PlayerName);
    v("Team", r.Team);
    v("Money", r.Money);
    v("PointsOnReject", r.PointsOnReject);
    v("PointsOnFail", r.PointsOnFail);
}

COURTCALL_LAYOUT(CharityEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Money", r.Money);
    v("SubscribersDelta", r.SubscribersDelta);
}

COURTCALL_LAYOUT(CharitySuccessEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Subscribers", r.Subscribers);
}

// Adds no fields to the base, so there is no Derived() call; a field added later needs that call
// before it.
COURTCALL_LAYOUT(DevsEmailData) {
    Layout<EmailData>::Fields(v, r);
}

COURTCALL_LAYOUT(FailBribeEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Delta", r.Delta);
}

COURTCALL_LAYOUT(HackerEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Money", r.Money);
}

COURTCALL_LAYOUT(LotteryEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Won", r.Won);
}

COURTCALL_LAYOUT(MarketingAcceptOffsetEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("NewSubscribers", r.NewSubscribers);
    v("Earn", r.Earn);
}

COURTCALL_LAYOUT(MarketingOfferEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Cost", r.Cost);
    v("NewSubscribers", r.NewSubscribers);
    v("Earn", r.Earn);
}

// The name is stored again in this mail because RefereeConflictEmailData copies it into the
// answer, which from then on does not depend on the mail it replies to.
COURTCALL_LAYOUT(RefereeConflictAnswerEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("RefereeName", r.RefereeName);
}

// Delta and MinimumRate are read when the match has been played, so they must survive a save made
// between the arrival of the mail and that match.
COURTCALL_LAYOUT(RefereeConflictEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("RefereeName", r.RefereeName);
    v("PlayerName", r.PlayerName);
    v("Delta", r.Delta);
    v("MinimumRate", r.MinimumRate);
}

COURTCALL_LAYOUT(RejectBribeEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Delta", r.Delta);
}

// This mail, SignAutographEmailData, SpamEmailData and DevsEmailData list the same base fields, so
// only the type name tells them apart.
COURTCALL_LAYOUT(SignAutographAcceptEmailData) {
    Layout<EmailData>::Fields(v, r);
}

COURTCALL_LAYOUT(SignAutographEmailData) {
    Layout<EmailData>::Fields(v, r);
}

COURTCALL_LAYOUT(SpamEmailData) {
    Layout<EmailData>::Fields(v, r);
}

COURTCALL_LAYOUT(SuccessBribeEmailData) {
    Layout<EmailData>::Fields(v, r);
    v.Derived();
    v("Team", r.Team);
    v("Money", r.Money);
}

// The achievements are separate named fields and not entries of a list, so a new one needs its own
// line here.
COURTCALL_LAYOUT(AchievementsData) {
    v("FirstGame", r.FirstGame);
    v("PerfectGame", r.PerfectGame);
    v("BestInTheWorld", r.BestInTheWorld);
    v("NoMistake", r.NoMistake);
    v("PersonalFoul", r.PersonalFoul);
    v("TechnicalFoul", r.TechnicalFoul);
    v("DisqualifyingFoul", r.DisqualifyingFoul);
    v("Pulse", r.Pulse);
    v("TopBlogger", r.TopBlogger);
    v("Charity", r.Charity);
    v("NoCorruption", r.NoCorruption);
    v("CompleteSeason", r.CompleteSeason);
    v("WorldCup", r.WorldCup);
}

COURTCALL_LAYOUT(Achievement) {
    v("Name", r.Name);
    v("IsUnlocked", r.IsUnlocked);
}

COURTCALL_LAYOUT(InterviewData) {
    v("Kind", r.Kind);
}

COURTCALL_LAYOUT(SeasonData) {
    v("Year", r.Year);
    v("MatchDay", r.MatchDay);
    // An optional sequence of team and points pairs, which a visitor has to handle apart from the
    // records and enums that have layouts.
    v("TeamPoints", r.TeamPoints);
    // The spelling is part of the saved name, so changing the string would change the layout. This
    // round and the two after it are absent until SeasonData generates them.
    v("QuoterFinalSeries", r.QuoterFinalSeries);
    v("SemiFinalSeries", r.SemiFinalSeries);
    v("FinalSeries", r.FinalSeries);
}

// Whether the series is complete is not stored: IsComplete works it out from the two win counts,
// so these must be restored exactly.
COURTCALL_LAYOUT(PlayoffRoundSeries) {
    v("FirstTeam", r.FirstTeam);
    v("SecondTeam", r.SecondTeam);
    v("FirstTeamWins", r.FirstTeamWins);
    v("SecondTeamWins", r.SecondTeamWins);
}

COURTCALL_LAYOUT(WorldCupData) {
    v("Year", r.Year);
    v("GroupA", r.GroupA);
    v("GroupB", r.GroupB);
    v("SemiFinalRound", r.SemiFinalRound);
    v("BronzeMedalGame", r.BronzeMedalGame);
    v("FinalGame", r.FinalGame);
}

COURTCALL_LAYOUT(WorldCupGroup) {
    v("Teams", r.Teams);
    v("Points", r.Points);
    v("TotalGames", r.TotalGames);
}

COURTCALL_LAYOUT(WorldCupPlayoffRound) {
    v("FirstTeam", r.FirstTeam);
    v("SecondTeam", r.SecondTeam);
    v("FirstTeamGoals", r.FirstTeamGoals);
    v("SecondTeamGoals", r.SecondTeamGoals);
}

// Name comes from a base class that has no layout here, so it is listed directly and Derived()
// follows it. InvestItem, BusinessItem and BlogItem do the same.
COURTCALL_LAYOUT(ShopItem) {
    v("Name", r.Name);
    v.Derived();
    v("Cost", r.Cost);
    v("IsBought", r.IsBought);
}

// Spans three class levels: the ShopItem layout already calls Derived() once, and the call here is
// the second. The visitor sees Name, then Cost and IsBought, then IsProcessed and IsWon, with a
// boundary between the groups.
COURTCALL_LAYOUT(LotteryItem) {
    Layout<ShopItem>::Fields(v, r);
    v.Derived();
    v("IsProcessed", r.IsProcessed);
    v("IsWon", r.IsWon);
}

COURTCALL_LAYOUT(InvestItem) {
    v("Name", r.Name);
    v.Derived();
    v("BoughtItems", r.BoughtItems);
    v("Cost", r.Cost);
    v("MinEarn", r.MinEarn);
    v("MaxEarn", r.MaxEarn);
}

// IsBought comes before Cost here, while ShopItem has them the other way round; the order follows
// each class and must not be made uniform.
COURTCALL_LAYOUT(BusinessItem) {
    v("Name", r.Name);
    v.Derived();
    v("IsBought", r.IsBought);
    v("Cost", r.Cost);
    v("MinEarn", r.MinEarn);
    v("MaxEarn", r.MaxEarn);
}

COURTCALL_LAYOUT(BlogItem) {
    v("Name", r.Name);
    v.Derived();
    v("IsBought", r.IsBought);
    v("Cost", r.Cost);
    v("MinSubscribers", r.MinSubscribers);
    v("MaxSubscribers", r.MaxSubscribers);
}

// An item is identified by its field name and not by a position in a list. A member of ShopData
// without a line here is passed over by the writer, so its state would be gone after a reload.
COURTCALL_LAYOUT(ShopData) {
    v("CasualClothes", r.CasualClothes);
    v("BusinessClothes", r.BusinessClothes);
    v("LeatherJacket", r.LeatherJacket);
    v("Sneakers", r.Sneakers);
    v("Shoes", r.Shoes);
    v("CheapWatches", r.CheapWatches);
    v("ExpensiveWatches", r.ExpensiveWatches);
    v("Sunglasses", r.Sunglasses);
    v("Books", r.Books);
    v("SmartPhone", r.SmartPhone);
    v("VideoGame", r.VideoGame);
    v("TV", r.TV);
    v("Treadmill", r.Treadmill);
    v("Apartments", r.Apartments);
    v("BigHouse", r.BigHouse);
    v("Island", r.Island);
    v("Bicycle", r.Bicycle);
    v("Car", r.Car);
    v("Helicopter", r.Helicopter);
    v("Jet", r.Jet);
    v("Yacht", r.Yacht);
    v("Gold", r.Gold);
    v("Business", r.Business);
    v("Stocks", r.Stocks);
    v("Blog", r.Blog);
    v("Lottery", r.Lottery);
}

COURTCALL_LAYOUT(SocialNetworkData) {
    v("Posts", r.Posts);
    v("IsViewed", r.IsViewed);
}

COURTCALL_LAYOUT(SocialNetworkPost) {
    v("Kind", r.Kind);
    v("Text", r.Text);
    v("Likes", r.Likes);
    v("TotalComments", r.TotalComments);
    // A plain v("Comments", ...) would also compile, since the C++ type is that of a list, but the
    // visitor would no longer learn that the length is fixed.
    v.Array("Comments", r.Comments);
}

COURTCALL_LAYOUT(SocialNetworkPostComment) {
    v("NickName", r.NickName);
    v("Text", r.Text);
}

#undef COURTCALL_LAYOUT

} // namespace Core::Layouts
