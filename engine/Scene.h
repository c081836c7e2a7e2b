#pragma once

#include "engine/Node.h"

#include <memory>
#include <string>

namespace Engine {

// One loaded scene: a tree under a root node named after the scene.
class Scene {
public:
    explicit Scene(std::string name) : name(name), root(std::make_unique<Node>(std::move(name))) { root->Stretch(); }
    const std::string& GetName() const { return name; }
    Node* Root() const { return root.get(); }
    Node* Find(std::string_view path) const { return root->Find(path); }

private:
    friend class Runtime;
    std::string name;
    std::unique_ptr<Node> root;
};

} // namespace Engine
