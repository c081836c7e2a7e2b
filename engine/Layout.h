#pragma once

namespace Engine {

class Node;

// Places the children of every layout group and the content of every scroll view under `root` (active nodes
// only). Children are laid out before their parent, so a group sized to its content is measured before the
// group that holds it places it.
void LayOutTree(Node* root);

} // namespace Engine
