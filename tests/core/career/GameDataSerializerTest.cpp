/*
 * Checks the binary form of a career in both directions. Stored samples and a sample built in code
 * are compared through text dumps, which cover whole records in one comparison. Other tests turn a
 * record into an Nrbf graph, edit that graph to resemble a foreign or broken file, write it out
 * and read it back. Harmless differences must give the same record, while truncated streams and
 * wrong types must end in an Nrbf::Error.
 */
#include "core/career/GameDataSerializer.h"
#include "core/career/GameDataDump.h"

#include "CareerSamples.h"
#include "nrbf/Error.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace CareerSamples;
using Core::GameDataDump;
using Core::GameDataSerializer;

// The clock is pinned for each test because the samples are compared with fixed text, which must
// not change with the current date. TearDown lifts the override so that other tests see the real
// clock.
class GameDataSerializerTest : public ::testing::Test {
protected:
    void SetUp() override { PinSampleYear(); }
    void TearDown() override { Engine::Clock::SetOverride(std::nullopt); }
};

TEST_F(GameDataSerializerTest, ReadsThePeersSamplesIntoTheSameRecords) {
    for (const char* name : {"default", "rich"}) {
        auto data = GameDataSerializer::Read(Sample(std::string(name) + ".bin"));
        EXPECT_EQ(GameDataDump::Dump(*data), Sample(std::string(name) + ".dump.txt")) << name;
    }
}

// The records' defaults and fields are the peer's: a new record and one built field by field dump the same.
TEST_F(GameDataSerializerTest, NewRecordsEqualThePeersSamples) {
    // Guards the defaults of the record types: changing one of them, or adding a dumped field,
    // makes this differ from the stored sample.
    EXPECT_EQ(GameDataDump::Dump(Core::GameData{}), Sample("default.dump.txt"));
    EXPECT_EQ(GameDataDump::Dump(*RichCareer()), Sample("rich.dump.txt"));
}

TEST_F(GameDataSerializerTest, RoundTripKeepsEverything) {
    auto rich = RichCareer();
    std::string bytes = GameDataSerializer::Write(*rich);
    auto back = GameDataSerializer::Read(bytes);
    EXPECT_EQ(GameDataDump::Dump(*back), GameDataDump::Dump(*rich));
    auto& posts = *back->SocialNetwork->Posts;
    // Compares the pointers, not the contents. Two equal copies would fail here, as editing one
    // would no longer change the other.
    EXPECT_EQ((*posts[0]->Comments)[1], (*posts[2]->Comments)[0]) << "the shared comment stays one record";
    // The first and last names show that the order of the table is kept, and the accented one that
    // text outside ASCII survives.
    EXPECT_EQ(back->Season->TeamPoints->front().first, "TEAM_ZEBRAS");
    EXPECT_EQ(back->Season->TeamPoints->back().first, "TEAM_ÉCLAIR");
    // Writing what was read gives the same bytes again.
    EXPECT_TRUE(GameDataSerializer::Write(*back) == bytes);
}

TEST_F(GameDataSerializerTest, RefusesEveryTruncatedSave) {
    std::string bytes = GameDataSerializer::Write(*RichCareer());
    // Tries each length from 0 up to one byte less than the whole, so a cut may fall inside a
    // number, a string or a record header. Even a stream that lacks just its last byte must be
    // refused.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(GameDataSerializer::Read(std::string_view(bytes).substr(0, length)), Nrbf::Error) << length;
}

// Edits of a written graph that stand for files from other builds and writers.
int ClassNamed(const Nrbf::Graph& g, std::string_view name) {
    for (size_t i = 0; i < g.classes.size(); ++i)
        if (g.classes[i].name == name) return static_cast<int>(i);
    // Callers use the result as an index without checking it, so they must ask for a class that is
    // present in the graph, spelled exactly.
    return -1;
}

// Has two effects at once: the reader finds no member under the old name and meets an unknown one
// under the new name. Both the type and the old member must exist.
void RenameMember(Nrbf::Graph& g, std::string_view type, std::string_view from, std::string_view to) {
    auto& info = g.classes[ClassNamed(g, type)];
    info.memberNames[info.MemberIndex(from)] = g.Own(std::string(to));
}

std::shared_ptr<Core::GameData> Reload(const Nrbf::Graph& g) {
    // Goes through real bytes and not straight from the graph, so the edited graph also has to be
    // one that the writer can express.
    return GameDataSerializer::Read(Nrbf::Writer::Write(g));
}

TEST_F(GameDataSerializerTest, MissingMembersReadAsZeroNotAsDefaults) {
    Nrbf::Graph g = GameDataSerializer::ToGraph(Core::GameData{});
    for (const char* member : {"Season", "Shop", "SocialNetwork", "AllGeneratedInterviews", "WorldCup"})
        RenameMember(g, "Core.GameData", member, std::string("Old") + member);
    // Sound keeps its name, so one record has a member that is found beside one that is missing.
    RenameMember(g, "Core.SettingsData", "Vibration", "Rumble");
    RenameMember(g, "Core.PlayerData", "Level", "Rank");
    auto data = Reload(g);
    EXPECT_FALSE(data->Season);
    EXPECT_FALSE(data->Shop);
    EXPECT_FALSE(data->SocialNetwork);
    EXPECT_FALSE(data->AllGeneratedInterviews);
    EXPECT_FALSE(data->WorldCup);
    EXPECT_TRUE(data->Settings->Sound);
    EXPECT_FALSE(data->Settings->Vibration);
    // A missing number reads as 0, although levels start at 1. Lifting it into range is left to
    // GameDataChecker, which turns 0 into 1.
    EXPECT_EQ(data->Player->Level, 0);
    // Members that were not renamed are still read, so a missing neighbour does not disturb them.
    EXPECT_TRUE(data->Emails && data->News);
}

TEST_F(GameDataSerializerTest, ReadsOtherBuildsSpellings) {
    // The dump of the unedited sample. The variants change only the spelling of the file, so each
    // one has to read back to exactly this text.
    const std::string expected = GameDataDump::Dump(*RichCareer());
    struct Variant {
        const char* name;
        void (*edit)(Nrbf::Graph&);
    };
    const Variant variants[] = {
        {"another library, also inside generic names",
         [](Nrbf::Graph& g) {
             // Generic type names carry the full library name of their arguments inside the class
             // name, so changing the library table alone would leave the old name there.
             const std::string library = "RefereeCareer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
             g.libraries[0].name = "OtherGame, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
             for (auto& c : g.classes) {
                 std::string name(c.name);
                 // Replaces one occurrence per pass, as a generic name may hold several. It ends
                 // because the replacement does not contain the text searched for.
                 for (size_t at; (at = name.find(library)) != std::string::npos;)
                     name.replace(at, library.size(), "OtherGame");
                 c.name = g.Own(name);
             }
         }},
        {"private flag under its full base name",
         [](Nrbf::Graph& g) {
             for (auto& c : g.classes)
                 for (auto& m : c.memberNames)
                     if (m == "EmailData+isProcessed") m = "Core.EmailData+isProcessed";
         }},
        {"private flag as a public field",
         [](Nrbf::Graph& g) {
             for (auto& c : g.classes)
                 for (auto& m : c.memberNames)
                     if (m == "EmailData+isProcessed") m = "isProcessed";
         }},
        {"members in reverse order and an extra one",
         [](Nrbf::Graph& g) {
             int player = ClassNamed(g, "Core.PlayerData");
             auto& info = g.classes[player];
             // Names, types and values are matched by position, so the three must be reversed
             // together. Reversing just one would pair each name with a neighbour's value.
             std::reverse(info.memberNames.begin(), info.memberNames.end());
             std::reverse(info.memberTypes.begin(), info.memberTypes.end());
             for (auto& o : g.objects)
                 if (o.kind == Nrbf::ObjectKind::Class && o.info == player) {
                     // The result acts as a view onto the graph's storage, so reversing it
                     // reorders the object's own values.
                     auto values = g.Values(o);
                     std::reverse(values.begin(), values.end());
                 }
             // Unknown to this build, and GameEndViewed missing: false either way.
             RenameMember(g, "Core.PlayerData", "GameEndViewed", "SomethingNew");
         }},
        {"enumerations as plain integers",
         [](Nrbf::Graph& g) {
             int info = ClassNamed(g, "Core.GameInfo");
             auto& c = g.classes[info];
             // Runs by index because the same m selects the member's type here and its value in
             // each object below.
             for (size_t m = 0; m < c.memberTypes.size(); ++m) {
                 if (c.memberTypes[m].className != "Core.TeamColor" && c.memberTypes[m].className != "Core.GameType")
                     continue;
                 // The declared type and the stored values have to change together, or the writer
                 // would announce an integer and find a reference.
                 c.memberTypes[m] = Nrbf::MemberType::Primitive(Nrbf::PrimitiveType::Int32);
                 for (auto& o : g.objects)
                     if (o.kind == Nrbf::ObjectKind::Class && o.info == info) {
                         auto& v = g.Values(o)[m];
                         // The slot refers to an enumeration object whose number lies in its
                         // value__ member. The number is fetched through the old reference and
                         // then overwrites it.
                         v = *g.Member(g.objects[v.object], "value__");
                     }
             }
         }},
    };
    for (const auto& variant : variants) {
        // Each variant edits a graph of its own, so the edits do not add up.
        Nrbf::Graph g = GameDataSerializer::ToGraph(*RichCareer());
        variant.edit(g);
        EXPECT_EQ(GameDataDump::Dump(*Reload(g)), expected) << variant.name;
    }
}

TEST_F(GameDataSerializerTest, RefusesGraphsOfOtherTypesWithTheirOffset) {
    struct Case {
        const char* name;
        void (*edit)(Nrbf::Graph&);
        const char* message;
    };
    const Case cases[] = {
        {"a record of another type in a field",
         [](Nrbf::Graph& g) { g.classes[ClassNamed(g, "Core.GameInfo")].name = "Core.Strange"; }, "Core.Strange"},
        {"an unknown e-mail class",
         [](Nrbf::Graph& g) { g.classes[ClassNamed(g, "Core.SpamEmailData")].name = "Core.PhishingEmailData"; },
         "unknown type Core.PhishingEmailData"},
        {"another root", [](Nrbf::Graph& g) { g.classes[ClassNamed(g, "Core.GameData")].name = "Core.Other"; },
         "Core.Other"},
        {"a list claiming more items than it has",
         [](Nrbf::Graph& g) {
             // The full name, including the library of the element type, is needed to find this
             // one instance of the list class.
             int list = ClassNamed(g, "System.Collections.Generic.List`1[[System.Single, mscorlib, Version=4.0.0.0, "
                                      "Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
             for (auto& o : g.objects)
                 if (o.kind == Nrbf::ObjectKind::Class && o.info == list) g.Values(o)[1] = Nrbf::Value::Int32(99);
         },
         "list size 99"},
        {"a string where a number belongs",
         [](Nrbf::Graph& g) {
             // Changes the declared type first, so that the text value put in below is well formed
             // for the writer and the refusal comes from the serializer, which expects an integer.
             auto& c = g.classes[ClassNamed(g, "Core.StatisticsData")];
             c.memberTypes[c.MemberIndex("Money")] = Nrbf::MemberType::String();
             for (auto& o : g.objects)
                 if (o.kind == Nrbf::ObjectKind::Class && g.ClassOf(o).name == "Core.StatisticsData")
                     g.Values(o)[c.MemberIndex("Money")] = Nrbf::Value::Reference(g.AddString("lots"));
         },
         "Money is not an integer"},
    };
    for (const auto& c : cases) {
        Nrbf::Graph g = GameDataSerializer::ToGraph(*RichCareer());
        c.edit(g);
        std::string bytes = Nrbf::Writer::Write(g);
        // A try block and not EXPECT_THROW, because the message and the offset of the error are
        // checked too.
        try {
            GameDataSerializer::Read(bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Nrbf::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            // The offset must point into the stream, past its first byte and before its end, so
            // that it can help to find the faulty record.
            EXPECT_GT(e.Offset(), 0u) << c.name;
            EXPECT_LT(e.Offset(), bytes.size()) << c.name;
        }
    }
}

} // namespace
