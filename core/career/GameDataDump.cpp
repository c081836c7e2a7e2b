/*
 * Prints a career record as text by walking it through the record layouts, each visited field
 * becoming a path=text line. Record writes a record's header line and passes a Fields visitor to
 * the layout; the visitor extends the path and calls Value or ArrayValue, which come back to
 * Record for nested records. The lines gather in one string, and the map of records already met
 * lives as long as the Dumper, so a Dumper serves a single dump.
 */
#include "core/career/GameDataDump.h"

#include "core/career/RecordLayout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace Core {
namespace {

using Layouts::EnumLayout;
using Layouts::Layout;
using Layouts::Polymorphic;
using Layouts::SavedEnum;
using Layouts::SavedRecord;
using Table = SeasonData::Table;

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // Where char is signed, a byte such as 0xC3 is negative and would count as below 0x20; the
        // cast keeps it out of the escape branch.
        auto u = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7f) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else
            out += c;
    }
    return out + "\"";
}

// The shortest round-trip form that .NET prints for "G9".
std::string FloatText(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Nine significant digits identify a float exactly: 0.1f prints as 0.100000001. A large value
    // such as 1e10f comes out as 1e+10, and the loop below makes that 1E+10.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(f));
    for (char* p = buffer; *p; ++p)
        if (*p == 'e') *p = 'E';
    return buffer;
}

// A type that matches no earlier branch is taken for a shared_ptr to a record, whose layout gives
// the name.
template <class T> std::string Label() {
    if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return "string";
    else if constexpr (SavedEnum<T>)
        return std::string(EnumLayout<T>::Name);
    else
        return std::string(Layout<typename T::element_type>::Name);
}

class Dumper {
public:
    std::string Out;

    template <SavedRecord R> void Record(const std::string& path, const R& record) {
        Line(path, "obj " + std::string(Layout<R>::Name));
        // Fields of the root get no prefix; below it, field b of the record at path a prints as
        // a.b.
        Fields fields{*this, path == "(root)" ? std::string() : path + "."};
        Layout<R>::Fields(fields, record);
    }

private:
    struct Fields {
        Dumper& Owner;
        std::string Prefix;
        template <class T> void operator()(std::string_view name, const T& field) {
            Owner.Value(Prefix + std::string(name), field);
        }
        template <class T> void Array(std::string_view name, const T& field) {
            Owner.ArrayValue(Prefix + std::string(name), field);
        }
        void Private(std::string_view, std::string_view name, const bool& field) {
            Owner.Value(Prefix + std::string(name), field);
        }
        void Derived() {}
    };

    // Addresses serve as identity, which works because the dumped career keeps its records alive
    // during the walk.
    std::unordered_map<const void*, std::string> seen;

    void Line(const std::string& path, const std::string& text) {
        Out += path;
        Out += '=';
        Out += text;
        Out += '\n';
    }

    void Value(const std::string& path, bool v) { Line(path, v ? "bool true" : "bool false"); }
    void Value(const std::string& path, int32_t v) { Line(path, "int " + std::to_string(v)); }
    void Value(const std::string& path, float v) {
        uint32_t bits;
        // Copying the bytes exposes the bit pattern: 1.0 prints as float 0x3f800000 (1), and 0 and
        // -0 stay distinguishable.
        std::memcpy(&bits, &v, sizeof bits);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%08x", bits);
        Line(path, "float 0x" + std::string(buffer) + " (" + FloatText(v) + ")");
    }
    void Value(const std::string& path, const DateTime& v) {
        static const char* const kinds[] = {"Unspecified", "Utc", "Local"};
        auto kind = static_cast<int32_t>(v.Kind);
        // The range test guards the kinds array; a kind outside 0 to 2 prints as Local.
        Line(path, "datetime " + std::to_string(v.Ticks) + " " + (kind >= 0 && kind <= 2 ? kinds[kind] : "Local") +
                       " (" + v.ToIsoString() + ")");
    }
    void Value(const std::string& path, const std::optional<std::string>& v) {
        Line(path, v ? "string " + Quote(*v) : std::string("null"));
    }
    template <SavedEnum E> void Value(const std::string& path, E v) {
        std::string_view name = EnumLayout<E>::NameOf(v);
        Line(path, "enum " + std::string(EnumLayout<E>::Name) + " " + std::to_string(static_cast<int32_t>(v)) + " (" +
                       std::string(name.empty() ? "?" : name) + ")");
    }
    template <SavedRecord R> void Value(const std::string& path, const std::shared_ptr<R>& v) {
        if (!v) return Line(path, "null");
        // The path is entered before the record's own fields are visited, so a cycle ends in a ref
        // line instead of endless recursion.
        auto [it, fresh] = seen.try_emplace(v.get(), path);
        if (!fresh) return Line(path, "ref " + it->second);
        if constexpr (Polymorphic<R>) {
            Layouts::ForTypeOf(typename Layout<R>::Subtypes{}, *v,
                               [&]<class T>() { Record(path, static_cast<const T&>(*v)); });
        } else {
            Record(path, *v);
        }
    }
    template <class T> void Value(const std::string& path, const std::optional<std::vector<T>>& v) {
        if (!v) return Line(path, "null");
        Line(path, "list List<" + Label<T>() + "> count=" + std::to_string(v->size()));
        for (size_t i = 0; i < v->size(); ++i)
            Value(path + "[" + std::to_string(i) + "]", (*v)[i]);
    }
    void Value(const std::string& path, const std::optional<Table>& v) {
        if (!v) return Line(path, "null");
        Line(path, "dict Dictionary<string,int> count=" + std::to_string(v->size()));
        for (size_t i = 0; i < v->size(); ++i) {
            std::string entry = path + "[" + std::to_string(i) + "]";
            Value(entry + ".key", std::optional<std::string>((*v)[i].first));
            Value(entry + ".value", (*v)[i].second);
        }
    }
    // Lists and fixed-length arrays of records are held in the same C++ type, so only the layout's
    // call to Array tells them apart.
    template <class R>
    void ArrayValue(const std::string& path, const std::optional<std::vector<std::shared_ptr<R>>>& v) {
        if (!v) return Line(path, "null");
        Line(path, "array " + std::string(Layout<R>::Name) + "[] length=" + std::to_string(v->size()));
        for (size_t i = 0; i < v->size(); ++i)
            Value(path + "[" + std::to_string(i) + "]", (*v)[i]);
    }
};

} // namespace

std::string GameDataDump::Dump(const GameData& data) {
    Dumper dumper;
    dumper.Out = "# nrbf-peer dump 1\n";
    dumper.Record("(root)", data);
    // Out is a member, so returning it without the move would copy the whole text.
    return std::move(dumper.Out);
}

} // namespace Core
