#pragma once

#include "engine/InputDispatch.h"
#include "engine/Math.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Node;
class Automation;
class Scheduler;

// A background scene load; the change happens at the end of a later frame.
struct SceneLoadOperation {
    bool done = false;
    bool IsDone() const { return done; }
};

using SceneBuilder = std::function<void(Scene&)>;

// The frame loop, the scenes and the component registry. One runtime exists at a time.
//
// A frame: input (taps to the topmost button under the pointer), time, per-frame hooks (persistent first,
// then in creation order), tasks waiting for a frame, seconds or a condition, drawing, tasks waiting for the
// end of the frame, then deferred destruction and scene changes.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Platform> platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();
    Platform& GetPlatform() { return *platform; }

    // Timed tasks of this runtime's components (engine/Scheduler.h, inside the engine only).
    Scheduler& GetScheduler() { return *scheduler; }

    // Scenes are registered by name with the builder that creates their nodes, components and bindings.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;

    // Takes effect at the end of the current frame; ignored while another change is pending.
    void LoadScene(const std::string& name);
    // The old scene keeps running without input until the change, at the end of the next frame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Replaces the scene at once (start-up and tests).
    void LoadSceneNow(const std::string& name);
    void LoadSceneNow(const std::string& name, const SceneBuilder& builder);
    bool IsSceneChangePending() const { return pendingScene.has_value(); }
    Scene* GetScene() const { return scene.get(); }
    Node* PersistentRoot() const { return persistentRoot.get(); }

    void Step();
    void Step(int frames);
    // Runs frames until Quit; returns the exit code.
    int RunLoop();
    void Quit(int exitCode = 0);
    bool IsQuitRequested() const { return quitRequested; }
    // Listeners run, in the order added, when the window closes or the system suspends or ends the game.
    // The window closes or the system sends the game to the background: every BackgroundListener hears it.
    void NotifySuspend();
    int ExitCode() const { return exitCode; }

    // Input.
    void InjectEvent(InputEvent event) { input.Inject(std::move(event)); }
    void InjectTap(Vec2 point) { InjectEvent({InputEvent::Kind::Tap, point, 0, {}}); }
    bool BackPressed() const { return input.BackPressed(); }
    // What a tap at this point would reach: a button, an input field, a link label or a modal node.
    Node* HitTest(Vec2 point) { return input.HitTest(point); }
    Node* FocusedField() const { return input.Focused(); }

    // Lays out the tree (layout groups, scroll views); done before input and drawing.
    void ApplyLayout();
    // "MatchDay/Hud/Pause" or "Persistent/Logs"; a path without the scene name is looked up in the scene.
    Node* FindNode(std::string_view path) const;
    std::string DumpTree(const Node* from = nullptr) const;

    void SetAutomation(std::unique_ptr<Automation> automation);
    Automation* GetAutomation() const { return automation.get(); }
    // Hook exceptions are logged and play goes on; tests may prefer them to propagate.
    void SetRethrowHookExceptions(bool value) { rethrowHookExceptions = value; }
    // Where the guard's failures go besides the log (the game's failure log): each distinct one once a run, as a
    // hook that fails every frame would otherwise write it sixty times a second.
    using FailureReporter = std::function<void(const std::string& where, const std::exception& error)>;
    void SetFailureReporter(FailureReporter reporter) { failureReporter = std::move(reporter); }
    // Runs game code under the guard of the hooks (taps, typed text, scene builders): an exception is logged as
    // "Exception in <where>: ..." and reported, and play goes on, unless hook exceptions are rethrown.
    template <class Work> void Guard(const std::string& where, Work&& work) {
        try {
            work();
        } catch (const std::exception& e) {
            if (rethrowHookExceptions) throw;
            ReportException(where, e);
        }
    }

    template <class T> T* FindComponent(bool includeInactive) const {
        for (const auto* list : {&persistentComponents, &sceneComponents})
            for (Component* c : *list)
                if (Eligible(c, includeInactive))
                    if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindAllComponents(bool includeInactive) const {
        std::vector<T*> result;
        for (const auto* list : {&persistentComponents, &sceneComponents})
            for (Component* c : *list)
                if (Eligible(c, includeInactive))
                    if (auto* t = dynamic_cast<T*>(c)) result.push_back(t);
        return result;
    }

    // Used by Node and Component.
    void Register(Component* component);
    void Unregister(Component* component);
    void MakePersistent(Component* component);
    void DeferDestroy(Node* node);
    void DeferDestroy(Component* component);
    // Something that decides which components get a per-frame call has changed.
    void FrameListsChanged() {
        frameListsDirty = true;
        ++componentsVersion;
    }
    // A component of the frame's hooks has work again, or none (Component::SetFrameDue).
    void FrameDueChanged(const Component* component);
    // Changes whenever an answer of FindComponent may change (a component made, destroyed or moved, a node with
    // components switched on or off), so a caller may keep an answer while it stays the same.
    std::uint64_t ComponentsVersion() const { return componentsVersion; }
    // How many scenes have been built so far: a change means the scene was replaced (even by one of its name).
    std::uint64_t SceneLoads() const { return sceneLoads; }

private:
    enum class Phase { Idle, Building, Creating, Starting, Playing };

    static bool Eligible(const Component* c, bool includeInactive);
    void ChangeScene(const std::string& name, const SceneBuilder& builder);
    void RunHook(Component* c, int hook);
    void ReportException(const std::string& where, const std::exception& error);
    void DestroyDeferred();
    void RunPendingStarts();

    std::unique_ptr<Platform> platform;
    // Declared before the trees, so it outlives every component that may stop its tasks.
    std::unique_ptr<Scheduler> scheduler;
    std::map<std::string, SceneBuilder> scenes;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Node> persistentRoot;
    std::vector<Component*> persistentComponents;
    std::vector<Component*> sceneComponents;
    // Only the components with a per-frame hook, in the same order, so the frame loop never looks at the rest.
    std::vector<Component*> persistentFrame;
    std::vector<Component*> sceneFrame;
    // Those of the two lists that were started and whose nodes were active, rebuilt when that may have changed.
    std::vector<Component*> activeFrame;
    // Beside it, whether each one has anything due: the loop reads these bytes, not the components, most of
    // which sit idle in a frame that advances no step.
    std::vector<unsigned char> activeDue;
    bool frameListsDirty = true;
    std::uint64_t componentsVersion = 0;
    std::uint64_t sceneLoads = 0;
    std::vector<Component*> buildList;
    std::vector<Component*> pendingStarts;
    std::vector<Node*> destroyNodes;
    std::vector<Component*> destroyComponents;
    std::uint64_t nextOrder = 0;
    Phase phase = Phase::Idle;

    std::optional<std::string> pendingScene;
    std::shared_ptr<SceneLoadOperation> pendingAsync;
    std::uint64_t pendingAsyncFrame = 0;

    InputDispatch input{*this};

    std::unique_ptr<Automation> automation;
    bool quitRequested = false;
    int exitCode = 0;
    bool rethrowHookExceptions = false;
    FailureReporter failureReporter;
    std::set<std::string> reportedFailures;
};

} // namespace Engine
