/*
 * Converts a career record to an NRBF object graph and back, while Nrbf::Reader and Nrbf::Writer
 * handle the bytes. Both directions walk a record through Layout<R>::Fields with a visitor:
 * GraphReader::Fields fills fields from members of the same name, and GraphWriter collects a
 * type's members with Metadata, then stores values with Values. Member positions are cached per
 * class and found again by visit count, so a layout has to visit its fields in the same order each
 * time. Each direction remembers which record belongs to which graph object, which keeps shared
 * records shared and ends cycles.
 */
#include "core/career/GameDataSerializer.h"

#include "core/career/RecordLayout.h"
#include "nrbf/Error.h"
#include "nrbf/Reader.h"
#include "nrbf/TypeName.h"
#include "nrbf/Writer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace Core {
namespace {

using Layouts::EnumLayout;
using Layouts::Layout;
using Layouts::Polymorphic;
using Layouts::SavedEnum;
using Layouts::SavedRecord;
using Nrbf::MemberType;
using Nrbf::ObjectKind;
using Nrbf::PrimitiveType;
using Nrbf::Value;
using Table = SeasonData::Table;

// A date is one 64-bit number: the low 62 bits are the ticks and the top two the kind. The mask
// selects the ticks; shifting right by 62 gives the kind.
constexpr uint64_t TicksMask = (uint64_t{1} << 62) - 1;

// ---------------------------------------------------------------------------------------------------------------
// Reading

class GraphReader {
public:
    // The tables are sized here by the graph's class and object counts and are not resized later.
    // That matters for memberMaps, because a Fields visitor holds a reference to one of its
    // entries while nested records are being read. The graph is held by reference and must outlive
    // the reader.
    explicit GraphReader(const Nrbf::Graph& graph)
        : graph(graph), memberMaps(graph.classes.size()), mapped(graph.classes.size(), 0),
          canonical(graph.classes.size()), built(graph.objects.size()) {}

    // The root is read like any other record field, so a root of a different class is refused
    // inside Read.
    std::shared_ptr<GameData> Root() {
        std::shared_ptr<GameData> data;
        Read(Value::Reference(graph.root), data, "the root");
        if (!data) Fail("the root is not a career record", graph.objects[graph.root]);
        return data;
    }

private:
    struct Fields;

    const Nrbf::Graph& graph;
    // Entry i belongs to the i-th field the layout visits, not to the i-th member of the stream.
    std::vector<std::vector<int>> memberMaps; // per class: the member index of each field of its layout, or -1
    std::vector<char> mapped;
    std::vector<std::string> canonical;       // per class, once asked
    // The type is erased here; Record casts an entry back to the type it was built as.
    std::vector<std::shared_ptr<void>> built; // per object: the record made from it, so shared records stay shared

    [[noreturn]] static void Fail(const std::string& message, const Nrbf::Object& at) {
        throw Nrbf::Error(message, at.offset);
    }
    // A value that is not an object has no position of its own to report, so the error carries
    // offset 0.
    [[noreturn]] void Fail(const std::string& message, const Value& at) const {
        throw Nrbf::Error(message, at.IsObject() ? graph.objects[at.object].offset : 0);
    }

    // Whether the object's class is named expected, however its generic arguments name their libraries.
    bool IsNamed(const Nrbf::Object& object, std::string_view expected) {
        std::string_view raw = graph.ClassOf(object).name;
        // The spelling in the stream is compared first. Only on a mismatch is the canonical name
        // worked out, once per class, and compared in its place.
        if (raw == expected) return true;
        std::string& name = canonical[object.info];
        if (name.empty()) name = Nrbf::TypeName::Canonical(raw);
        return name == expected;
    }
    const std::string& NameOf(const Nrbf::Object& object) {
        std::string& name = canonical[object.info];
        if (name.empty()) name = Nrbf::TypeName::Canonical(graph.ClassOf(object).name);
        return name;
    }

    // Strings, arrays and primitives are refused here. Fields that may be null have tested for
    // that before they call.
    const Nrbf::Object& ClassObject(const Value& v, std::string_view field) const {
        if (!v.IsObject() || graph.objects[v.object].kind != ObjectKind::Class)
            Fail(std::string(field) + " is not a record", v);
        return graph.objects[v.object];
    }

    // The static Read overloads share one contract. The output is first set to zero, false or
    // empty; a null pointer, meaning the class has no such member, leaves it so; a member of the
    // wrong kind throws. Save files that lack a field therefore still load, while a field of
    // another type stops the load.
    static void Read(const Value* v, bool& out, std::string_view field, GraphReader& self) {
        out = false;
        if (!v) return;
        if (!v->IsPrimitive() || v->primitive != PrimitiveType::Boolean)
            self.Fail(std::string(field) + " is not a flag", *v);
        out = v->bits != 0;
    }

    // These two forward to the static overload for the field's type and add the reader itself, so
    // a caller can pass a Value or a pointer that may be null.
    template <class T> void Read(const Value& v, T& out, std::string_view field) { Read(&v, out, field, *this); }
    template <class T> void Read(const Value* v, T& out, std::string_view field) { Read(v, out, field, *this); }

    static void Read(const Value* v, int32_t& out, std::string_view field, GraphReader& self) {
        out = 0;
        if (!v) return;
        if (!v->IsInteger()) self.Fail(std::string(field) + " is not an integer", *v);
        out = static_cast<int32_t>(v->AsInt64());
    }

    static void Read(const Value* v, float& out, std::string_view field, GraphReader& self) {
        out = 0;
        if (!v) return;
        // A Double is accepted too and narrowed to float; an integer is refused.
        if (v->IsPrimitive() && v->primitive == PrimitiveType::Single)
            out = v->AsSingle();
        else if (v->IsPrimitive() && v->primitive == PrimitiveType::Double)
            out = static_cast<float>(v->AsDouble());
        else
            self.Fail(std::string(field) + " is not a number", *v);
    }

    static void Read(const Value* v, DateTime& out, std::string_view field, GraphReader& self) {
        out = {};
        if (!v) return;
        if (!v->IsPrimitive() || v->primitive != PrimitiveType::DateTime)
            self.Fail(std::string(field) + " is not a date", *v);
        // The kind is capped at 2, so a date stored with 3 in its top bits becomes Local, and the
        // writer later stores it with 2.
        out.Ticks = static_cast<int64_t>(v->bits & TicksMask);
        // Kind 3 is a local time in the ambiguous hour of a clock change.
        out.Kind = static_cast<DateTimeKind>(std::min<uint64_t>(v->bits >> 62, 2));
    }

    static void Read(const Value* v, std::optional<std::string>& out, std::string_view field, GraphReader& self) {
        out.reset();
        if (!v || v->IsNull()) return;
        if (!v->IsObject() || self.graph.objects[v->object].kind != ObjectKind::String)
            self.Fail(std::string(field) + " is not a string", *v);
        // The text is copied, so the record does not depend on the graph or on the bytes behind
        // it.
        out = std::string(self.graph.objects[v->object].text);
    }

    template <SavedEnum E> static void Read(const Value* v, E& out, std::string_view field, GraphReader& self) {
        out = E{};
        if (!v) return;
        // An enumeration is a record with one member value__, or a bare integer from other writers.
        const Value* number = v;
        if (v->IsObject()) {
            const auto& object = self.ClassObject(*v, field);
            number = self.graph.Member(object, "value__");
        }
        if (!number || !number->IsInteger())
            self.Fail(std::string(field) + " is not a " + std::string(EnumLayout<E>::Name), *v);
        // The number is not compared with the enumeration's known names, so a value without a name
        // is kept and written back as the same number.
        out = static_cast<E>(static_cast<int32_t>(number->AsInt64()));
    }

    template <SavedRecord R>
    static void Read(const Value* v, std::shared_ptr<R>& out, std::string_view field, GraphReader& self) {
        out.reset();
        if (!v || v->IsNull()) return;
        const auto& object = self.ClassObject(*v, field);
        if constexpr (Polymorphic<R>) {
            std::string_view raw = self.graph.ClassOf(object).name;
            // The lambda is called with the subtype whose name matched, so the object is built as
            // its real class and then held through a pointer to R.
            auto read = [&]<class T>() { out = self.Record<T>(v->object); };
            // The name as stored is tried first and the canonical one second. ForTypeNamed reports
            // whether a subtype matched; if neither name is known, the read fails with the type's
            // name.
            if (!Layouts::ForTypeNamed(typename Layout<R>::Subtypes{}, raw, read) &&
                !Layouts::ForTypeNamed(typename Layout<R>::Subtypes{}, self.NameOf(object), read))
                Fail(std::string(field) + ": unknown type " + self.NameOf(object), object);
        } else {
            // The class is checked before Record runs, because Record relies on the object being
            // an R when it casts a remembered pointer.
            if (!self.IsNamed(object, Layout<R>::Name))
                Fail(std::string(field) + ": " + self.NameOf(object) + " where " + std::string(Layout<R>::Name) +
                         " is expected",
                     object);
            out = self.Record<R>(v->object);
        }
    }

    // A List`1: its first _size elements of _items.
    template <class T>
    static void Read(const Value* v, std::optional<std::vector<T>>& out, std::string_view field, GraphReader& self) {
        out.reset();
        if (!v || v->IsNull()) return;
        const auto& list = self.ClassObject(*v, field);
        // Only the generic type's name is compared. The element type is judged element by element,
        // when the Read overload for T meets each value.
        if (!self.graph.ClassOf(list).name.starts_with(Nrbf::TypeName::List))
            Fail(std::string(field) + " is not a list", list);
        int32_t size = 0;
        Read(self.graph.Member(list, "_size"), size, field, self);
        const Value* items = self.graph.Member(list, "_items");
        // The list is created before the early return, so an empty list stays distinct from a null
        // one.
        out.emplace();
        if (size == 0 && (!items || items->IsNull())) return;
        if (!items || !items->IsObject() || self.graph.objects[items->object].kind != ObjectKind::Array)
            Fail(std::string(field) + ": the list has no items", list);
        auto elements = self.graph.Values(self.graph.objects[items->object]);
        // This test has to come before the resize and the loop, or a damaged size would ask for a
        // huge allocation or read past the items. _size may be smaller than the array, since a
        // .NET list keeps spare capacity: with size 3 and 4 items, the fourth is ignored.
        if (size < 0 || static_cast<size_t>(size) > elements.size())
            Fail(std::string(field) + ": list size " + std::to_string(size) + " out of range", list);
        out->resize(size);
        for (int32_t i = 0; i < size; ++i)
            self.Read(elements[i], (*out)[i], field);
    }

    // A Dictionary`2 of string keys and int values, in its stored order.
    static void Read(const Value* v, std::optional<Table>& out, std::string_view field, GraphReader& self) {
        out.reset();
        if (!v || v->IsNull()) return;
        const auto& dictionary = self.ClassObject(*v, field);
        if (!self.graph.ClassOf(dictionary).name.starts_with(Nrbf::TypeName::Dictionary))
            Fail(std::string(field) + " is not a dictionary", dictionary);
        // Created before the pairs are looked at: the writer gives an empty dictionary no
        // KeyValuePairs member, and that must come back as an empty table, not a null one.
        out.emplace();
        const Value* pairs = self.graph.Member(dictionary, "KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;
        if (!pairs->IsObject() || self.graph.objects[pairs->object].kind != ObjectKind::Array)
            Fail(std::string(field) + ": the pairs are not an array", dictionary);
        auto elements = self.graph.Values(self.graph.objects[pairs->object]);
        out->reserve(elements.size());
        for (const auto& element : elements) {
            // A pair is a value type in .NET, so a null element means a malformed array, unlike a
            // null record in a list, which is allowed.
            if (element.IsNull()) Fail(std::string(field) + ": an empty pair", dictionary);
            const auto& pair = self.ClassObject(element, field);
            std::optional<std::string> key;
            int32_t value = 0;
            Read(self.graph.Member(pair, "key"), key, field, self);
            Read(self.graph.Member(pair, "value"), value, field, self);
            if (!key) Fail(std::string(field) + ": a pair without a key", pair);
            // Pairs are appended in stream order and equal keys are not merged. A pair without a
            // value member gets 0, while one without a key was refused above.
            out->emplace_back(std::move(*key), value);
        }
    }

    // A fixed-length array of records.
    template <SavedRecord R>
    void ReadArray(const Value* v, std::optional<std::vector<std::shared_ptr<R>>>& out, std::string_view field) {
        out.reset();
        if (!v || v->IsNull()) return;
        if (!v->IsObject() || graph.objects[v->object].kind != ObjectKind::Array)
            Fail(std::string(field) + " is not an array", *v);
        auto elements = graph.Values(graph.objects[v->object]);
        // Starts with one null pointer per element. Null elements stay null, so the length and
        // each record's position in the array are kept.
        out.emplace(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            Read(elements[i], (*out)[i], field);
    }

    // Defined below Fields, because its body creates one and needs the complete type.
    template <class R> std::shared_ptr<R> Record(int32_t index);

    friend struct Fields;
};

// Visits one record's layout and binds each field to the member of the same name.
struct GraphReader::Fields {
    // While Building is true, each visited name is looked up in the class and its index appended
    // to Map. Otherwise the visit number Next picks the index from Map, which spares later records
    // the search by name.
    GraphReader& Reader;
    const Nrbf::Object& Object;
    std::vector<int>& Map;
    bool Building;
    size_t Next = 0;

    // The names are tried in order and the first one the class has wins. If none is found, -1 goes
    // into the map as well, so that the following entries keep their places, and the null result
    // makes the field read as zero.
    const Value* Member(std::initializer_list<std::string_view> names) {
        int index = -1;
        if (Building) {
            const auto& info = Reader.graph.ClassOf(Object);
            for (auto name : names)
                if ((index = info.MemberIndex(name)) >= 0) break;
            Map.push_back(index);
        } else {
            index = Map[Next];
        }
        // Advances once per visited field, found or not; skipping a step would bind the fields
        // after it to the wrong members.
        ++Next;
        // An object's member values lie side by side from its first index: with first 10, member 2
        // is values[12].
        return index < 0 ? nullptr : &Reader.graph.values[Object.first + index];
    }

    template <class T> void operator()(std::string_view name, T& field) {
        GraphReader::Read(Member({name}), field, name, Reader);
    }
    template <class T> void Array(std::string_view name, T& field) { Reader.ReadArray(Member({name}), field, name); }
    void Private(std::string_view streamName, std::string_view name, bool& field) {
        // The .NET serializer prefixes a private field of a base class with the base's name; accept the other
        // spellings too (a clash of short names, or a build where the field is public).
        if (!Building) return GraphReader::Read(Member({}), field, name, Reader);
        std::string fullName = "Core." + std::string(streamName);
        // The bare name comes last, so it is taken only when the class has neither prefixed
        // spelling.
        GraphReader::Read(Member({streamName, fullName, name}), field, name, Reader);
    }
    void Derived() {}
};

template <class R> std::shared_ptr<R> GraphReader::Record(int32_t index) {
    // The cast depends on the name checks in Read: an object has one class, so the same index is
    // asked for as the same R.
    if (built[index]) return std::static_pointer_cast<R>(built[index]);
    // No constructor default survives: a member missing from the stream reads as zero, null or false.
    auto record = std::make_shared<R>();
    // Remembered before its fields are read. A field that leads back to this object, directly or
    // through others, then finds the pointer here instead of recursing without end.
    built[index] = record;
    const auto& object = graph.objects[index];
    Fields fields{*this, object, memberMaps[object.info], !mapped[object.info]};
    mapped[object.info] = 1;
    Layout<R>::Fields(fields, *record);
    return record;
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

constexpr int32_t Library = 2;

// Carries a type as an empty argument, so the functions below can be asked about a type without a
// value of it.
template <class T> struct Tag {};

// Gives the .NET name of a list or array element. What is neither a number, a string nor an
// enumeration is taken for a shared_ptr to a record and named by its layout.
template <class T> std::string_view ArgumentName(Tag<T>) {
    if constexpr (std::is_same_v<T, float>)
        return "System.Single";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "System.Int32";
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return "System.String";
    else if constexpr (SavedEnum<T>)
        return EnumLayout<T>::Name;
    else
        return Layout<typename T::element_type>::Name;
}

// The assembly has to agree with the name from ArgumentName: numbers and strings belong to the
// system library, enumerations and records to the career's own.
template <class T> std::string_view ArgumentAssembly(Tag<T>) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, std::optional<std::string>>)
        return Nrbf::TypeName::Mscorlib;
    else
        return Layouts::LibraryName;
}

template <class T> const std::string& ListTypeName() {
    // Built on the first call for each T and kept until the process ends, so the returned
    // reference can be held.
    static const std::string name =
        Nrbf::TypeName::Generic(Nrbf::TypeName::List, {{ArgumentName(Tag<T>{}), ArgumentAssembly(Tag<T>{})}});
    return name;
}

// "Core.X[]" for a record or enumeration type T.
template <class T> const std::string& ArrayTypeName() {
    static const std::string name = std::string(ArgumentName(Tag<T>{})) + "[]";
    return name;
}

const std::string& StringIntArguments(std::string_view definition) {
    // The map keeps only a view of each definition, so callers must pass names that last as long
    // as the process. Its nodes do not move when others are added, so references already returned
    // stay valid.
    static std::unordered_map<std::string_view, std::string> names;
    auto it = names.find(definition);
    if (it == names.end())
        it = names
                 .emplace(definition, Nrbf::TypeName::Generic(definition, {{"System.String", Nrbf::TypeName::Mscorlib},
                                                                           {"System.Int32", Nrbf::TypeName::Mscorlib}}))
                 .first;
    return it->second;
}

const std::string& DictionaryName() {
    static const std::string name = StringIntArguments(Nrbf::TypeName::Dictionary);
    return name;
}
const std::string& PairName() {
    static const std::string name = StringIntArguments(Nrbf::TypeName::KeyValuePair);
    return name;
}
const std::string& PairArrayName() {
    static const std::string name = PairName() + "[]";
    return name;
}
const std::string& ComparerName() {
    static const std::string name =
        Nrbf::TypeName::Generic(Nrbf::TypeName::EqualityComparer, {{"System.String", Nrbf::TypeName::Mscorlib}});
    return name;
}

// The declared type of a member holding a T.
template <class T> MemberType TypeOf(Tag<T>) {
    // The order of the branches matters. The dictionary must be caught before the end, because the
    // last branch takes whatever is left for an optional vector and names a list of its elements.
    if constexpr (std::is_same_v<T, bool>)
        return MemberType::Primitive(PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, int32_t>)
        return MemberType::Primitive(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, float>)
        return MemberType::Primitive(PrimitiveType::Single);
    else if constexpr (std::is_same_v<T, DateTime>)
        return MemberType::Primitive(PrimitiveType::DateTime);
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return MemberType::String();
    else if constexpr (SavedEnum<T>)
        return MemberType::Class(EnumLayout<T>::Name, Library);
    else if constexpr (std::is_same_v<T, std::optional<Table>>)
        return MemberType::SystemClass(DictionaryName());
    else if constexpr (requires { typename T::element_type; }) // shared_ptr<R>
        return MemberType::Class(Layout<typename T::element_type>::Name, Library);
    else // a list
        return MemberType::SystemClass(ListTypeName<typename T::value_type::value_type>());
}

// The declared type of an array element holding a T.
template <class T> MemberType ElementTypeOf(Tag<T>) {
    // Numbers and strings keep their plain member type; enumerations and records are declared as
    // classes of the library.
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, std::optional<std::string>>)
        return TypeOf(Tag<T>{});
    else
        return MemberType::Class(ArgumentName(Tag<T>{}), Library);
}

// The declared type of a list's _items.
template <class T> MemberType ItemsTypeOf(Tag<T>) {
    // Arrays of numbers and of strings have member types of their own. For other elements the
    // array itself is named as a class, X[] for elements of class X.
    if constexpr (std::is_same_v<T, float>)
        return MemberType::PrimitiveArray(PrimitiveType::Single);
    else if constexpr (std::is_same_v<T, int32_t>)
        return MemberType::PrimitiveArray(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return MemberType::StringArray();
    else
        return MemberType::Class(ArrayTypeName<T>(), Library);
}

// A small open-addressing table from keys to graph indices, for the memos of one write: far fewer allocations than
// a node-based map.
template <class K, class Hash> class IndexTable {
public:
    // The index stored for key; make() gives it when the key is new (and must not touch this table).
    template <class Make> int32_t FindOrAdd(const K& key, Make&& make) {
        // Keeps the table at most half full: 512 slots take 256 keys, and the next call doubles
        // them. The probing loop relies on this, since a free slot is what ends the search for a
        // new key.
        if (2 * (used + 1) > slots.size()) Grow();
        // The slot count starts at 512 and only doubles, so it stays a power of two and the mask
        // acts as a modulo. Probing moves one slot at a time and wraps from the last slot to slot
        // 0.
        size_t mask = slots.size() - 1;
        for (size_t i = Hash{}(key)&mask;; i = (i + 1) & mask) {
            if (slots[i].Value < 0) {
                // Slot i is already chosen when make() runs. If make() added to this table, it
                // could take the same slot or move the slots elsewhere.
                slots[i] = {key, make()};
                ++used;
                return slots[i].Value;
            }
            if (slots[i].Key == key) return slots[i].Value;
        }
    }
    bool Contains(const K& key) const {
        size_t mask = slots.size() - 1;
        for (size_t i = Hash{}(key)&mask;; i = (i + 1) & mask) {
            if (slots[i].Value < 0) return false;
            if (slots[i].Key == key) return true;
        }
    }

private:
    struct Slot {
        K Key{};
        // A negative value marks a free slot, so only indices from 0 up can be stored.
        int32_t Value = -1;
    };
    std::vector<Slot> slots = std::vector<Slot>(512);
    size_t used = 0;

    void Grow() {
        std::vector<Slot> old = std::move(slots);
        slots.assign(old.size() * 2, {});
        size_t mask = slots.size() - 1;
        // Entries must be placed afresh, because the wider mask uses one more bit of the hash:
        // hash 700 sits at 188 of 512 slots but at 700 of 1024. The keys are known to differ, so
        // only a free slot is looked for.
        for (const auto& slot : old) {
            if (slot.Value < 0) continue;
            size_t i = Hash{}(slot.Key) & mask;
            while (slots[i].Value >= 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
    }
};

struct PointerHash {
    size_t operator()(const void* p) const {
        // Aligned addresses share their lowest bits, so those are shifted out first. The
        // multiplication spreads the rest into the upper bits, and the last shift brings these
        // down to where the table's mask looks.
        return (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 16;
    }
};

// Each saved type gets a slot in the class table of a write; the numbers are handed out once per process.
size_t NewTypeSlot() {
    // Atomic, because two threads may use different types for the first time at once. Callers keep
    // their number in a static, so it does not change between writes.
    static std::atomic<size_t> next{0};
    return next++;
}

// A record type's members in the order the .NET serializer writes them, built once.
struct TypeMetadata {
    Nrbf::ClassInfo Info;
    // If the field visited first is written third, Position[0] is 2.
    std::vector<int> Position; // per visited field: its member index in the written order
};

// Makes a single graph. The class indices and the memos of strings and records are valid only
// within that graph, and Finish moves it out, so each write needs a new writer.
class GraphWriter {
public:
    // A borrowing writer's graph views the record's strings, so the record must outlive it.
    explicit GraphWriter(bool borrow) : borrow(borrow) {
        // Registered before any class, since the saved types refer to their library by this
        // number.
        graph.AddLibrary(Library, std::string(Layouts::LibraryName));
        graph.objects.reserve(512);
        graph.values.reserve(2048);
    }

    Nrbf::Graph Finish(const GameData& data) {
        graph.root = Record(data);
        return std::move(graph);
    }

private:
    struct Metadata;
    struct Values;

    bool borrow;
    Nrbf::Graph graph;
    IndexTable<std::string_view, std::hash<std::string_view>> strings; // the records' own strings outlive the write
    IndexTable<const void*, PointerHash> records;
    std::vector<int32_t> classSlots; // by type slot: the class index in this graph, or -1
    int32_t comparer = -1;

    // The class of the type in this slot, made by make() the first time it is needed.
    template <class Make> int32_t ClassIn(size_t slot, Make&& make) {
        // Slot numbers are shared by the whole process, but this vector belongs to one write and
        // starts empty. It grows with 16 spare entries to avoid a resize for each new type: slot
        // 20 makes it 36 long, with unused entries at -1.
        if (slot >= classSlots.size()) classSlots.resize(slot + 16, -1);
        if (classSlots[slot] < 0) classSlots[slot] = graph.AddClass(make());
        return classSlots[slot];
    }

    Value Write(bool v) { return Value::Bool(v); }
    Value Write(int32_t v) { return Value::Int32(v); }
    Value Write(float v) { return Value::Single(v); }
    Value Write(const DateTime& v) {
        // The reverse of reading a date. Masking both parts keeps the ticks out of the kind's two
        // bits, and the kind within them.
        return Value::DateTime((static_cast<uint64_t>(v.Ticks) & TicksMask) |
                               (static_cast<uint64_t>(static_cast<int32_t>(v.Kind) & 3) << 62));
    }
    Value Write(const std::optional<std::string>& v) { return v ? Text(*v) : Value::Null(); }
    // A string of the record (not a temporary: a borrowing graph keeps a view of it), written once per value.
    Value Text(const std::string& text) {
        // The memo's key views the text in the record itself in both modes, so the record must not
        // change during the write.
        return Value::Reference(strings.FindOrAdd(
            text, [&] { return graph.AddString(borrow ? std::string_view(text) : graph.Own(text)); }));
    }
    template <SavedEnum E> Value Write(E v) {
        // One number per enumeration type, drawn on its first write. ClassIn turns it into the
        // class index of the current graph.
        static const size_t slot = NewTypeSlot();
        int32_t cls = ClassIn(slot, [] {
            return Nrbf::ClassInfo{
                EnumLayout<E>::Name, Library, {"value__"}, {MemberType::Primitive(PrimitiveType::Int32)}};
        });
        // Enumerations are value types, so each field gets an object of its own and no memo is
        // asked. The flag is passed as true here and for dictionary pairs, the other value type
        // written.
        int32_t object = graph.AddClassObject(cls, true);
        graph.values[graph.objects[object].first] = Value::Int32(static_cast<int32_t>(v));
        return Value::Reference(object);
    }
    template <SavedRecord R> Value Write(const std::shared_ptr<R>& v) {
        if (!v) return Value::Null();
        if constexpr (Polymorphic<R>) {
            Value result;
            bool known = Layouts::ForTypeOf(typename Layout<R>::Subtypes{}, *v, [&]<class T>() {
                result = Value::Reference(Record(static_cast<const T&>(*v)));
            });
            // An unlisted subtype stops the write: saved under the base's name it would lose its
            // own fields, and the reader would not get the same type back.
            if (!known) throw Nrbf::Error(std::string("an e-mail of an unsaved type ") + typeid(*v).name(), 0);
            return result;
        } else {
            return Value::Reference(Record(*v));
        }
    }
    template <class T> Value Write(const std::optional<std::vector<T>>& v) {
        if (!v) return Value::Null();
        const std::string& name = ListTypeName<T>();
        static const size_t slot = NewTypeSlot();
        int32_t cls = ClassIn(slot, [&] {
            return Nrbf::ClassInfo{name,
                                   -1,
                                   {"_items", "_size", "_version"},
                                   {ItemsTypeOf(Tag<T>{}), MemberType::Primitive(PrimitiveType::Int32),
                                    MemberType::Primitive(PrimitiveType::Int32)}};
        });
        int32_t list = graph.AddClassObject(cls);
        // The elements are written before the list's members are fetched below, because adding
        // objects can move the graph's value storage and leave an earlier view dangling.
        int32_t items = Elements(*v);
        auto count = static_cast<int32_t>(v->size());
        auto members = graph.Values(list);
        members[0] = Value::Reference(items);
        members[1] = Value::Int32(count);
        // A .NET list raises _version with each Add, so the count is what a list filled one
        // element at a time would hold.
        members[2] = Value::Int32(count);
        return Value::Reference(list);
    }
    Value Write(const std::optional<Table>& v) {
        if (!v) return Value::Null();
        // An empty dictionary carries no pairs and a hash size of 0; otherwise the size agrees with the count.
        bool empty = v->empty();
        // Two slots, because the class differs: three members for an empty dictionary, four for a
        // filled one. Under a single slot, the first dictionary written would fix the member list
        // for the rest.
        static const size_t emptySlot = NewTypeSlot(), fullSlot = NewTypeSlot();
        int32_t cls = ClassIn(empty ? emptySlot : fullSlot, [&] {
            Nrbf::ClassInfo info{DictionaryName(),
                                 -1,
                                 {"Version", "Comparer", "HashSize"},
                                 {MemberType::Primitive(PrimitiveType::Int32), MemberType::SystemClass(ComparerName()),
                                  MemberType::Primitive(PrimitiveType::Int32)}};
            if (!empty) {
                info.memberNames.push_back("KeyValuePairs");
                info.memberTypes.push_back(MemberType::SystemClass(PairArrayName()));
            }
            return info;
        });
        static const size_t comparerSlot = NewTypeSlot();
        // One comparer object is made for the first dictionary and referred to by later ones in
        // the same graph.
        if (comparer < 0)
            comparer = graph.AddClassObject(ClassIn(comparerSlot, [] {
                return Nrbf::ClassInfo{ComparerName(), -1, {}, {}};
            }));
        int32_t dictionary = graph.AddClassObject(cls);
        auto count = static_cast<int32_t>(v->size());
        int32_t pairs = -1;
        if (!empty) {
            static const size_t pairSlot = NewTypeSlot();
            int32_t pairClass = ClassIn(pairSlot, [] {
                return Nrbf::ClassInfo{PairName(),
                                       -1,
                                       {"key", "value"},
                                       {MemberType::String(), MemberType::Primitive(PrimitiveType::Int32)}};
            });
            pairs = graph.AddArray(MemberType::SystemClass(PairName()), static_cast<uint32_t>(v->size()));
            for (size_t i = 0; i < v->size(); ++i) {
                int32_t pair = graph.AddClassObject(pairClass, true);
                Value key = Text((*v)[i].first);
                // Fetched only after Text, which may add a string to the graph. The pair array's
                // values are likewise fetched anew for each pair instead of being held across the
                // loop.
                auto pairValues = graph.Values(pair);
                pairValues[0] = key;
                pairValues[1] = Value::Int32((*v)[i].second);
                graph.Values(pairs)[i] = Value::Reference(pair);
            }
        }
        auto members = graph.Values(dictionary);
        members[0] = Value::Int32(count);
        members[1] = Value::Reference(comparer);
        members[2] = Value::Int32(Nrbf::TypeName::DictionaryHashSize(v->size()));
        // The fourth member exists only in the class of a filled dictionary, so the guard also
        // prevents a write past an empty one's members.
        if (!empty) members[3] = Value::Reference(pairs);
        return Value::Reference(dictionary);
    }

    template <class T> int32_t Elements(const std::vector<T>& items) {
        int32_t array = graph.AddArray(ElementTypeOf(Tag<T>{}), static_cast<uint32_t>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            // Write may add whole records and move the value storage, so it finishes before the
            // array's values are fetched.
            Value element = Write(items[i]);
            graph.Values(array)[i] = element;
        }
        return array;
    }
    // A fixed-length array is the bare element array, without the list object and its size and
    // version.
    template <class R> Value WriteArray(const std::optional<std::vector<std::shared_ptr<R>>>& v) {
        return v ? Value::Reference(Elements(*v)) : Value::Null();
    }

    template <class R> static TypeMetadata MetadataOf(const R& record);
    template <class R> int32_t Record(const R& record);
};

// Collects a layout's member names and types, in the order the .NET serializer writes them: the fields of the most
// derived class first, then those of each base in turn, then the private fields of the bases.
struct GraphWriter::Metadata {
    struct Field {
        std::string_view Name;
        MemberType Type;
        int Level;
        bool IsPrivate;
    };
    // No saved record has more fields than this (the shop has 26).
    std::array<Field, 32> Fields;
    size_t Count = 0;
    int Level = 0;

    void Add(Field field) {
        // Turns a layout that outgrows the array into an error instead of a write past its end.
        if (Count == Fields.size()) throw std::length_error("a record with more fields than the writer expects");
        Fields[Count++] = field;
    }

    template <class T> void operator()(std::string_view name, const T&) { Add({name, TypeOf(Tag<T>{}), Level, false}); }
    template <class R> void Array(std::string_view name, const std::optional<std::vector<std::shared_ptr<R>>>&) {
        Add({name, MemberType::Class(ArrayTypeName<std::shared_ptr<R>>(), Library), Level, false});
    }
    void Private(std::string_view streamName, std::string_view, const bool&) {
        // Uses the prefixed spelling, which is also the first one the reader looks for.
        Add({streamName, TypeOf(Tag<bool>{}), Level, true});
    }
    // A layout visits base fields before those of the derived class and calls this in between, so
    // a higher level means a more derived class.
    void Derived() { ++Level; }
};

struct GraphWriter::Values {
    GraphWriter& Writer;
    uint32_t First;
    const std::vector<int>& Position;
    size_t Next = 0;

    // The value arrives finished, after nested records have been added, and only then is its place
    // computed from indices, which stay right even if the storage has moved. With First 10 and
    // Position[0] 2, the first visited field goes to values[12].
    void Set(Value v) { Writer.graph.values[First + Position[Next++]] = v; }
    template <class T> void operator()(std::string_view, const T& field) { Set(Writer.Write(field)); }
    template <class T> void Array(std::string_view, const T& field) { Set(Writer.WriteArray(field)); }
    void Private(std::string_view, std::string_view, const bool& field) { Set(Writer.Write(field)); }
    void Derived() {}
};

template <class R> TypeMetadata GraphWriter::MetadataOf(const R& record) {
    Metadata metadata;
    Layout<R>::Fields(metadata, record);
    auto& fields = metadata.Fields;
    std::vector<int> order(metadata.Count);
    std::iota(order.begin(), order.end(), 0);
    // Take a base with public a and private p, then a derived class with b, visited as a, p, b.
    // The public fields go first, the higher level leading, so b, a, p are written and order is
    // {2, 0, 1}. The stable sort keeps fields of equal rank in the order they were visited.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (fields[a].IsPrivate != fields[b].IsPrivate) return fields[b].IsPrivate;
        return fields[a].Level > fields[b].Level;
    });
    TypeMetadata type{{Layout<R>::Name, Library, {}, {}}, std::vector<int>(metadata.Count)};
    for (size_t i = 0; i < order.size(); ++i) {
        type.Info.memberNames.push_back(fields[order[i]].Name);
        type.Info.memberTypes.push_back(fields[order[i]].Type);
        // Inverts order, because Values knows the visit number and needs the written place. For
        // order {2, 0, 1} this gives Position {1, 2, 0}: a goes second, p third and b first.
        type.Position[order[i]] = static_cast<int>(i);
    }
    return type;
}

template <class R> int32_t GraphWriter::Record(const R& record) {
    // Computed from the first R written in the process and reused for later ones. It depends only
    // on names and types, so a layout must not skip fields according to a record's values.
    static const TypeMetadata type = MetadataOf(record);
    static const size_t slot = NewTypeSlot();
    // A record met again is the same object of the graph.
    bool fresh = false;
    // The address is the record's identity. Its index is stored before the fields are written, so
    // a field that leads back here gets that index and the recursion ends.
    int32_t object = records.FindOrAdd(&record, [&] {
        fresh = true;
        return graph.AddClassObject(ClassIn(slot, [] { return type.Info; }));
    });
    if (!fresh) return object;
    // The members are filled only now, outside the memo's make(), because nested records add to
    // the same table.
    Values values{*this, graph.objects[object].first, type.Position};
    Layout<R>::Fields(values, record);
    return object;
}

} // namespace

std::shared_ptr<GameData> GameDataSerializer::FromGraph(const Nrbf::Graph& graph) {
    return GraphReader(graph).Root();
}

Nrbf::Graph GameDataSerializer::ToGraph(const GameData& data) {
    // The graph is handed to the caller and may outlive data, so it must not borrow the record's
    // strings.
    return GraphWriter(false).Finish(data);
}

std::shared_ptr<GameData> GameDataSerializer::Read(std::string_view bytes) {
    // The graph is a temporary that lasts until FromGraph returns, which is enough because strings
    // are copied out of it.
    return FromGraph(Nrbf::Reader::Read(bytes));
}

std::string GameDataSerializer::Write(const GameData& data) {
    // The record lives through the write, so the graph may view its strings.
    return Nrbf::Writer::Write(GraphWriter(true).Finish(data));
}

} // namespace Core
