/*
 * Writes a node tree as text, one line per node, by appending to the caller's string in a
 * depth-first walk: a parent comes before its children, and siblings keep their order.
 */
#include "engine/TreeDump.h"

#include "engine/Node.h"
#include "engine/Utf8.h"

namespace Engine {

namespace {

void Dump(const Node* n, std::string& out, int depth, int maxDepth) {
    out += n->GetPath();
    // "[inactive parent]" marks a node that is switched on itself but not active in the hierarchy.
    out += n->IsActiveInHierarchy() ? " [active]" : n->IsActiveSelf() ? " [inactive parent]" : " [inactive]";
    if (const Button* b = n->GetButton()) out += b->interactable ? " [button]" : " [button disabled]";
    if (const InputField* f = n->GetInputField()) out += " [input \"" + f->GetText() + "\"]";
    // Cuts digits without rounding: 0.5 prints as 0.50.
    if (n->opacity < 1) out += " [opacity " + std::to_string(n->opacity).substr(0, 4) + "]";
    if (const Text* t = n->GetText()) {
        std::string plain = t->GetPlainText();
        for (char& c : plain)
            if (c == '\n') c = ' ';
        // Cut by code points: a cut in the middle of a Cyrillic letter leaves the dump invalid UTF-8.
        if (Utf8::CodePointCount(plain) > 120) plain = Utf8::Prefix(plain, 117) + "...";
        out += " \"" + plain + "\"";
    }
    out += '\n';
    // Checked after the line is written, so a maxDepth of 0 still prints the starting node.
    if (depth >= maxDepth) return;
    for (const auto& child : n->GetChildren())
        Dump(child.get(), out, depth + 1, maxDepth);
}

} // namespace

void AppendTreeDump(const Node* from, std::string& out, int maxDepth) {
    Dump(from, out, 0, maxDepth);
}

} // namespace Engine
