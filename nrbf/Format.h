#pragma once

#include <cstdint>
#include <string_view>

namespace Nrbf {

// Record type codes of the stream.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member or an array element is typed.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The declared type of a member or of an array's elements, with its additional info.
struct MemberType {
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string_view className;                    // SystemClass and Class; a view, as every text of a graph
    int32_t libraryId = 0;                         // Class

    static MemberType Primitive(PrimitiveType primitive) { return {BinaryType::Primitive, primitive, {}, 0}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::None, {}, 0}; }
    static MemberType SystemClass(std::string_view name) {
        return {BinaryType::SystemClass, PrimitiveType::None, name, 0};
    }
    static MemberType Class(std::string_view name, int32_t libraryId) {
        return {BinaryType::Class, PrimitiveType::None, name, libraryId};
    }
    static MemberType PrimitiveArray(PrimitiveType primitive) { return {BinaryType::PrimitiveArray, primitive, {}, 0}; }
    static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, 0}; }
    static MemberType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, 0}; }
};

// Size in bytes of a fixed-size primitive, 0 for the variable ones (Char, Decimal) and those that carry no value.
constexpr int PrimitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

// A primitive that can stand as a value: everything but the unused code, Null and String.
constexpr bool IsValuePrimitive(PrimitiveType type) {
    return PrimitiveSize(type) > 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
}

} // namespace Nrbf
