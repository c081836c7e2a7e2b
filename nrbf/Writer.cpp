/*
 * Turns a graph into stream bytes with a worklist. Run writes the header and libraries, then takes
 * objects from the queue one by one and hands each to Array or Class. These write their values
 * through Raw for bare primitives and Slot for everything else, and Slot assigns ids and queues
 * objects it meets for the first time. Ids therefore exist before the records they name, which
 * lets references point forward or form cycles. The output, the id tables and the queue are shared
 * by all these methods, so one Emitter serves one Run.
 */
#include "nrbf/Writer.h"

#include "nrbf/Error.h"
#include "nrbf/TypeName.h"
#include "nrbf/Utf8.h"

#include <unordered_map>

namespace Nrbf {
namespace {

class Emitter {
public:
    explicit Emitter(const Graph& graph)
        : graph(graph), ids(graph.objects.size(), 0), metadataIds(graph.classes.size(), 0) {}

    std::string Run();

private:
    const Graph& graph;
    std::string out;
    // Objects written in place get no entry here, except strings, which later slots may reference.
    std::vector<int32_t> ids;         // per object; 0 until it has one
    std::vector<int32_t> metadataIds; // per class; 0 until its metadata is written
    // Maps the graph's library ids to the ids used in the stream.
    std::unordered_map<int32_t, int32_t> libraryIds;
    std::vector<int32_t> queue;
    // One counter serves objects, libraries and, negated, objects in place, so no number is used
    // twice.
    int32_t nextId = 1;

    // The offset is the number of bytes produced so far, that is, where the failing item would
    // have continued.
    [[noreturn]] void Fail(const std::string& message) const { throw Error(message, out.size()); }
    void Byte(uint8_t b) { out += static_cast<char>(b); }
    void Code(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    // Writes the low bytes of v, least significant first, so 300 in four bytes is 2C 01 00 00.
    void Unsigned(uint64_t v, int size) {
        for (int i = 0; i < size; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void I32(int32_t v) { Unsigned(static_cast<uint32_t>(v), 4); }
    void Lps(std::string_view text);
    // Works only after Run has registered the libraries, so no record that names one may come
    // before them.
    int32_t Library(int32_t graphId) const {
        auto it = libraryIds.find(graphId);
        if (it == libraryIds.end()) Fail("library id " + std::to_string(graphId) + " not in the graph");
        return it->second;
    }
    void Additional(const MemberType& type);
    void Raw(PrimitiveType type, const Value& value);
    void Class(int32_t object, int32_t id);
    void Array(int32_t object, int32_t id);
    void Slot(const MemberType& type, const Value& value, std::string_view owner, std::string_view member);
    void CheckFits(const MemberType& type, const Object& object, std::string_view owner, std::string_view member) const;
    [[noreturn]] void FailAt(std::string_view owner, std::string_view member, const char* message) const {
        Fail(std::string(owner) + "." + std::string(member) + ": " + message);
    }
};

void Emitter::Lps(std::string_view text) {
    // Repairs before measuring, because the prefix counts bytes and a replacement can be longer
    // than what it replaces. The inner call gets valid text, so it recurses once at most.
    if (!Utf8::IsValid(text)) {
        std::string repaired = Utf8::Repair(text);
        Lps(repaired);
        return;
    }
    if (text.size() > INT32_MAX) Fail("string too long");
    uint32_t length = static_cast<uint32_t>(text.size());
    // The length goes out in groups of seven bits, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02. The do loop makes an empty string still write its single zero
    // byte.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        Byte(length ? (b | 0x80) : b);
    } while (length);
    out.append(text);
}

// Writes what must follow a type byte for the reader to know the type fully. The kinds under
// default need nothing more.
void Emitter::Additional(const MemberType& type) {
    switch (type.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        if (!IsValuePrimitive(type.primitive)) Fail("invalid primitive type in a member type");
        Byte(static_cast<uint8_t>(type.primitive));
        break;
    case BinaryType::SystemClass:
        Lps(type.className);
        break;
    case BinaryType::Class:
        Lps(type.className);
        I32(Library(type.libraryId));
        break;
    default:
        break;
    }
}

// Writes the value with no type tag, so the reader must already know the type from class metadata,
// an array header or the byte Slot puts in front.
void Emitter::Raw(PrimitiveType type, const Value& value) {
    if (!value.IsPrimitive() || value.primitive != type) Fail("primitive value of the wrong type");
    switch (type) {
    case PrimitiveType::Boolean:
        Byte(value.bits ? 1 : 0);
        break;
    case PrimitiveType::Char:
        // A character takes a varying number of bytes, unlike the fixed-size types under default.
        Utf8::Append(out, static_cast<uint32_t>(value.bits));
        break;
    case PrimitiveType::Decimal:
        // A decimal's value is text kept in a string object. It is written here in place and gets
        // no id.
        if (value.object < 0 || graph.objects[value.object].kind != ObjectKind::String) Fail("decimal without text");
        Lps(graph.objects[value.object].text);
        break;
    default:
        Unsigned(value.bits, PrimitiveSize(type));
        break;
    }
}

// Compares the kind of object with the declared type, and for arrays of strings, objects and
// primitives the element type too. Class names are not compared, so an object of a derived class
// passes. Object slots fall under default and take any kind.
void Emitter::CheckFits(const MemberType& type, const Object& object, std::string_view owner,
                        std::string_view member) const {
    bool ok = true;
    switch (type.type) {
    case BinaryType::String:
        ok = object.kind == ObjectKind::String;
        break;
    case BinaryType::SystemClass:
    case BinaryType::Class:
        // An array can be declared by its type name alone, as in "Core.X[]", so the name tells
        // which kind to expect.
        ok = object.kind == (TypeName::IsArray(type.className) ? ObjectKind::Array : ObjectKind::Class);
        break;
    case BinaryType::StringArray:
        ok = object.kind == ObjectKind::Array && graph.ArrayOf(object).element.type == BinaryType::String;
        break;
    case BinaryType::ObjectArray:
        ok = object.kind == ObjectKind::Array && graph.ArrayOf(object).element.type == BinaryType::Object;
        break;
    case BinaryType::PrimitiveArray:
        ok = object.kind == ObjectKind::Array && graph.ArrayOf(object).element.type == BinaryType::Primitive &&
             graph.ArrayOf(object).element.primitive == type.primitive;
        break;
    default:
        break;
    }
    if (!ok) FailAt(owner, member, "the object does not fit the declared type");
    // Arrays are written only from the queue, as records of their own, so this holds for every
    // declared type.
    if (object.kind == ObjectKind::Array && object.inlineValue)
        FailAt(owner, member, "an array cannot be written in place");
}

// Writes one value as a record of its own. The order of the tests matters: value.object is used as
// an index only once null and primitive values are out of the way. Nulls arrive here from class
// members only, since Array collapses its own.
void Emitter::Slot(const MemberType& type, const Value& value, std::string_view owner, std::string_view member) {
    if (value.IsNull()) {
        Code(RecordType::ObjectNull);
        return;
    }
    if (value.IsPrimitive()) {
        // Only an Object slot leaves the type open, so only there does the value carry its own
        // type byte.
        if (type.type != BinaryType::Object) FailAt(owner, member, "primitive value in a typed slot");
        Code(RecordType::MemberPrimitiveTyped);
        Byte(static_cast<uint8_t>(value.primitive));
        Raw(value.primitive, value);
        return;
    }
    if (value.object < 0 || static_cast<size_t>(value.object) >= graph.objects.size())
        FailAt(owner, member, "dangling object");
    const Object& object = graph.objects[value.object];
    CheckFits(type, object, owner, member);
    if (object.kind == ObjectKind::String) {
        if (ids[value.object]) {
            Code(RecordType::MemberReference);
            I32(ids[value.object]);
            return;
        }
        ids[value.object] = nextId++;
        Code(RecordType::BinaryObjectString);
        I32(ids[value.object]);
        Lps(object.text);
        return;
    }
    // Written on the spot and not entered in ids, so an object in place that is reached from two
    // slots is written twice, each time under a new negative id.
    if (object.kind == ObjectKind::Class && object.inlineValue) {
        Class(value.object, -(nextId++));
        return;
    }
    // Queues an object only when it gets its id, so each is written once. The root has its id from
    // the start and is never queued again by a reference back to it.
    if (!ids[value.object]) {
        ids[value.object] = nextId++;
        queue.push_back(value.object);
    }
    Code(RecordType::MemberReference);
    I32(ids[value.object]);
}

// The id is positive for an object from the queue and negative for one in place.
void Emitter::Class(int32_t object, int32_t id) {
    const Object& o = graph.objects[object];
    const ClassInfo& info = graph.ClassOf(o);
    // The loops below pair names, types and values by index, so the three counts must agree before
    // anything is written.
    if (info.memberTypes.size() != info.memberNames.size())
        Fail(std::string(info.name) + ": member names and types differ in number");
    if (o.count != info.memberNames.size())
        Fail(std::string(info.name) + ": the object's values do not match its members");
    int32_t& metadata = metadataIds[o.info];
    if (metadata) {
        Code(RecordType::ClassWithId);
        I32(id);
        I32(metadata);
    } else {
        // Set before the members are written, so an object of the same class in place inside this
        // one already refers back to this metadata. The id may be a negative one.
        metadata = id;
        Code(info.IsSystem() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        I32(id);
        Lps(info.name);
        I32(static_cast<int32_t>(info.memberNames.size()));
        for (const auto& name : info.memberNames)
            Lps(name);
        // All type bytes come first and all additional data after them, so these two loops cannot
        // be merged.
        for (const auto& type : info.memberTypes)
            Byte(static_cast<uint8_t>(type.type));
        for (const auto& type : info.memberTypes)
            Additional(type);
        if (!info.IsSystem()) I32(Library(info.libraryId));
    }
    auto values = graph.Values(o);
    for (size_t i = 0; i < values.size(); ++i) {
        const MemberType& type = info.memberTypes[i];
        // Primitive members have no record code; the metadata has told the reader their type and
        // size.
        if (type.type == BinaryType::Primitive) {
            if (!values[i].IsPrimitive() || values[i].primitive != type.primitive)
                FailAt(info.name, info.memberNames[i], "expected a primitive of the member's type");
            Raw(type.primitive, values[i]);
        } else {
            Slot(type, values[i], info.name, info.memberNames[i]);
        }
    }
}

void Emitter::Array(int32_t object, int32_t id) {
    const Object& o = graph.objects[object];
    const ArrayInfo& info = graph.ArrayOf(o);
    uint64_t total = 1;
    for (int32_t length : info.lengths) {
        if (length < 0) Fail("negative array length");
        total *= static_cast<uint64_t>(length);
    }
    // Lengths 2 and 3 need exactly 6 values. A zero length gives an empty array, but at least one
    // dimension is required.
    if (info.lengths.empty() || total != o.count) Fail("array lengths do not match its elements");
    // The compact records have room for one length only, so more dimensions, lower bounds or
    // another array type need the general BinaryArray record.
    bool single = info.arrayType == BinaryArrayType::Single && info.lengths.size() == 1 && info.lowerBounds.empty();
    const MemberType& element = info.element;
    if (single && element.type == BinaryType::Primitive) {
        Code(RecordType::ArraySinglePrimitive);
        I32(id);
        I32(info.lengths[0]);
        Additional(element);
    } else if (single && (element.type == BinaryType::String || element.type == BinaryType::Object)) {
        Code(element.type == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
        I32(id);
        I32(info.lengths[0]);
    } else {
        Code(RecordType::BinaryArray);
        I32(id);
        Byte(static_cast<uint8_t>(info.arrayType));
        I32(static_cast<int32_t>(info.lengths.size()));
        for (int32_t length : info.lengths)
            I32(length);
        // Relies on the enumeration listing the types with lower bounds last.
        bool offsets = info.arrayType >= BinaryArrayType::SingleOffset;
        // Bounds must be present exactly when the type calls for them, one per dimension, because
        // the reader decides from the type alone whether to read them.
        if (offsets != !info.lowerBounds.empty() || (offsets && info.lowerBounds.size() != info.lengths.size()))
            Fail("array lower bounds do not match its type");
        for (int32_t bound : info.lowerBounds)
            I32(bound);
        Byte(static_cast<uint8_t>(element.type));
        Additional(element);
    }
    auto values = graph.Values(o);
    // Primitive elements follow each other without record codes, so null runs cannot occur here.
    if (element.type == BinaryType::Primitive) {
        for (const auto& value : values)
            Raw(element.primitive, value);
        return;
    }
    // Each pass writes either a whole run of nulls or one element. A run of 3 takes two bytes, and
    // one of 300 takes five, because its count no longer fits in a byte.
    for (size_t i = 0; i < values.size();) {
        size_t run = 0;
        while (i + run < values.size() && values[i + run].IsNull())
            ++run;
        if (run == 1) {
            Code(RecordType::ObjectNull);
        } else if (run > 1 && run < 256) {
            Code(RecordType::ObjectNullMultiple256);
            Byte(static_cast<uint8_t>(run));
        } else if (run >= 256) {
            Code(RecordType::ObjectNullMultiple);
            I32(static_cast<int32_t>(run));
        }
        if (run) {
            i += run;
            continue;
        }
        Slot(element, values[i], "array", "element");
        ++i;
    }
}

std::string Emitter::Run() {
    if (graph.root < 0 || static_cast<size_t>(graph.root) >= graph.objects.size() ||
        graph.objects[graph.root].kind != ObjectKind::Class)
        Fail("the root must be a class object");
    // Only an estimate to save reallocations; the output may grow past it.
    out.reserve(graph.values.size() * 8 + 1024);
    Code(RecordType::SerializedStreamHeader);
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
    // The root must take the first id, since the header has just named 1 as the root. Libraries
    // are numbered after it although they are written before it.
    ids[graph.root] = nextId++;
    for (const auto& library : graph.libraries) {
        if (libraryIds.count(library.id)) Fail("duplicate library id " + std::to_string(library.id));
        libraryIds[library.id] = nextId;
        Code(RecordType::BinaryLibrary);
        I32(nextId++);
        Lps(library.name);
    }
    queue.push_back(graph.root);
    // Goes by index and copies the entry because Array and Class append to the queue during the
    // loop. First in, first out gives the breadth-first order.
    for (size_t next = 0; next < queue.size(); ++next) {
        int32_t object = queue[next];
        if (graph.objects[object].kind == ObjectKind::Array)
            Array(object, ids[object]);
        else
            Class(object, ids[object]);
    }
    Code(RecordType::MessageEnd);
    // A member is not moved on return by itself; the explicit move saves copying the whole stream.
    return std::move(out);
}

} // namespace

std::string Writer::Write(const Graph& graph) {
    return Emitter(graph).Run();
}

} // namespace Nrbf
