#pragma once

#include "nrbf/Format.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nrbf {

enum class ValueKind : uint8_t {
    Null = 0,
    Primitive = 1,
    Object = 2,
};

// One member or array element. Primitives keep their raw payload; everything else points at an object of the graph.
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    int32_t object = -1; // Object: index into Graph::objects; Decimal: its text, as a string object
    uint64_t bits = 0;   // little-endian payload, sign-extended for signed integers; a Char is its code point

    static Value Null() { return {}; }
    static Value Raw(PrimitiveType type, uint64_t bits) { return {ValueKind::Primitive, type, -1, bits}; }
    static Value Bool(bool v) { return Raw(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Int32(int32_t v) { return Raw(PrimitiveType::Int32, static_cast<uint64_t>(static_cast<int64_t>(v))); }
    static Value Int64(int64_t v) { return Raw(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
    static Value Single(float v) {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return Raw(PrimitiveType::Single, b);
    }
    static Value DateTime(uint64_t ticksAndKind) { return Raw(PrimitiveType::DateTime, ticksAndKind); }
    static Value Reference(int32_t object) { return {ValueKind::Object, PrimitiveType::None, object, 0}; }

    bool IsNull() const { return kind == ValueKind::Null; }
    bool IsPrimitive() const { return kind == ValueKind::Primitive; }
    bool IsObject() const { return kind == ValueKind::Object; }
    bool IsInteger() const;
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    float AsSingle() const {
        uint32_t b = static_cast<uint32_t>(bits);
        float v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }
    double AsDouble() const {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
};

// Metadata of a class record, shared by every object that reuses it.
struct ClassInfo {
    std::string_view name;
    int32_t libraryId = -1; // -1 for the system library
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes; // one per member

    bool IsSystem() const { return libraryId < 0; }
    int MemberIndex(std::string_view memberName) const;
};

struct ArrayInfo {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<int32_t> lengths{0};
    std::vector<int32_t> lowerBounds; // empty unless an offset type
    MemberType element;
};

enum class ObjectKind : uint8_t {
    Class = 0,
    Array = 1,
    String = 2,
};

struct Object {
    ObjectKind kind = ObjectKind::Class;
    int32_t id = 0;
    int32_t info = -1;  // Class: index into Graph::classes; Array: index into Graph::arrays
    uint32_t first = 0; // first member or element in Graph::values
    uint32_t count = 0;
    bool inlineValue = false; // a value type, written in place in its member slot
    size_t offset = 0;        // where the reader found its record
    std::string_view text;    // String
};

struct Library {
    int32_t id = 0;
    std::string name;
};

// An object graph as the stream holds it, independent of any program's types. The reader produces one; the
// writer writes one. Its texts (names and strings) are views: into the reader's copy of the stream, into texts the
// graph owns (Own), or into storage that the builder of the graph keeps alive while it is used. So a graph is
// moved, never copied.
struct Graph {
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    std::vector<Library> libraries;
    std::vector<ClassInfo> classes;
    std::vector<ArrayInfo> arrays;
    std::vector<Object> objects;
    std::vector<Value> values;
    int32_t root = -1;              // index into objects
    size_t streamLength = 0;        // bytes up to and including the end record (reader only)
    std::unique_ptr<char[]> source; // the reader's copy of the stream
    std::deque<std::string> ownedTexts;

    // Keeps text as long as the graph lives.
    std::string_view Own(std::string text) { return ownedTexts.emplace_back(std::move(text)); }

    int32_t AddLibrary(int32_t id, std::string name);
    int32_t AddClass(ClassInfo info);
    // A string object; text must outlive the graph (see Own).
    int32_t AddString(std::string_view text);
    // A class object whose members are all null, to be filled through Members().
    int32_t AddClassObject(int32_t classIndex, bool inlineValue = false);
    // A one-dimensional array whose elements are all null, to be filled through Elements().
    int32_t AddArray(MemberType element, uint32_t length);

    std::span<Value> Values(const Object& object) { return {values.data() + object.first, object.count}; }
    std::span<const Value> Values(const Object& object) const { return {values.data() + object.first, object.count}; }
    std::span<Value> Values(int32_t object) { return Values(objects[object]); }

    const ClassInfo& ClassOf(const Object& object) const { return classes[object.info]; }
    const ArrayInfo& ArrayOf(const Object& object) const { return arrays[object.info]; }
    // The value of a named member, or nullptr when the class has no such member.
    const Value* Member(const Object& object, std::string_view name) const;
    const Library* FindLibrary(int32_t id) const;
};

} // namespace Nrbf
