#pragma once

#include "core/career/GameData.h"
#include "core/career/GameDataSerializer.h"
#include "nrbf/Graph.h"
#include "nrbf/Writer.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>

// Edits of a written career's object graph that stand for the files of other builds.
namespace GraphEdits {

inline int ClassNamed(const Nrbf::Graph& g, std::string_view name) {
    for (size_t i = 0; i < g.classes.size(); ++i)
        if (g.classes[i].name == name) return static_cast<int>(i);
    return -1;
}

// An older build knew the member under no name this build reads: it reads as missing.
inline void DropMember(Nrbf::Graph& g, std::string_view type, std::string_view member) {
    auto& info = g.classes[ClassNamed(g, type)];
    info.memberNames[info.MemberIndex(member)] = g.Own("Gone" + std::string(member));
}

// A newer build's member at the end of a class, with the value each object of the class gets from make (which may
// add objects to the graph).
inline void AddMember(Nrbf::Graph& g, std::string_view type, std::string name, Nrbf::MemberType memberType,
                      const std::function<Nrbf::Value(Nrbf::Graph&)>& make) {
    const int info = ClassNamed(g, type);
    std::vector<int32_t> owners;
    for (size_t i = 0; i < g.objects.size(); ++i)
        if (g.objects[i].kind == Nrbf::ObjectKind::Class && g.objects[i].info == info)
            owners.push_back(static_cast<int32_t>(i));
    std::vector<Nrbf::Value> added;
    for (size_t i = 0; i < owners.size(); ++i)
        added.push_back(make(g));
    g.classes[info].memberNames.push_back(g.Own(std::move(name)));
    g.classes[info].memberTypes.push_back(memberType);
    // Every object's values are a slice of one list: lay the slices out again, one value longer for the owners.
    std::vector<size_t> order(g.objects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return g.objects[a].first < g.objects[b].first; });
    std::vector<Nrbf::Value> values;
    for (size_t index : order) {
        Nrbf::Object& object = g.objects[index];
        auto slice = g.Values(object);
        const uint32_t first = static_cast<uint32_t>(values.size());
        values.insert(values.end(), slice.begin(), slice.end());
        auto owner = std::find(owners.begin(), owners.end(), static_cast<int32_t>(index));
        if (owner != owners.end()) {
            values.push_back(added[size_t(owner - owners.begin())]);
            ++object.count;
        }
        object.first = first;
    }
    g.values = std::move(values);
}

inline Nrbf::Graph GraphOf(const Core::GameData& data) {
    return Core::GameDataSerializer::ToGraph(data);
}

inline std::string Bytes(const Nrbf::Graph& g) {
    return Nrbf::Writer::Write(g);
}

} // namespace GraphEdits
