/*
 * Turns a graph into text by walking it depth first from the root, so that tests can compare two
 * graphs with a plain string comparison and read the difference on failure. One recursive lambda
 * appends to a shared string and keeps a map of the objects it has met, which gives them their
 * numbers and stops it on cycles.
 */
#pragma once

#include "nrbf/Graph.h"

#include <cstdio>
#include <string>
#include <unordered_map>

// A text form of a graph that ignores object ids and record layout, so that two streams holding the same graph
// compare equal. Objects are numbered in the order in which the walk meets them.
inline std::string GraphText(const Nrbf::Graph& graph) {
    std::string out;
    std::unordered_map<int32_t, int> seen;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto value = [&](auto&& self, const Nrbf::Value& v, int depth) -> void {
        if (v.IsNull()) {
            out += "null";
            return;
        }
        if (v.IsPrimitive()) {
            char buffer[64];
            // The raw bits are printed in hex after the type number, so floating-point values
            // compare exactly and equal bits of different types stay distinct.
            std::snprintf(buffer, sizeof buffer, "p%d:%llx", static_cast<int>(v.primitive),
                          static_cast<unsigned long long>(v.bits));
            out += buffer;
            if (v.object >= 0) out += ":" + std::string(graph.objects[v.object].text);
            return;
        }
        const Nrbf::Object& o = graph.objects[v.object];
        // Strings appear by content and get no number, so this text cannot tell one shared string
        // from two equal ones.
        if (o.kind == Nrbf::ObjectKind::String) {
            out += "\"" + std::string(o.text) + "\"";
            return;
        }
        // The number is taken before the object's values are walked, so a reference back to it
        // from inside finds it: the root is #0, and a member pointing at the root prints "#0".
        // Inline values are printed in full each time.
        auto [it, fresh] = seen.emplace(v.object, static_cast<int>(seen.size()));
        if (!fresh && !o.inlineValue) {
            out += "#" + std::to_string(it->second);
            return;
        }
        std::string indent(depth * 2, ' ');
        if (o.kind == Nrbf::ObjectKind::Class) {
            const auto& info = graph.ClassOf(o);
            out += "#" + std::to_string(it->second) + " " + std::string(info.name) + (o.inlineValue ? " inline" : "") +
                   " {\n";
            auto values = graph.Values(o);
            for (size_t i = 0; i < values.size(); ++i) {
                out += indent + "  " + std::string(info.memberNames[i]) + "=";
                self(self, values[i], depth + 1);
                out += "\n";
            }
            out += indent + "}";
        } else {
            const auto& info = graph.ArrayOf(o);
            out += "#" + std::to_string(it->second) + " array " + std::to_string(static_cast<int>(info.element.type)) +
                   ":" + std::string(info.element.className) + " [\n";
            for (const auto& element : graph.Values(o)) {
                out += indent + "  ";
                self(self, element, depth + 1);
                out += "\n";
            }
            out += indent + "]";
        }
    };
    value(value, Nrbf::Value::Reference(graph.root), 0);
    return out;
}
