/*
 * Builds and searches the flat tables that make up a graph. The Add methods append to the end of a
 * table and return the new index, save that AddLibrary hands back the id it was given. Records
 * refer to one another by index, since a growing table may move its entries. A class object or an
 * array also claims a run of values at the end of the shared value table.
 */
#include "nrbf/Graph.h"

namespace Nrbf {

bool Value::IsInteger() const {
    if (kind != ValueKind::Primitive) return false;
    switch (primitive) {
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
        return true;
    default:
        return false;
    }
}

int ClassInfo::MemberIndex(std::string_view memberName) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == memberName) return static_cast<int>(i);
    return -1;
}

int32_t Graph::AddLibrary(int32_t id, std::string name) {
    libraries.push_back({id, std::move(name)});
    return id;
}

int32_t Graph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<int32_t>(classes.size() - 1);
}

int32_t Graph::AddString(std::string_view text) {
    Object object;
    object.kind = ObjectKind::String;
    object.text = text;
    objects.push_back(std::move(object));
    return static_cast<int32_t>(objects.size() - 1);
}

int32_t Graph::AddClassObject(int32_t classIndex, bool inlineValue) {
    Object object;
    object.kind = ObjectKind::Class;
    object.info = classIndex;
    // Taken before the resize, so the members start where the table ended: with 10 values present
    // and 3 members, first is 10 and the table grows to 13. The new slots are null by default.
    object.first = static_cast<uint32_t>(values.size());
    object.count = static_cast<uint32_t>(classes[classIndex].memberNames.size());
    object.inlineValue = inlineValue;
    values.resize(values.size() + object.count);
    objects.push_back(std::move(object));
    return static_cast<int32_t>(objects.size() - 1);
}

int32_t Graph::AddArray(MemberType element, uint32_t length) {
    ArrayInfo info;
    info.lengths = {static_cast<int32_t>(length)};
    info.element = std::move(element);
    arrays.push_back(std::move(info));
    Object object;
    object.kind = ObjectKind::Array;
    object.info = static_cast<int32_t>(arrays.size() - 1);
    object.first = static_cast<uint32_t>(values.size());
    object.count = length;
    values.resize(values.size() + length);
    objects.push_back(std::move(object));
    return static_cast<int32_t>(objects.size() - 1);
}

const Value* Graph::Member(const Object& object, std::string_view name) const {
    if (object.kind != ObjectKind::Class) return nullptr;
    int index = classes[object.info].MemberIndex(name);
    // The pointer is good only until the value table next grows, so don't hold it across
    // AddClassObject or AddArray.
    return index < 0 ? nullptr : &values[object.first + index];
}

const Library* Graph::FindLibrary(int32_t id) const {
    for (const auto& library : libraries)
        if (library.id == id) return &library;
    return nullptr;
}

} // namespace Nrbf
