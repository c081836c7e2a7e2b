#include "core/career/GameDataSerializer.h"

#include "core/career/RecordLayout.h"
#include "nrbf/Error.h"
#include "nrbf/Reader.h"
#include "nrbf/TypeName.h"
#include "nrbf/Writer.h"

#include <algorithm>
#include <numeric>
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

constexpr uint64_t TicksMask = (uint64_t{1} << 62) - 1;

// ---------------------------------------------------------------------------------------------------------------
// Reading

class GraphReader {
public:
    explicit GraphReader(const Nrbf::Graph& graph)
        : graph(graph), memberMaps(graph.classes.size()), mapped(graph.classes.size(), 0),
          canonical(graph.classes.size()), built(graph.objects.size()) {}

    std::shared_ptr<GameData> Root() {
        std::shared_ptr<GameData> data;
        Read(Value::Reference(graph.root), data, "the root");
        if (!data) Fail("the root is not a career record", graph.objects[graph.root]);
        return data;
    }

private:
    struct Fields;

    const Nrbf::Graph& graph;
    std::vector<std::vector<int>> memberMaps; // per class: the member index of each field of its layout, or -1
    std::vector<char> mapped;
    std::vector<std::string> canonical;       // per class, once asked
    std::vector<std::shared_ptr<void>> built; // per object: the record made from it, so shared records stay shared

    [[noreturn]] static void Fail(const std::string& message, const Nrbf::Object& at) {
        throw Nrbf::Error(message, at.offset);
    }
    [[noreturn]] void Fail(const std::string& message, const Value& at) const {
        throw Nrbf::Error(message, at.IsObject() ? graph.objects[at.object].offset : 0);
    }

    const std::string& CanonicalName(const Nrbf::Object& object) {
        std::string& name = canonical[object.info];
        if (name.empty()) name = Nrbf::TypeName::Canonical(graph.ClassOf(object).name);
        return name;
    }

    const Nrbf::Object& ClassObject(const Value& v, std::string_view field) const {
        if (!v.IsObject() || graph.objects[v.object].kind != ObjectKind::Class)
            Fail(std::string(field) + " is not a record", v);
        return graph.objects[v.object];
    }

    static void Read(const Value* v, bool& out, std::string_view field, GraphReader& self) {
        out = false;
        if (!v) return;
        if (!v->IsPrimitive() || v->primitive != PrimitiveType::Boolean)
            self.Fail(std::string(field) + " is not a flag", *v);
        out = v->bits != 0;
    }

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
        out.Ticks = static_cast<int64_t>(v->bits & TicksMask);
        // Kind 3 is a local time in the ambiguous hour of a clock change.
        out.Kind = static_cast<DateTimeKind>(std::min<uint64_t>(v->bits >> 62, 2));
    }

    static void Read(const Value* v, std::optional<std::string>& out, std::string_view field, GraphReader& self) {
        out.reset();
        if (!v || v->IsNull()) return;
        if (!v->IsObject() || self.graph.objects[v->object].kind != ObjectKind::String)
            self.Fail(std::string(field) + " is not a string", *v);
        out = self.graph.objects[v->object].text;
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
        out = static_cast<E>(static_cast<int32_t>(number->AsInt64()));
    }

    template <SavedRecord R>
    static void Read(const Value* v, std::shared_ptr<R>& out, std::string_view field, GraphReader& self) {
        out.reset();
        if (!v || v->IsNull()) return;
        const auto& object = self.ClassObject(*v, field);
        const std::string& name = self.CanonicalName(object);
        if constexpr (Polymorphic<R>) {
            bool known = Layouts::ForTypeNamed(typename Layout<R>::Subtypes{}, name,
                                               [&]<class T>() { out = self.Record<T>(v->object); });
            if (!known) Fail(std::string(field) + ": unknown type " + name, object);
        } else {
            if (name != Layout<R>::Name)
                Fail(std::string(field) + ": " + name + " where " + std::string(Layout<R>::Name) + " is expected",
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
        if (!self.CanonicalName(list).starts_with(Nrbf::TypeName::List))
            Fail(std::string(field) + " is not a list", list);
        int32_t size = 0;
        Read(self.graph.Member(list, "_size"), size, field, self);
        const Value* items = self.graph.Member(list, "_items");
        out.emplace();
        if (size == 0 && (!items || items->IsNull())) return;
        if (!items || !items->IsObject() || self.graph.objects[items->object].kind != ObjectKind::Array)
            Fail(std::string(field) + ": the list has no items", list);
        auto elements = self.graph.Values(self.graph.objects[items->object]);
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
        if (!self.CanonicalName(dictionary).starts_with(Nrbf::TypeName::Dictionary))
            Fail(std::string(field) + " is not a dictionary", dictionary);
        out.emplace();
        const Value* pairs = self.graph.Member(dictionary, "KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;
        if (!pairs->IsObject() || self.graph.objects[pairs->object].kind != ObjectKind::Array)
            Fail(std::string(field) + ": the pairs are not an array", dictionary);
        auto elements = self.graph.Values(self.graph.objects[pairs->object]);
        out->reserve(elements.size());
        for (const auto& element : elements) {
            if (element.IsNull()) Fail(std::string(field) + ": an empty pair", dictionary);
            const auto& pair = self.ClassObject(element, field);
            std::optional<std::string> key;
            int32_t value = 0;
            Read(self.graph.Member(pair, "key"), key, field, self);
            Read(self.graph.Member(pair, "value"), value, field, self);
            if (!key) Fail(std::string(field) + ": a pair without a key", pair);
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
        out.emplace(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            Read(elements[i], (*out)[i], field);
    }

    template <class R> std::shared_ptr<R> Record(int32_t index);

    friend struct Fields;
};

// Visits one record's layout and binds each field to the member of the same name.
struct GraphReader::Fields {
    GraphReader& reader;
    const Nrbf::Object& object;
    std::vector<int>& map;
    bool building;
    size_t next = 0;

    const Value* Member(std::initializer_list<std::string_view> names) {
        int index = -1;
        if (building) {
            const auto& info = reader.graph.ClassOf(object);
            for (auto name : names)
                if ((index = info.MemberIndex(name)) >= 0) break;
            map.push_back(index);
        } else {
            index = map[next];
        }
        ++next;
        return index < 0 ? nullptr : &reader.graph.values[object.first + index];
    }

    template <class T> void operator()(std::string_view name, T& field) {
        GraphReader::Read(Member({name}), field, name, reader);
    }
    template <class T> void Array(std::string_view name, T& field) { reader.ReadArray(Member({name}), field, name); }
    void Private(std::string_view owner, std::string_view name, bool& field) {
        // The .NET serializer prefixes a private field of a base class with the base's name; accept the other
        // spellings too (a clash of short names, or a build where the field is public).
        std::string shortName = std::string(owner) + "+" + std::string(name);
        std::string fullName = "Core." + shortName;
        GraphReader::Read(Member({shortName, fullName, name}), field, name, reader);
    }
    void Derived() {}
};

template <class R> std::shared_ptr<R> GraphReader::Record(int32_t index) {
    if (built[index]) return std::static_pointer_cast<R>(built[index]);
    // No constructor default survives: a member missing from the stream reads as zero, null or false.
    auto record = std::make_shared<R>();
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

template <class T> struct Tag {};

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

template <class T> std::string_view ArgumentAssembly(Tag<T>) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, std::optional<std::string>>)
        return Nrbf::TypeName::Mscorlib;
    else
        return Layouts::LibraryName;
}

template <class T> const std::string& ListTypeName() {
    static const std::string name =
        Nrbf::TypeName::Generic(Nrbf::TypeName::List, {{ArgumentName(Tag<T>{}), ArgumentAssembly(Tag<T>{})}});
    return name;
}

const std::string& StringIntArguments(std::string_view definition) {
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
const std::string& ComparerName() {
    static const std::string name =
        Nrbf::TypeName::Generic(Nrbf::TypeName::EqualityComparer, {{"System.String", Nrbf::TypeName::Mscorlib}});
    return name;
}

// The declared type of a member holding a T.
template <class T> MemberType TypeOf(Tag<T>) {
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
        return MemberType::Class(std::string(EnumLayout<T>::Name), Library);
    else if constexpr (std::is_same_v<T, std::optional<Table>>)
        return MemberType::SystemClass(DictionaryName());
    else if constexpr (requires { typename T::element_type; }) // shared_ptr<R>
        return MemberType::Class(std::string(Layout<typename T::element_type>::Name), Library);
    else // a list
        return MemberType::SystemClass(ListTypeName<typename T::value_type::value_type>());
}

// The declared type of an array element holding a T.
template <class T> MemberType ElementTypeOf(Tag<T>) {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int32_t> ||
                  std::is_same_v<T, std::optional<std::string>>)
        return TypeOf(Tag<T>{});
    else
        return MemberType::Class(std::string(ArgumentName(Tag<T>{})), Library);
}

// The declared type of a list's _items.
template <class T> MemberType ItemsTypeOf(Tag<T>) {
    if constexpr (std::is_same_v<T, float>)
        return MemberType::PrimitiveArray(PrimitiveType::Single);
    else if constexpr (std::is_same_v<T, int32_t>)
        return MemberType::PrimitiveArray(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return MemberType::StringArray();
    else
        return MemberType::Class(std::string(ArgumentName(Tag<T>{})) + "[]", Library);
}

class GraphWriter {
public:
    GraphWriter() {
        graph.AddLibrary(Library, std::string(Layouts::LibraryName));
        graph.objects.reserve(1024);
        graph.values.reserve(4096);
    }

    Nrbf::Graph Finish(const GameData& data) {
        graph.root = Record(data);
        return std::move(graph);
    }

private:
    struct ClassEntry {
        int32_t index = -1;
        std::vector<int> position; // per visited field: its member index in the written order
    };
    struct Metadata;
    struct Values;

    Nrbf::Graph graph;
    std::unordered_map<std::string, int32_t> strings;
    std::unordered_map<const void*, int32_t> records;
    std::unordered_map<const void*, ClassEntry> classes; // by the address of a type's name
    int32_t comparer = -1;

    int32_t SimpleClass(const void* key, std::string name, int32_t library, std::vector<std::string> members,
                        std::vector<MemberType> types) {
        auto [it, fresh] = classes.try_emplace(key);
        if (fresh) it->second.index = graph.AddClass({std::move(name), library, std::move(members), std::move(types)});
        return it->second.index;
    }

    Value Write(bool v) { return Value::Bool(v); }
    Value Write(int32_t v) { return Value::Int32(v); }
    Value Write(float v) { return Value::Single(v); }
    Value Write(const DateTime& v) {
        return Value::DateTime((static_cast<uint64_t>(v.Ticks) & TicksMask) |
                               (static_cast<uint64_t>(static_cast<int32_t>(v.Kind) & 3) << 62));
    }
    Value Write(const std::optional<std::string>& v) {
        if (!v) return Value::Null();
        auto [it, fresh] = strings.try_emplace(*v, -1);
        if (fresh) it->second = graph.AddString(*v);
        return Value::Reference(it->second);
    }
    template <SavedEnum E> Value Write(E v) {
        int32_t cls = SimpleClass(&EnumLayout<E>::Name, std::string(EnumLayout<E>::Name), Library, {"value__"},
                                  {MemberType::Primitive(PrimitiveType::Int32)});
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
            if (!known) throw Nrbf::Error(std::string("an e-mail of an unsaved type ") + typeid(*v).name(), 0);
            return result;
        } else {
            return Value::Reference(Record(*v));
        }
    }
    template <class T> Value Write(const std::optional<std::vector<T>>& v) {
        if (!v) return Value::Null();
        const std::string& name = ListTypeName<T>();
        int32_t cls = SimpleClass(&name, name, -1, {"_items", "_size", "_version"},
                                  {ItemsTypeOf(Tag<T>{}), MemberType::Primitive(PrimitiveType::Int32),
                                   MemberType::Primitive(PrimitiveType::Int32)});
        int32_t list = graph.AddClassObject(cls);
        int32_t items = Elements(*v);
        auto count = static_cast<int32_t>(v->size());
        auto members = graph.Values(list);
        members[0] = Value::Reference(items);
        members[1] = Value::Int32(count);
        members[2] = Value::Int32(count);
        return Value::Reference(list);
    }
    Value Write(const std::optional<Table>& v) {
        if (!v) return Value::Null();
        // An empty dictionary carries no pairs and a hash size of 0; otherwise the size agrees with the count.
        bool empty = v->empty();
        std::vector<std::string> names = {"Version", "Comparer", "HashSize"};
        std::vector<MemberType> types = {MemberType::Primitive(PrimitiveType::Int32),
                                         MemberType::SystemClass(ComparerName()),
                                         MemberType::Primitive(PrimitiveType::Int32)};
        static const char emptyKey = 0;
        if (!empty) {
            names.push_back("KeyValuePairs");
            types.push_back(MemberType::SystemClass(PairName() + "[]"));
        }
        int32_t cls = SimpleClass(empty ? static_cast<const void*>(&emptyKey) : &DictionaryName(), DictionaryName(), -1,
                                  std::move(names), std::move(types));
        if (comparer < 0) comparer = graph.AddClassObject(SimpleClass(&ComparerName(), ComparerName(), -1, {}, {}));
        int32_t dictionary = graph.AddClassObject(cls);
        auto count = static_cast<int32_t>(v->size());
        int32_t pairs = -1;
        if (!empty) {
            int32_t pairClass = SimpleClass(&PairName(), PairName(), -1, {"key", "value"},
                                            {MemberType::String(), MemberType::Primitive(PrimitiveType::Int32)});
            pairs = graph.AddArray(MemberType::SystemClass(PairName()), static_cast<uint32_t>(v->size()));
            for (size_t i = 0; i < v->size(); ++i) {
                int32_t pair = graph.AddClassObject(pairClass, true);
                Value key = Write(std::optional<std::string>((*v)[i].first));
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
        if (!empty) members[3] = Value::Reference(pairs);
        return Value::Reference(dictionary);
    }

    template <class T> int32_t Elements(const std::vector<T>& items) {
        int32_t array = graph.AddArray(ElementTypeOf(Tag<T>{}), static_cast<uint32_t>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            Value element = Write(items[i]);
            graph.Values(array)[i] = element;
        }
        return array;
    }
    template <class R> Value WriteArray(const std::optional<std::vector<std::shared_ptr<R>>>& v) {
        return v ? Value::Reference(Elements(*v)) : Value::Null();
    }

    template <class R> const ClassEntry& ClassOf(const R& record);
    template <class R> int32_t Record(const R& record);
};

// Collects a layout's member names and types, in the order the .NET serializer writes them: the fields of the most
// derived class first, then those of each base in turn, then the private fields of the bases.
struct GraphWriter::Metadata {
    struct Field {
        std::string name;
        MemberType type;
        int level;
        bool isPrivate;
    };
    std::vector<Field> fields;
    int level = 0;

    template <class T> void operator()(std::string_view name, const T&) {
        fields.push_back({std::string(name), TypeOf(Tag<T>{}), level, false});
    }
    template <class R> void Array(std::string_view name, const std::optional<std::vector<std::shared_ptr<R>>>&) {
        fields.push_back(
            {std::string(name), MemberType::Class(std::string(Layout<R>::Name) + "[]", Library), level, false});
    }
    void Private(std::string_view owner, std::string_view name, const bool&) {
        fields.push_back({std::string(owner) + "+" + std::string(name), TypeOf(Tag<bool>{}), level, true});
    }
    void Derived() { ++level; }
};

struct GraphWriter::Values {
    GraphWriter& writer;
    uint32_t first;
    const std::vector<int>& position;
    size_t next = 0;

    void Set(Value v) { writer.graph.values[first + position[next++]] = v; }
    template <class T> void operator()(std::string_view, const T& field) { Set(writer.Write(field)); }
    template <class T> void Array(std::string_view, const T& field) { Set(writer.WriteArray(field)); }
    void Private(std::string_view, std::string_view, const bool& field) { Set(writer.Write(field)); }
    void Derived() {}
};

template <class R> const GraphWriter::ClassEntry& GraphWriter::ClassOf(const R& record) {
    auto [it, fresh] = classes.try_emplace(&Layout<R>::Name);
    if (fresh) {
        Metadata metadata;
        Layout<R>::Fields(metadata, record);
        auto& fields = metadata.fields;
        std::vector<int> order(fields.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (fields[a].isPrivate != fields[b].isPrivate) return fields[b].isPrivate;
            return fields[a].level > fields[b].level;
        });
        Nrbf::ClassInfo info{std::string(Layout<R>::Name), Library, {}, {}};
        it->second.position.resize(fields.size());
        for (size_t i = 0; i < order.size(); ++i) {
            info.memberNames.push_back(fields[order[i]].name);
            info.memberTypes.push_back(fields[order[i]].type);
            it->second.position[order[i]] = static_cast<int>(i);
        }
        it->second.index = graph.AddClass(std::move(info));
    }
    return it->second;
}

template <class R> int32_t GraphWriter::Record(const R& record) {
    auto [it, fresh] = records.try_emplace(&record, -1);
    if (!fresh) return it->second;
    const ClassEntry& entry = ClassOf(record);
    int32_t object = graph.AddClassObject(entry.index);
    it->second = object;
    Values values{*this, graph.objects[object].first, entry.position};
    Layout<R>::Fields(values, record);
    return object;
}

} // namespace

std::shared_ptr<GameData> GameDataSerializer::FromGraph(const Nrbf::Graph& graph) {
    return GraphReader(graph).Root();
}

Nrbf::Graph GameDataSerializer::ToGraph(const GameData& data) {
    return GraphWriter().Finish(data);
}

std::shared_ptr<GameData> GameDataSerializer::Read(std::string_view bytes) {
    return FromGraph(Nrbf::Reader::Read(bytes));
}

std::string GameDataSerializer::Write(const GameData& data) {
    return Nrbf::Writer::Write(ToGraph(data));
}

} // namespace Core
