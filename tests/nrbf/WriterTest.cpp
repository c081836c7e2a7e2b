/*
 * Checks that written graphs read back as the same graph, that the bytes match the samples where
 * they can, and that inconsistent graphs are refused. Most writer tests start from Fixture, a
 * small valid graph, and either write it as it stands or change one thing first; results are
 * compared through GraphText or by reading the bytes again. The last two tests cover the type name
 * helpers: shortening names, building them, and the table size of a dictionary.
 */
#include "nrbf/Writer.h"
#include "nrbf/Error.h"
#include "nrbf/Reader.h"
#include "nrbf/TypeName.h"

#include "GraphText.h"
#include "StreamBuilder.h"

#include <gtest/gtest.h>

using Nrbf::Graph;
using Nrbf::MemberType;
using Nrbf::PrimitiveType;
using Nrbf::Reader;
using Nrbf::Value;
using Nrbf::Writer;

namespace {

// Mono's own files come back byte for byte (same ids, order, metadata reuse and null runs), except that Mono
// draws two ids in rich.bin that no record carries, so that one is compared as a graph and by size.
TEST(WriterTest, RewritesThePeersSamplesAsMonoDoes) {
    for (const char* sample : {"probe.bin", "default.bin"}) {
        std::string bytes = ReadFile(SamplePath(sample));
        // Compared with == inside EXPECT_TRUE, so a failure names the sample and does not print
        // two binary strings.
        EXPECT_TRUE(Writer::Write(Reader::Read(bytes)) == bytes) << sample;
    }
    std::string rich = ReadFile(SamplePath("rich.bin"));
    std::string again = Writer::Write(Reader::Read(rich));
    EXPECT_EQ(again.size(), rich.size());
    EXPECT_EQ(GraphText(Reader::Read(again)), GraphText(Reader::Read(rich)));
}

// A small graph built by hand: one class with every slot kind the writer distinguishes.
struct Fixture {
    Graph g;
    int32_t item = -1;
    int32_t root = -1;

    Fixture() {
        g.AddLibrary(7, "Lib");
        Nrbf::ClassInfo itemInfo{"Item", 7, {"n"}, {MemberType::Primitive(PrimitiveType::Int32)}};
        int32_t itemClass = g.AddClass(itemInfo);
        // Names and types are matched by position: the third name, "text", goes with the third
        // type, a string.
        Nrbf::ClassInfo rootInfo{"Root",
                                 7,
                                 {"first", "second", "text", "again", "items", "anything"},
                                 {MemberType::Class("Item", 7), MemberType::Class("Item", 7), MemberType::String(),
                                  MemberType::String(), MemberType::Class("Item[]", 7), MemberType::Object()}};
        int32_t rootClass = g.AddClass(rootInfo);
        item = g.AddClassObject(itemClass);
        g.Values(item)[0] = Value::Int32(5);
        root = g.AddClassObject(rootClass);
        g.root = root;
        // A non-ASCII letter takes two bytes in UTF-8, so a length counted in characters would
        // break the stream.
        int32_t text = g.AddString("Ж");
        int32_t items = g.AddArray(MemberType::Class("Item", 7), 300);
        g.Values(items)[0] = Value::Reference(item);
        // With slots 0 and 299 filled, the 298 slots between them stay null and form one run.
        g.Values(items)[299] = Value::Reference(item);
        auto members = g.Values(root);
        members[0] = Value::Reference(item);
        members[1] = Value::Reference(item);
        members[2] = Value::Reference(text);
        members[3] = Value::Reference(text);
        members[4] = Value::Reference(items);
        // The member is declared as Object, so the value's own type has to be written with it.
        members[5] = Value::Single(0.1f);
    }
};

TEST(WriterTest, WritesSharedObjectsOnceAndKeepsNullRuns) {
    Fixture f;
    std::string bytes = Writer::Write(f.g);
    Graph back = Reader::Read(bytes);
    EXPECT_EQ(GraphText(back), GraphText(f.g));
    const auto& root = back.objects[back.root];
    EXPECT_EQ(back.Member(root, "first")->object, back.Member(root, "second")->object);
    // Checked by index because GraphText prints strings by content and would not notice a string
    // written twice.
    EXPECT_EQ(back.Member(root, "text")->object, back.Member(root, "again")->object);
    auto items = back.Values(back.objects[back.Member(root, "items")->object]);
    EXPECT_EQ(items[299].object, back.Member(root, "first")->object);
    size_t records = 0;
    for (const auto& o : back.objects)
        records += o.kind == Nrbf::ObjectKind::Class;
    EXPECT_EQ(records, 2u) << "the shared item is one record";
    // 298 is 0x12A, stored as 2A 01 00 00 after the record byte; it exceeds 255, so the one-byte
    // run form cannot hold it. The explicit length 5 is needed because the literal contains zero
    // bytes.
    EXPECT_NE(bytes.find(std::string("\x0e\x2a\x01\x00\x00", 5)), std::string::npos) << "298 nulls as one 32-bit run";
}

TEST(WriterTest, RefusesGraphsThatWouldLoadDifferently) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as none of the lambdas captures anything.
        void (*spoil)(Fixture&);
    };
    const Case cases[] = {
        {"primitive of the wrong type", [](Fixture& f) { f.g.Values(f.item)[0] = Value::Single(1); }},
        {"string member holding a class", [](Fixture& f) { f.g.Values(f.root)[2] = Value::Reference(f.item); }},
        {"class member holding a string", [](Fixture& f) { f.g.Values(f.root)[0] = f.g.Values(f.root)[2]; }},
        {"array member holding a class", [](Fixture& f) { f.g.Values(f.root)[4] = Value::Reference(f.item); }},
        {"primitive in a class slot", [](Fixture& f) { f.g.Values(f.root)[0] = Value::Int32(1); }},
        {"array written in place", [](Fixture& f) { f.g.objects[f.g.Values(f.root)[4].object].inlineValue = true; }},
        {"unknown library", [](Fixture& f) { f.g.classes[0].libraryId = 8; }},
        {"dangling object", [](Fixture& f) { f.g.Values(f.root)[0] = Value::Reference(99); }},
        {"missing member type", [](Fixture& f) { f.g.classes[1].memberTypes.pop_back(); }},
        {"root that is not a class", [](Fixture& f) { f.g.root = f.g.Values(f.root)[4].object; }},
    };
    for (const auto& c : cases) {
        // A fresh graph for each case, so one spoiled graph cannot make the next case throw.
        Fixture f;
        c.spoil(f);
        EXPECT_THROW(Writer::Write(f.g), Nrbf::Error) << c.name;
    }
}

TEST(WriterTest, ReplacesBrokenUtf8RatherThanWritingIt) {
    Fixture f;
    // The bad byte is put into the graph directly, so the replacement cannot come from reading a
    // sample. The string must be repaired, not refused.
    f.g.objects[f.g.Values(f.root)[2].object].text = "a\xff";
    Graph back = Reader::Read(Writer::Write(f.g));
    EXPECT_EQ(back.objects[back.Member(back.objects[back.root], "text")->object].text, "a\xEF\xBF\xBD");
}

TEST(TypeNameTest, CanonicalNamesDropAssemblies) {
    // Assembly names go at each nesting depth, while array suffixes such as [] and [,] stay. A
    // name whose brackets do not close is returned unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Core.GameData", "Core.GameData"},
        {"System.Collections.Generic.List`1[[Core.EmailData, OtherGame, Version=1.2.3.4, Culture=neutral, "
         "PublicKeyToken=null]]",
         "System.Collections.Generic.List`1[[Core.EmailData]]"},
        {"System.Collections.Generic.Dictionary`2[[System.String, System.Private.CoreLib],[System.Int32, mscorlib]]",
         "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]"},
        {"System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.Int32, mscorlib]][]",
         "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]][]"},
        {"List`1[[Outer`1[[Inner, A]], B]]", "List`1[[Outer`1[[Inner]]]]"},
        {"Grid[,]", "Grid[,]"},
        {"Broken`1[[Core.X, Lib", "Broken`1[[Core.X, Lib"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Nrbf::TypeName::Canonical(in), out) << in;
    // Generic keeps the assembly in the name it builds, which Canonical would drop.
    EXPECT_EQ(Nrbf::TypeName::Generic(Nrbf::TypeName::List, {{"Core.X", "Lib"}}),
              "System.Collections.Generic.List`1[[Core.X, Lib]]");
    EXPECT_TRUE(Nrbf::TypeName::IsArray("Core.X[]"));
    // This name ends in a bracket too, but that closes the type arguments and is not an array
    // suffix.
    EXPECT_FALSE(Nrbf::TypeName::IsArray("System.Collections.Generic.List`1[[Core.X, Lib]]"));
}

TEST(TypeNameTest, DictionaryHashSizeFollowsTheRuntimesGrowth) {
    // The size grows in steps, to a prime at least twice the last one: 3, 7, 17, 37, 89, 197, 431,
    // 919. Eight entries therefore give 17, although 11 is a smaller prime that would hold them.
    const std::pair<size_t, int32_t> cases[] = {{0, 0},    {1, 3},     {3, 3},     {4, 7},    {7, 7},
                                                {8, 17},   {12, 17},   {17, 17},   {18, 37},  {38, 89},
                                                {90, 197}, {100, 197}, {198, 431}, {432, 919}};
    for (const auto& [count, size] : cases)
        EXPECT_EQ(Nrbf::TypeName::DictionaryHashSize(count), size) << count;
}

} // namespace
