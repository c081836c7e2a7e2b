#pragma once

#include <string>

namespace Engine {

class Node;

// One line per node, from `from` down to maxDepth levels below it: the path, whether it is active, its button
// or input field, its opacity and its plain text (cut at 120 code points). Scripts and --dump-tree print it.
void AppendTreeDump(const Node* from, std::string& out, int maxDepth);

} // namespace Engine
