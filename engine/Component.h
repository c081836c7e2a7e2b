#pragma once

#include "engine/Task.h"

#include <cstdint>

namespace Engine {

class Node;
class Runtime;
class Scene;

// Game behaviour attached to a node. Hooks run in creation order, persistent components first:
// OnCreate (find the components you need, keep plain pointers), OnSceneStart (once, before the first frame),
// OnFrame (every frame while enabled and the node is active in the hierarchy).
class Component {
public:
    virtual ~Component();

    virtual void OnCreate() {}
    virtual void OnSceneStart() {}
    virtual void OnFrame() {}

    Node* GetNode() const { return node; }
    Scene* GetScene() const;

    // The first live component of type T among the persistent components and then the scene's, in creation
    // order; components on inactive nodes count only with includeInactive.
    template <class T> T* Find(bool includeInactive = false) const;

    // Starts a timed task owned by this component; its first step runs inside the call.
    TaskHandle Start(Task task);
    void Stop(TaskHandle handle);
    bool IsRunning(TaskHandle handle) const;
    void StopAllTasks();

    // Survives scene changes, together with its node (moved under the persistent root).
    void MarkPersistent();
    bool IsPersistent() const { return persistent; }
    // False when an earlier live instance of T exists; otherwise marks this one persistent. The game's
    // singletons call: if (!ClaimSingleton<T>()) { Destroy(); return; }
    template <class T> bool ClaimSingleton();

    // Deferred to the end of the frame; no hook runs after the call, and the component's tasks stop.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    bool IsActiveAndEnabled() const;

    bool enabled = true;

    // Whether the per-frame hook has anything to do. The frame loop passes over a component with nothing due
    // without calling it, so its OnFrame must do nothing then; whatever gives it work again says so first.
    void SetFrameDue(bool due);
    bool IsFrameDue() const { return frameDue; }

private:
    friend class Node;
    friend class Runtime;
    Node* node = nullptr;
    // The runtime that registered it; null when none existed (then it finds nothing and starts no task).
    Runtime* runtime = nullptr;
    std::uint64_t order = 0;
    bool destroyed = false;
    bool started = false;
    bool persistent = false;
    // False when the concrete type keeps the empty OnFrame (set by Node::AddComponent).
    bool hasFrameHook = true;
    bool frameDue = true;
    // Its place in the runtime's list of this frame's hooks; stale (checked on use) once it leaves the list.
    std::uint32_t frameSlot = 0;
};

} // namespace Engine

#include "engine/Runtime.h"

namespace Engine {

template <class T> T* Component::Find(bool includeInactive) const {
    return runtime ? runtime->FindComponent<T>(includeInactive) : nullptr;
}

template <class T> bool Component::ClaimSingleton() {
    if (!runtime) return true;
    for (T* other : runtime->FindAllComponents<T>(true))
        if (other != this && other->order < order) return false;
    MarkPersistent();
    return true;
}

} // namespace Engine
