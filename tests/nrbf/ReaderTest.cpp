/*
 * Checks that the reader turns binary streams into the right graph and refuses bad ones at the
 * right byte. Sample files cover the usual forms, StreamBuilder makes the rarer legal ones, and a
 * table of malformed streams pairs each with a part of its error message and its offset. Tests
 * reach values by name through Member, then follow references with Target, which looks the object
 * up in the graph's object list. Object ids from the stream and indexes into that list are
 * different numbers.
 */
#include "nrbf/Reader.h"
#include "nrbf/Error.h"

#include "GraphText.h"
#include "StreamBuilder.h"

#include <gtest/gtest.h>

using Nrbf::Graph;
using Nrbf::ObjectKind;
using Nrbf::PrimitiveType;
using Nrbf::Reader;

namespace {

// The result refers into the graph's object list, so the graph must outlive it.
const Nrbf::Object& Target(const Graph& g, const Nrbf::Value* v) {
    EXPECT_NE(v, nullptr);
    EXPECT_TRUE(v->IsObject());
    return g.objects[v->object];
}

// The annotated probe: every form the career graph uses, checked value by value.
TEST(ReaderTest, ReadsTheAnnotatedProbe) {
    std::string bytes = ReadFile(SamplePath("probe.bin"));
    Graph g = Reader::Read(bytes);
    EXPECT_EQ(g.streamLength, bytes.size());
    ASSERT_EQ(g.libraries.size(), 2u);
    EXPECT_EQ(g.libraries[1].id, 3);
    EXPECT_EQ(g.libraries[1].name, "RefereeCareer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    const auto& root = g.objects[g.root];
    EXPECT_EQ(g.ClassOf(root).name, "NrbfPeer.Probe");
    EXPECT_EQ(g.ClassOf(root).libraryId, 2);

    const auto* flag = g.Member(root, "Flag");
    ASSERT_TRUE(flag && flag->IsPrimitive());
    EXPECT_EQ(flag->bits, 1u);

    const auto& color = Target(g, g.Member(root, "Color"));
    EXPECT_TRUE(color.inlineValue);
    EXPECT_EQ(color.id, -4);
    EXPECT_EQ(g.ClassOf(color).name, "Core.TeamColor");
    // An enum value arrives as a class record with a single member, value__, holding the number.
    EXPECT_EQ(g.Member(color, "value__")->AsInt64(), 3);

    const auto& numbers = Target(g, g.Member(root, "Numbers"));
    // The list holds two elements, but its backing array below has four slots; _size, not the
    // array length, tells how many count.
    EXPECT_EQ(g.Member(numbers, "_size")->AsInt64(), 2);
    const auto& items = Target(g, g.Member(numbers, "_items"));
    ASSERT_EQ(items.kind, ObjectKind::Array);
    auto elements = g.Values(items);
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0].AsInt64(), 7);
    EXPECT_EQ(elements[1].AsInt64(), -1);

    const auto& table = Target(g, g.Member(root, "Table"));
    EXPECT_EQ(g.Member(table, "HashSize")->AsInt64(), 3);
    const auto& pairs = Target(g, g.Member(table, "KeyValuePairs"));
    auto pairValues = g.Values(pairs);
    ASSERT_EQ(pairValues.size(), 2u);
    const auto& second = g.objects[pairValues[1].object];
    EXPECT_EQ(second.id, -13);
    // Equal info indexes mean that both objects share one class entry, not two copies of it.
    EXPECT_EQ(second.info, g.objects[pairValues[0].object].info) << "ClassWithId reuses the first pair's metadata";
    EXPECT_EQ(Target(g, g.Member(second, "key")).text, "a");
    EXPECT_EQ(g.Member(second, "value")->AsInt64(), 1);

    const auto* when = g.Member(root, "When");
    EXPECT_EQ(when->primitive, PrimitiveType::DateTime);
    // The stored 64 bits are kept as they are, without conversion to a calendar date.
    EXPECT_EQ(when->bits, 0x48dc392225771400ull);
    // Member finds the field and returns a pointer to a null value; the field itself is present in
    // the class.
    EXPECT_TRUE(g.Member(root, "Missing")->IsNull());
    // Two members that refer to one object must give the same index, or shared identity would be
    // lost on loading.
    EXPECT_EQ(g.Member(root, "First")->object, g.Member(root, "Second")->object);
}

TEST(ReaderTest, IgnoresBytesAfterTheEndRecord) {
    std::string bytes = ReadFile(SamplePath("rich.bin"));
    std::string longer = bytes + std::string(5000, '\x07');
    Graph g = Reader::Read(longer);
    // streamLength counts up to and including the end record, so the 5000 added bytes must not
    // change it.
    EXPECT_EQ(g.streamLength, bytes.size());
    EXPECT_EQ(GraphText(g), GraphText(Reader::Read(bytes)));
}

TEST(ReaderTest, RefusesEveryTruncatedPrefix) {
    for (const char* sample : {"probe.bin", "default.bin", "rich.bin"}) {
        std::string bytes = ReadFile(SamplePath(sample));
        // The full length is left out, as that is the valid stream. Length 0 is included, so an
        // empty input must throw too.
        for (size_t length = 0; length < bytes.size(); ++length) {
            try {
                Reader::Read(std::string_view(bytes).substr(0, length));
                FAIL() << sample << " prefix of " << length << " bytes was accepted";
            } catch (const Nrbf::Error& e) {
                // An error may point at the cut itself but not beyond the bytes that were given.
                EXPECT_LE(e.Offset(), length);
            }
        }
    }
}

// Forms that Mono does not write but other writers may: each must load to the same values.
TEST(ReaderTest, AcceptsOtherLegalForms) {
    // Untyped members (ClassWithMembers): every value is a record, primitives as MemberPrimitiveTyped. A library
    // record inside the member slot, root last, a forward and a backward reference, a 32-bit null run, a primitive
    // array as a BinaryArray, a bool byte of 2, and a string with a broken UTF-8 byte.
    StreamBuilder s;
    s.Header(9).Library(2);
    // A string array of 300 slots: a run of 299 nulls, then one string, which lands in slot 299.
    s.Byte(0x11).I32(5).I32(300).Byte(0x0E).I32(299).Byte(0x06).I32(6).Lps("last");
    // A one-dimensional array of two Int32 values, 10 and -20, in the general array form that also
    // states rank and element type.
    s.Byte(0x07).I32(7).Byte(0).I32(1).I32(2).Byte(0).Byte(8).I32(10).I32(-20);
    // This record carries member names but no types, so each of the six values below must be a
    // record that tells its own type.
    s.Byte(0x03).I32(9).Lps("Other.Root").I32(6).Lps("a").Lps("b").Lps("c").Lps("d").Lps("e").Lps("f").I32(2);
    s.Byte(0x08).Byte(8).I32(42);           // a: MemberPrimitiveTyped Int32
    s.Library(3, "Late").Byte(0x09).I32(5); // b: library record, then a backward reference
    s.Byte(0x09).I32(11);                   // c: forward reference
    s.Byte(0x08).Byte(1).Byte(2);           // d: bool byte 2
    s.Byte(0x06).I32(10).Lps("bad\xff");    // e: broken UTF-8
    s.Byte(0x09).I32(7);                    // f: primitive BinaryArray
    s.Byte(0x06).I32(11).Lps("forward").End();
    Graph g = Reader::Read(s.bytes);
    const auto& root = g.objects[g.root];
    EXPECT_EQ(g.ClassOf(root).name, "Other.Root");
    EXPECT_EQ(g.Member(root, "a")->AsInt64(), 42);
    auto strings = g.Values(Target(g, g.Member(root, "b")));
    ASSERT_EQ(strings.size(), 300u);
    EXPECT_TRUE(strings[298].IsNull());
    EXPECT_EQ(g.objects[strings[299].object].text, "last");
    EXPECT_EQ(Target(g, g.Member(root, "c")).text, "forward");
    // Stored byte 2 must load as 1, so that two true values compare equal by their bits.
    EXPECT_EQ(g.Member(root, "d")->bits, 1u);
    // The lone byte 0xFF is replaced by U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(Target(g, g.Member(root, "e")).text, "bad\xEF\xBF\xBD");
    auto ints = g.Values(Target(g, g.Member(root, "f")));
    ASSERT_EQ(ints.size(), 2u);
    EXPECT_EQ(ints[1].AsInt64(), -20);
    EXPECT_EQ(g.FindLibrary(3)->name, "Late");
}

TEST(ReaderTest, AcceptsRepeatedValueTypeIdsAndMetadataFromAnywhere) {
    // Two inline value records share id -5; a later top-level record reuses the metadata of the inline one.
    StreamBuilder s;
    s.Header(1).Library(2);
    // Both members are declared as class E of library 2, and their values follow in declaration
    // order.
    s.Byte(0x05).I32(1).Lps("Root").I32(2).Lps("x").Lps("y").Byte(4).Byte(4).Lps("E").I32(2).Lps("E").I32(2).I32(2);
    s.IntClass(-5, "E", {"value__"}, 2).I32(1);
    // This fills slot y: object id -5 again, the class layout of the record with id -5, then the
    // value 2. A reader that refused repeated negative ids would stop here.
    s.Byte(0x01).I32(-5).I32(-5).I32(2);
    s.End();
    Graph g = Reader::Read(s.bytes);
    const auto& root = g.objects[g.root];
    EXPECT_EQ(g.Member(Target(g, g.Member(root, "y")), "value__")->AsInt64(), 2);
}

struct Refusal {
    std::string name;
    std::string bytes;
    std::string message;
    size_t offset;
};

StreamBuilder Started() {
    StreamBuilder s;
    s.Header(1).Library(2);
    return s;
}

// A root class with one member of the given binary type (and its additional info), up to its values.
StreamBuilder WithMember(uint8_t binaryType, const std::string& info = "") {
    StreamBuilder s = Started();
    s.Byte(0x05).I32(1).Lps("R").I32(1).Lps("m").Byte(binaryType).Raw(info).I32(2);
    return s;
}

std::vector<Refusal> Refusals() {
    std::vector<Refusal> r;
    // The offset is taken by reference because Mark sets it while the stream argument is being
    // built, and C++ does not fix the order in which arguments are evaluated. It is read in the
    // body, when both are done.
    auto add = [&](const char* name, const char* message, StreamBuilder s, const size_t& at) {
        r.push_back({name, s.bytes, message, at});
    };
    size_t at = 0;
    add("empty", "truncated", StreamBuilder(), 0);
    add("no header", "no header", StreamBuilder().Byte(0x0B), 0);
    // Offset 9 is where the major version starts: one record byte, then two 4-byte ids.
    add("version 2", "version 2.0", StreamBuilder().Byte(0).I32(1).I32(-1).I32(2).I32(0).End(), 9);
    add("unknown record", "unknown record type 0x15", Started().Mark(at).Byte(0x15), at);
    add("null at top level", "not allowed at the top level", Started().Mark(at).Byte(0x0A), at);
    add("second header", "not allowed at the top level", Started().Mark(at).Header(), at);
    // Five bytes of seven bits are enough for 32 bits, so a fifth byte that still announces a
    // sixth is refused.
    add("length prefix of six bytes", "length prefix",
        Started().Byte(0x06).I32(1).Mark(at).Raw("\x80\x80\x80\x80\x80\x01"), at);
    // These five bytes decode to 4294967295, which has an allowed prefix size but is too large for
    // a length.
    add("length prefix above 2^31", "length prefix", Started().Byte(0x06).I32(1).Mark(at).Raw("\xff\xff\xff\xff\x0f"),
        at);
    add("string longer than the stream", "truncated", Started().Byte(0x06).I32(1).Byte(9).Mark(at).Raw("abc"), at);
    // The id can still be defined later in the stream, so the fault shows at the end, yet the
    // offset must be that of the reference.
    add("dangling reference", "undefined object id 77", WithMember(1).Mark(at).Byte(0x09).I32(77).End(), at);
    add("metadata not defined", "metadata id 55", Started().Byte(0x01).I32(1).Mark(at).I32(55).End(), at);
    add("library not defined", "library id 9",
        StreamBuilder().Header().Byte(0x05).I32(1).Lps("R").I32(0).Mark(at).I32(9).End(), at);
    // Offset 1 is the root id field in the header, right after the record byte.
    add("root missing", "root object id 1", Started().IntClass(3, "R", {"a"}, 2).I32(0).End(), 1);
    add("duplicate id", "duplicate object id 1",
        Started().IntClass(1, "R", {}, 2).Mark(at).IntClass(1, "R", {}, 2).End(), at);
    // A million members cannot fit in the bytes that remain, so the count is refused before space
    // is reserved for it.
    add("member count beyond the stream", "member count", Started().Mark(at).Byte(0x05).I32(1).Lps("R").I32(1000000),
        at);
    add("primitive array beyond the stream", "array length exceeds",
        Started().Mark(at).Byte(0x0F).I32(1).I32(1 << 30).Byte(8), at);
    // A five-byte null run could fill this array, so the remaining bytes set no bound on its
    // length; a separate budget has to.
    add("record array beyond the budget", "array length exceeds",
        Started().Mark(at).Byte(0x11).I32(1).I32(1 << 30).Byte(0x0E).I32(1 << 30).End(), at);
    add("negative array length", "negative array length", Started().Byte(0x11).I32(1).Mark(at).I32(-1), at);
    add("null run past the array", "null run of 4",
        Started().Byte(0x11).I32(1).I32(3).Mark(at).Byte(0x0D).Byte(4).End(), at);
    add("empty null run", "null run of 0", Started().Byte(0x11).I32(1).I32(3).Mark(at).Byte(0x0E).I32(0).End(), at);
    add("null run outside an array", "not allowed in a member slot", WithMember(1).Mark(at).Byte(0x0D).Byte(2), at);
    // The class is defined after the reference to it, so the member's type can be checked only
    // once the target is known.
    add("string member holding a class", "is not a string",
        WithMember(1).Mark(at).Byte(0x09).I32(3).IntClass(3, "X", {}, 2).End(), at);
    add("string member holding an inline class", "is not a string",
        WithMember(1).Mark(at).IntClass(3, "X", {}, 2).End(), at);
    add("class member holding a string", "is not a class record",
        WithMember(3, "\x01X").Mark(at).Byte(0x06).I32(3).Lps("s").End(), at);
    add("primitive array of another type", "primitive array",
        WithMember(7, "\x08").Mark(at).Byte(0x09).I32(3).Byte(0x0F).I32(3).I32(1).Byte(11).I32(0).End(), at);
    add("invalid primitive type", "primitive type 18", Started().Byte(0x0F).I32(1).I32(1).Mark(at).Byte(18), at);
    add("unknown binary type", "binary type 9", Started().Byte(0x05).I32(1).Lps("R").I32(1).Lps("a").Mark(at).Byte(9),
        at);
    add("primitive in a class slot", "primitive value", WithMember(3, "\x01X").Mark(at).Byte(0x08).Byte(8).I32(1), at);
    // Each record leaves its one member open, and the next record fills it, which nests them one
    // level deeper per turn. The last of the MaxDepth + 2 records is the first one too deep, so
    // the mark is set before it.
    StreamBuilder deep = Started();
    for (int i = 0; i <= Reader::MaxDepth + 1; ++i) {
        if (i == Reader::MaxDepth + 1) deep.Mark(at);
        deep.Byte(0x05).I32(-1 - i).Lps("N").I32(1).Lps("n").Byte(2).I32(2);
    }
    // Null records follow so that the stream does not end at the deepest class, which could be
    // reported as truncated instead.
    deep.Raw(std::string(200, '\x0a'));
    add("nesting too deep", "nested too deep", deep, at);
    return r;
}

TEST(ReaderTest, RefusesMalformedStreamsWithTheirOffset) {
    for (const auto& refusal : Refusals()) {
        SCOPED_TRACE(refusal.name);
        try {
            Reader::Read(refusal.bytes);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << refusal.name << ": accepted";
        } catch (const Nrbf::Error& e) {
            EXPECT_NE(std::string(e.what()).find(refusal.message), std::string::npos)
                << refusal.name << ": " << e.what();
            EXPECT_EQ(e.Offset(), refusal.offset) << refusal.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(e.Offset())), std::string::npos);
        }
    }
}

} // namespace
