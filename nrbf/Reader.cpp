/*
 * Parses a byte stream into a Graph in one forward pass and then resolves the references. Run
 * checks the header and dispatches on each top-level record until the end record. Class and array
 * records fill their slots through ReadSlot, which calls back into ReadClass and ReadArray for
 * nested records and counts the depth. A reference may name an object that comes later, so it
 * waits in a list with what its slot expects, and is checked and patched after the last record. A
 * broken rule is thrown as Error with a byte offset.
 */
#include "nrbf/Reader.h"

#include "nrbf/Error.h"
#include "nrbf/TypeName.h"
#include "nrbf/Utf8.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace Nrbf {
namespace {

// What a member slot or an array element may hold.
enum class Wanted : uint8_t { Any, String, Class, Array, StringArray, ObjectArray, PrimitiveArray };

// Primitive matters only when Want is PrimitiveArray.
struct Expectation {
    Wanted Want = Wanted::Any;
    PrimitiveType Primitive = PrimitiveType::None;
};

// A member declared with a class type needs an array record when its class name denotes an array,
// so the name is tested as well as the type code. Object falls through to Any. Primitive members
// and elements don't come here, because they are read raw, without a record code.
Expectation ExpectFor(const MemberType& type) {
    switch (type.type) {
    case BinaryType::String:
        return {Wanted::String};
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return {TypeName::IsArray(type.className) ? Wanted::Array : Wanted::Class};
    case BinaryType::ObjectArray:
        return {Wanted::ObjectArray};
    case BinaryType::StringArray:
        return {Wanted::StringArray};
    case BinaryType::PrimitiveArray:
        return {Wanted::PrimitiveArray, type.primitive};
    default:
        return {Wanted::Any};
    }
}

// The wording has to fit both messages built on it: "is not ..." in Check and "where ... is
// expected" in ReadSlot.
const char* WantName(Wanted want) {
    switch (want) {
    case Wanted::String:
        return "a string";
    case Wanted::Class:
        return "a class record";
    case Wanted::Array:
        return "an array";
    case Wanted::StringArray:
        return "a string array";
    case Wanted::ObjectArray:
        return "an object array";
    case Wanted::PrimitiveArray:
        return "a primitive array of the member's type";
    default:
        return "a value";
    }
}

// Prints the low byte only, which is enough for a record code: 22 gives 0x16.
std::string Hex(unsigned value) {
    static const char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// Object and metadata ids: dense small numbers in practice (positive for records, negative for value types), kept
// in flat tables; far-off ids from other writers go to a map.
class IdTable {
public:
    explicit IdTable(size_t dense) : dense(dense) {}

    // The value stored for id, or -1.
    int32_t Find(int32_t id) const {
        if (IsDense(id)) {
            const auto& side = id >= 0 ? positive : negative;
            size_t at = Slot(id);
            // The vector grows only as far as the highest id stored, so a slot past its end means
            // that the id is unknown.
            return at < side.size() ? side[at] : -1;
        }
        auto it = far.find(id);
        return it == far.end() ? -1 : it->second;
    }
    // Stores value for id unless one is stored already (or always, with replace); true when stored.
    bool Put(int32_t id, int32_t value, bool replace) {
        if (IsDense(id)) {
            auto& side = id >= 0 ? positive : negative;
            size_t at = Slot(id);
            if (at >= side.size()) side.resize(at + 1, -1);
            // A slot of -1 is empty, so stored values must be zero or more, as table indexes are.
            if (side[at] >= 0 && !replace) return false;
            side[at] = value;
            return true;
        }
        // try_emplace leaves an existing entry untouched, so a replacement has to be assigned
        // separately.
        auto [it, fresh] = far.try_emplace(id, value);
        if (!fresh && replace) it->second = value;
        return fresh || replace;
    }

private:
    // Ids whose magnitude is below this live in the vectors. Parser passes a quarter of the input
    // size plus 64, so with four bytes a slot a vector's length stays in proportion to the input,
    // and a single huge id cannot demand a huge table.
    size_t dense;
    std::vector<int32_t> positive, negative;
    std::unordered_map<int32_t, int32_t> far;

    bool IsDense(int32_t id) const {
        // Widened to 64 bits before the negation, because the lowest int32_t has no positive
        // counterpart in 32 bits.
        return static_cast<size_t>(id >= 0 ? static_cast<int64_t>(id) : -static_cast<int64_t>(id)) < dense;
    }
    static size_t Slot(int32_t id) {
        // Id 0 takes slot 0 of the positive table. Negative ids start at -1, so -1 takes slot 0 of
        // the other table and -2 takes slot 1.
        return static_cast<size_t>(id >= 0 ? static_cast<int64_t>(id) : -static_cast<int64_t>(id) - 1);
    }
};

// Good for one read, since Run moves the graph out. The texts are views into the heap buffer held
// by graph.source, and moving the graph hands over that buffer without moving its bytes, so the
// views stay valid for the caller.
class Parser {
public:
    explicit Parser(std::string_view bytes)
        : elementBudget(16 * static_cast<uint64_t>(bytes.size()) + 65536), objectIds(bytes.size() / 4 + 64),
          metadataIds(bytes.size() / 4 + 64) {
        // The graph's texts are views into its own copy of the stream.
        graph.source = std::make_unique<char[]>(bytes.size() + 1);
        std::memcpy(graph.source.get(), bytes.data(), bytes.size());
        in = std::string_view(graph.source.get(), bytes.size());
        // Rough sizes of a typical save, so that the tables rarely grow while reading.
        graph.objects.reserve(in.size() / 48 + 16);
        graph.values.reserve(in.size() / 16 + 16);
        graph.classes.reserve(in.size() / 200 + 8);
        pending.reserve(in.size() / 64 + 16);
    }

    Graph Run();

private:
    // A reference waiting for its target. Value is an index into graph.values and not a pointer,
    // because that vector may move as later records are read. Offset is where the reference's slot
    // began, for the error message.
    struct Pending {
        uint32_t Value;
        int32_t Id;
        size_t Offset;
        Expectation Expect;
    };

    std::string_view in;
    size_t pos = 0;
    uint64_t elementBudget;
    Graph graph;
    IdTable objectIds;
    IdTable metadataIds;
    // Maps a library id to its index in graph.libraries; the parser itself asks only whether the
    // id is present.
    std::unordered_map<int32_t, int32_t> libraryIds;
    std::vector<Pending> pending;

    [[noreturn]] static void Fail(const std::string& message, size_t at) { throw Error(message, at); }
    // Unsigned subtraction, so pos must never pass the end. Code that advances pos calls Need
    // first.
    size_t Left() const { return in.size() - pos; }
    void Need(size_t n) {
        if (Left() < n) Fail("truncated stream: " + std::to_string(n) + " more bytes needed", pos);
    }
    uint8_t U8() {
        Need(1);
        return static_cast<uint8_t>(in[pos++]);
    }
    // Assembles a little-endian number by shifting, so the host's byte order does not matter:
    // bytes 2C 01 give 44 + 256 = 300. The result is zero-extended, so a caller that wants a
    // signed value must narrow it first.
    uint64_t Unsigned(int size) {
        Need(size);
        uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<uint64_t>(static_cast<uint8_t>(in[pos + i])) << (8 * i);
        pos += size;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Unsigned(4))); }
    // The offset is saved before reading, so that the error points at the number itself. Callers
    // rely on the result being zero or more when they cast it to an unsigned type.
    int32_t Count(const char* what) {
        size_t at = pos;
        int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what + " " + std::to_string(n), at);
        return n;
    }

    std::string_view Lps();
    Value ReadPrimitive(PrimitiveType type);
    PrimitiveType ReadPrimitiveType();
    MemberType ReadAdditional(BinaryType type);
    BinaryType ReadBinaryType();
    void ReadLibrary();
    void CheckLibrary(int32_t id, size_t at) const {
        if (!libraryIds.count(id)) Fail("library id " + std::to_string(id) + " not defined", at);
    }
    int32_t ReadClass(RecordType code, int depth);
    int32_t ReadArray(RecordType code, int depth);
    int32_t ReadString();
    uint8_t NextRecordCode();
    void ReadSlot(uint8_t code, size_t at, uint32_t valueIndex, Expectation expect, int depth);
    void ReadElements(int32_t object, Expectation expect, int depth);
    void Register(int32_t id, int32_t object, size_t at);
    void Check(Expectation expect, int32_t object, size_t at) const;
};

// Reads a string with a length prefix of seven bits a byte, lowest group first, where the high bit
// says that another byte follows: AC 02 gives 44 + (2 << 7) = 300.
std::string_view Parser::Lps() {
    size_t at = pos;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = U8();
        // The fifth byte may add only bits 28 to 30, which keeps the length within 2147483647. The
        // mask covers the continuation bit too, so the prefix ends here at the latest.
        if (i == 4 && (b & 0xF8) != 0) Fail("string length prefix too long", at);
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) Fail("string length prefix too long", at);
    }
    Need(length);
    std::string_view raw = in.substr(pos, length);
    pos += length;
    // Valid text stays a view into the stream copy. Repaired text is a new string, which the graph
    // must own or the view would dangle.
    return Utf8::IsValid(raw) ? raw : graph.Own(Utf8::Repair(raw));
}

PrimitiveType Parser::ReadPrimitiveType() {
    size_t at = pos;
    auto type = static_cast<PrimitiveType>(U8());
    // The codes have gaps, so a plain upper bound would not do: 4 has no enumerator, gets size 0
    // and is refused, as are Null and String.
    if (!IsValuePrimitive(type)) Fail("invalid primitive type " + std::to_string(static_cast<int>(type)), at);
    return type;
}

// The type must already have passed ReadPrimitiveType: for one that carries no value, the default
// case would consume nothing and return zero bits.
Value Parser::ReadPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return Value::Bool(U8() != 0);
    case PrimitiveType::SByte:
        // Narrowed to the signed type before widening, so that the sign fills all 64 bits: byte FE
        // is stored as -2, where a direct widening would give 254.
        return Value::Raw(type, static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(U8()))));
    case PrimitiveType::Int16:
        return Value::Raw(type, static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(Unsigned(2)))));
    case PrimitiveType::Int32:
        return Value::Raw(type, static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(Unsigned(4)))));
    case PrimitiveType::Char: {
        // One UTF-8 encoded character; an invalid one becomes U+FFFD and takes one byte.
        Need(1);
        uint32_t cp = 0;
        int length = Utf8::Sequence(in, pos, cp);
        if (length == 0) {
            cp = 0xFFFD;
            length = 1;
        }
        pos += length;
        return Value::Raw(type, cp);
    }
    case PrimitiveType::Decimal: {
        Value v = Value::Raw(type, 0);
        // The text becomes a string object that is not registered under an id, so no reference in
        // the stream can reach it.
        v.object = graph.AddString(Lps());
        return v;
    }
    default:
        return Value::Raw(type, Unsigned(PrimitiveSize(type)));
    }
}

BinaryType Parser::ReadBinaryType() {
    size_t at = pos;
    uint8_t b = U8();
    // The binary type codes run from 0 to 7 without gaps, so one upper bound is enough.
    if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown binary type " + std::to_string(b), at);
    return static_cast<BinaryType>(b);
}

MemberType Parser::ReadAdditional(BinaryType type) {
    MemberType m;
    m.type = type;
    switch (type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        m.primitive = ReadPrimitiveType();
        break;
    case BinaryType::SystemClass:
        m.className = Lps();
        break;
    case BinaryType::Class: {
        m.className = Lps();
        size_t at = pos;
        m.libraryId = I32();
        // A library has to be defined earlier in the stream than the first type that names it.
        CheckLibrary(m.libraryId, at);
        break;
    }
    default:
        break;
    }
    return m;
}

void Parser::ReadLibrary() {
    size_t at = pos;
    int32_t id = I32();
    std::string name(Lps());
    // The size is read before AddLibrary appends, so it is the index that the new library will
    // get.
    if (!libraryIds.emplace(id, static_cast<int32_t>(graph.libraries.size())).second)
        Fail("duplicate library id " + std::to_string(id), at);
    graph.AddLibrary(id, std::move(name));
}

// Only a repeated positive id fails; id 0 gets the same leniency as the negative ones.
void Parser::Register(int32_t id, int32_t object, size_t at) {
    // Value types may repeat (negative) ids; the first keeps the id.
    if (!objectIds.Put(id, object, false) && id > 0) Fail("duplicate object id " + std::to_string(id), at);
}

// Compares the record's kind and, for the three specific array wants, the element type; the class
// name is not compared. For a reference, the offset given is that of the reference and not of its
// target.
void Parser::Check(Expectation expect, int32_t object, size_t at) const {
    const Object& o = graph.objects[object];
    bool ok = true;
    switch (expect.Want) {
    case Wanted::Any:
        break;
    case Wanted::String:
        ok = o.kind == ObjectKind::String;
        break;
    case Wanted::Class:
        ok = o.kind == ObjectKind::Class;
        break;
    case Wanted::Array:
        ok = o.kind == ObjectKind::Array;
        break;
    case Wanted::StringArray:
        ok = o.kind == ObjectKind::Array && graph.ArrayOf(o).element.type == BinaryType::String;
        break;
    case Wanted::ObjectArray:
        ok = o.kind == ObjectKind::Array && graph.ArrayOf(o).element.type == BinaryType::Object;
        break;
    case Wanted::PrimitiveArray:
        ok = o.kind == ObjectKind::Array && graph.ArrayOf(o).element.type == BinaryType::Primitive &&
             graph.ArrayOf(o).element.primitive == expect.Primitive;
        break;
    }
    if (!ok) Fail(std::string("object id ") + std::to_string(o.id) + " is not " + WantName(expect.Want), at);
}

int32_t Parser::ReadString() {
    // The caller has already consumed the record code, so the record starts one byte back.
    // ReadClass and ReadArray count on the same.
    size_t at = pos - 1;
    int32_t id = I32();
    int32_t object = graph.AddString(Lps());
    graph.objects[object].id = id;
    graph.objects[object].offset = at;
    Register(id, object, at);
    return object;
}

int32_t Parser::ReadClass(RecordType code, int depth) {
    size_t at = pos - 1;
    int32_t id = I32();
    int32_t classIndex;
    if (code == RecordType::ClassWithId) {
        // This record has no names or types of its own: it gives the id of an earlier class
        // record, whose layout is reused.
        size_t metaAt = pos;
        int32_t metadataId = I32();
        classIndex = metadataIds.Find(metadataId);
        if (classIndex < 0) Fail("metadata id " + std::to_string(metadataId) + " not defined", metaAt);
    } else {
        ClassInfo info;
        info.name = Lps();
        int32_t count = Count("member count");
        // A name takes at least its one-byte length prefix, so a larger count cannot be met.
        // Checking first keeps a forged count from reserving a huge vector.
        if (static_cast<size_t>(count) > Left())
            Fail("member count " + std::to_string(count) + " exceeds the stream", at);
        info.memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            info.memberNames.push_back(Lps());
        bool typed = code == RecordType::ClassWithMembersAndTypes || code == RecordType::SystemClassWithMembersAndTypes;
        // Records without type information keep Object for their members, which lets the slots
        // hold any value.
        std::vector<BinaryType> types(count, BinaryType::Object);
        if (typed)
            for (auto& t : types)
                t = ReadBinaryType();
        // The stream lists the type codes of all members first and then the additional info in the
        // same order, so this cannot be merged with the loop above.
        info.memberTypes.reserve(count);
        for (auto t : types)
            info.memberTypes.push_back(ReadAdditional(t));
        if (code == RecordType::ClassWithMembersAndTypes || code == RecordType::ClassWithMembers) {
            size_t libraryAt = pos;
            info.libraryId = I32();
            CheckLibrary(info.libraryId, libraryAt);
        }
        classIndex = graph.AddClass(std::move(info));
        // Must come before the members are read, since a nested object may already reuse this
        // layout. Here the latest definition of a repeated id wins, while in objectIds the first
        // one does.
        metadataIds.Put(id, classIndex, true);
    }
    // Every member takes at least one byte, so this bounds what the object allocates.
    size_t members = graph.classes[classIndex].memberNames.size();
    if (members > Left()) Fail("class record larger than the stream", at);
    int32_t object = graph.AddClassObject(classIndex);
    graph.objects[object].id = id;
    graph.objects[object].offset = at;
    Register(id, object, at);
    // Kept as a number, because nested records append to objects and values and would invalidate a
    // reference into either.
    uint32_t first = graph.objects[object].first;
    for (size_t i = 0; i < members; ++i) {
        // Looked up anew for each member, since a nested record may add a class and move the
        // table. The reference is not used after ReadSlot.
        const MemberType& type = graph.classes[classIndex].memberTypes[i];
        if (type.type == BinaryType::Primitive) {
            PrimitiveType p = type.primitive;
            graph.values[first + i] = ReadPrimitive(p);
            continue;
        }
        Expectation expect = ExpectFor(type);
        // Taken before library records are skipped, so a slot error may point at a library record
        // in front of the value, while the object's own offset marks its record code.
        size_t slotAt = pos;
        uint8_t next = NextRecordCode();
        ReadSlot(next, slotAt, first + static_cast<uint32_t>(i), expect, depth);
    }
    return object;
}

// Reads the shape and element type, checks the size against the input, claims the values and only
// then reads the elements. Claiming first keeps the array's values contiguous, with those of
// nested records after them.
int32_t Parser::ReadArray(RecordType code, int depth) {
    size_t at = pos - 1;
    int32_t id = I32();
    MemberType element;
    ArrayInfo info;
    uint64_t total = 0;
    if (code == RecordType::BinaryArray) {
        size_t typeAt = pos;
        uint8_t arrayType = U8();
        if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
            Fail("unknown array type " + std::to_string(arrayType), typeAt);
        info.arrayType = static_cast<BinaryArrayType>(arrayType);
        size_t rankAt = pos;
        int32_t rank = Count("array rank");
        if (rank < 1 || rank > 32) Fail("array rank " + std::to_string(rank) + " out of range", rankAt);
        info.lengths.clear();
        total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            int32_t length = Count("array length");
            info.lengths.push_back(length);
            total = std::min<uint64_t>(total * static_cast<uint64_t>(length), uint64_t{1} << 40);
        }
        // Lower bounds follow after all the lengths, and only for the offset types, codes 3 to 5.
        // They are kept in the graph but don't affect the element count.
        if (arrayType >= static_cast<uint8_t>(BinaryArrayType::SingleOffset))
            for (int32_t i = 0; i < rank; ++i)
                info.lowerBounds.push_back(I32());
        element = ReadAdditional(ReadBinaryType());
    } else {
        int32_t length = Count("array length");
        info.lengths = {length};
        total = static_cast<uint64_t>(length);
        if (code == RecordType::ArraySinglePrimitive)
            element = MemberType::Primitive(ReadPrimitiveType());
        else if (code == RecordType::ArraySingleString)
            element = MemberType::String();
        else
            element = MemberType::Object();
    }
    // A primitive element takes its size in bytes. Records take at least one byte each, but a null run of five
    // bytes stands for up to 2^31 of them, so those arrays draw on a budget proportional to the input instead.
    if (element.type == BinaryType::Primitive) {
        // Char and Decimal report size 0 and are counted as one byte, the least they can take. Ten
        // Int32 elements need 40 bytes left.
        int size = std::max(PrimitiveSize(element.primitive), 1);
        if (total * static_cast<uint64_t>(size) > Left()) Fail("array length exceeds the stream", at);
    } else {
        // The budget is shared by the whole stream: 1000 input bytes allow 81536 elements, so
        // after an array of 80000 a second one of 2000 is refused.
        if (total > elementBudget) Fail("array length exceeds the stream", at);
        elementBudget -= total;
    }
    info.element = element;
    graph.arrays.push_back(std::move(info));
    // Built by hand because AddArray makes only one-dimensional arrays, while this record may
    // carry a rank and lower bounds.
    Object o;
    o.kind = ObjectKind::Array;
    o.id = id;
    o.offset = at;
    o.info = static_cast<int32_t>(graph.arrays.size() - 1);
    o.first = static_cast<uint32_t>(graph.values.size());
    o.count = static_cast<uint32_t>(total);
    graph.values.resize(graph.values.size() + o.count);
    graph.objects.push_back(std::move(o));
    int32_t object = static_cast<int32_t>(graph.objects.size() - 1);
    Register(id, object, at);
    if (element.type == BinaryType::Primitive) {
        uint32_t first = graph.objects[object].first;
        for (uint32_t i = 0; i < total; ++i)
            graph.values[first + i] = ReadPrimitive(element.primitive);
    } else {
        ReadElements(object, ExpectFor(element), depth);
    }
    return object;
}

void Parser::ReadElements(int32_t object, Expectation expect, int depth) {
    uint32_t first = graph.objects[object].first;
    uint32_t count = graph.objects[object].count;
    for (uint32_t i = 0; i < count;) {
        size_t at = pos;
        uint8_t code = NextRecordCode();
        // Null runs are handled here because they cover several slots; in a class member slot
        // ReadSlot refuses them. The skipped elements need no write, as the resize left them null.
        if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
            code == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
            uint32_t run = code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                               ? U8()
                               : static_cast<uint32_t>(Count("null run"));
            // With 10 elements and i at 7, a run of 3 ends the array and a run of 4 is refused. An
            // empty run is refused too.
            if (run == 0 || run > count - i) Fail("null run of " + std::to_string(run) + " does not fit the array", at);
            i += run;
            continue;
        }
        ReadSlot(code, at, first + i, expect, depth);
        ++i;
    }
}

// Library records may stand in front of a slot's value. They are taken in here without using up
// the slot.
uint8_t Parser::NextRecordCode() {
    for (;;) {
        uint8_t code = U8();
        if (code != static_cast<uint8_t>(RecordType::BinaryLibrary)) return code;
        ReadLibrary();
    }
}

void Parser::ReadSlot(uint8_t code, size_t at, uint32_t valueIndex, Expectation expect, int depth) {
    auto type = static_cast<RecordType>(code);
    switch (type) {
    case RecordType::ObjectNull:
        graph.values[valueIndex] = Value::Null();
        return;
    case RecordType::MemberReference: {
        int32_t id = I32();
        // The -1 is a placeholder that Run replaces with the target's index, or else the whole
        // read fails.
        graph.values[valueIndex] = Value::Reference(-1);
        pending.push_back({valueIndex, id, at, expect});
        return;
    }
    case RecordType::BinaryObjectString: {
        int32_t object = ReadString();
        Check(expect, object, at);
        graph.values[valueIndex] = Value::Reference(object);
        return;
    }
    case RecordType::MemberPrimitiveTyped: {
        // A boxed primitive fits only a slot that accepts anything, such as a member declared as
        // Object.
        if (expect.Want != Wanted::Any)
            Fail("primitive value where " + std::string(WantName(expect.Want)) + " is expected", at);
        PrimitiveType p = ReadPrimitiveType();
        graph.values[valueIndex] = ReadPrimitive(p);
        return;
    }
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: {
        // Each nested record adds a round of recursive calls, so the limit keeps a deeply nested
        // stream from exhausting the stack.
        if (depth >= Reader::MaxDepth) Fail("records nested too deep", at);
        bool isArray =
            code >= static_cast<uint8_t>(RecordType::ArraySinglePrimitive) || type == RecordType::BinaryArray;
        int32_t object = isArray ? ReadArray(type, depth + 1) : ReadClass(type, depth + 1);
        // Only a class record nested in a slot is marked; one at the top level keeps false.
        if (!isArray) graph.objects[object].inlineValue = true;
        Check(expect, object, at);
        graph.values[valueIndex] = Value::Reference(object);
        return;
    }
    default:
        break;
    }
    if (code > static_cast<uint8_t>(RecordType::ArraySingleString)) Fail("unknown record type " + Hex(code), at);
    Fail("record type " + Hex(code) + " not allowed in a member slot", at);
}

// The header must come first and the end record must be present: without it, the next read fails
// as truncated.
Graph Parser::Run() {
    if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Fail("not an NRBF stream: no header", 0);
    int32_t rootId = I32();
    I32(); // header id
    int32_t major = I32();
    int32_t minor = I32();
    // The major version starts at byte 9, after the record code and two four-byte ids.
    if (major != 1 || minor != 0)
        Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
    for (;;) {
        size_t at = pos;
        uint8_t code = U8();
        auto type = static_cast<RecordType>(code);
        switch (type) {
        case RecordType::BinaryLibrary:
            ReadLibrary();
            continue;
        case RecordType::MessageEnd:
            break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            ReadClass(type, 0);
            continue;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            ReadArray(type, 0);
            continue;
        case RecordType::BinaryObjectString:
            ReadString();
            continue;
        default:
            if (code > static_cast<uint8_t>(RecordType::ArraySingleString))
                Fail("unknown record type " + Hex(code), at);
            Fail("record type " + Hex(code) + " not allowed at the top level", at);
        }
        // Reached only from the end record, whose break leaves just the switch; the other accepted
        // records continue the loop.
        break;
    }
    // Bytes after the end record are not read or refused, so this can be less than the input size.
    graph.streamLength = pos;
    for (const auto& p : pending) {
        int32_t target = objectIds.Find(p.Id);
        if (target < 0) Fail("reference to undefined object id " + std::to_string(p.Id), p.Offset);
        // The type check had to wait until now, when the target's record is known.
        Check(p.Expect, target, p.Offset);
        graph.values[p.Value].object = target;
    }
    graph.root = objectIds.Find(rootId);
    if (graph.root < 0) Fail("root object id " + std::to_string(rootId) + " not defined", 1);
    // A member is not moved implicitly on return, and Graph cannot be copied, so the move must be
    // spelled out.
    return std::move(graph);
}

} // namespace

// The caller's bytes need to live only for this call, because the parser works on its own copy.
Graph Reader::Read(std::string_view bytes) {
    return Parser(bytes).Run();
}

} // namespace Nrbf
