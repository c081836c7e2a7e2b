/*
 * Drives the game frame by frame and keeps the registry of live components. Step dispatches input,
 * advances time, starts new components, calls the per-frame hooks, resumes waiting tasks and
 * draws; queued deletions and scene loads come last, so they do not pull objects away from a
 * running hook. Register sorts components into persistent and scene lists, and a change to those
 * lists sets a dirty flag that makes Step rebuild its flat array of active components. A scene
 * change builds the whole tree first, then runs OnCreate on its components, then OnSceneStart.
 */
#include "engine/Runtime.h"

#include "engine/Automation.h"
#include "engine/Background.h"
#include "engine/Component.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/TreeDump.h"

#include <algorithm>
#include <cxxabi.h>
#include <stdexcept>

namespace Engine {

namespace {

Runtime* current = nullptr;

// The demangler allocates its result with malloc, so it is copied into a string and released with
// free. When demangling fails the raw type name is used instead.
std::string TypeName(const Component& c) {
    int status = 0;
    const char* mangled = typeid(c).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// Climbs until a node has no parent. The node must not be null; a node outside both trees yields
// the top of its own detached tree.
const Node* RootOf(const Node* node) {
    while (node->GetParent())
        node = node->GetParent();
    return node;
}

// The values index the name table in RunHook, so the two must keep the same order.
enum Hook { CreateHook, StartHook, FrameHook };

} // namespace

Runtime::Runtime(std::unique_ptr<Platform> platformValue)
    : platform(std::move(platformValue)), scheduler(std::make_unique<Scheduler>()),
      persistentRoot(std::make_unique<Node>("Persistent")) {
    persistentRoot->Stretch();
    // The check comes before the assignment, so a refused second runtime leaves the pointer to the
    // first one intact; a constructor that throws does not run the destructor that would clear it.
    if (current) throw std::logic_error("only one Engine::Runtime may exist at a time");
    current = this;
    Time::Reset();
}

// Tasks stop before the trees go, as their frames may refer to components. Every component is
// marked destroyed before the first one is deleted, so destructors that search for others get none
// that is about to vanish. The global pointer is cleared last, which keeps Get usable from those
// destructors.
Runtime::~Runtime() {
    scheduler->StopAll();
    for (Component* c : sceneComponents)
        c->destroyed = true;
    for (Component* c : persistentComponents)
        c->destroyed = true;
    scene.reset();
    persistentRoot.reset();
    // Catches tasks started by destructors while the trees were being deleted.
    scheduler->StopAll();
    automation.reset();
    // Components on nodes that the trees did not own outlive the runtime.
    for (auto* list : {&sceneComponents, &persistentComponents})
        for (Component* c : *list)
            c->runtime = nullptr;
    current = nullptr;
}

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("no Engine::Runtime exists");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

// Registering a name again replaces its builder.
void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes[name] = std::move(builder);
}

bool Runtime::HasScene(const std::string& name) const {
    return scenes.count(name) > 0;
}

std::vector<std::string> Runtime::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes)
        names.push_back(name);
    return names;
}

// An inactive component counts only on request, while a destroyed one does not count even then,
// although it stays in the lists until its deferred deletion.
bool Runtime::Eligible(const Component* c, bool includeInactive) {
    return c && !c->destroyed && (includeInactive || (c->node && c->node->IsActiveInHierarchy()));
}

void Runtime::LoadScene(const std::string& name) {
    if (pendingScene) {
        Log::Info("Scene load of " + name + " ignored: " + *pendingScene + " is already loading");
        return;
    }
    if (!HasScene(name)) {
        Log::Error("Unknown scene: " + name);
        return;
    }
    // Only the name is recorded here; Step makes the change once the frame's hooks, tasks and
    // drawing are over.
    pendingScene = name;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(const std::string& name) {
    if (pendingScene) {
        Log::Info("Scene load of " + name + " ignored: " + *pendingScene + " is already loading");
        return pendingAsync ? pendingAsync : std::make_shared<SceneLoadOperation>();
    }
    if (!HasScene(name)) {
        Log::Error("Unknown scene: " + name);
        return std::make_shared<SceneLoadOperation>();
    }
    pendingScene = name;
    pendingAsync = std::make_shared<SceneLoadOperation>();
    // Step waits until the frame count exceeds this number: a load requested by a hook in frame 10
    // is held back at the end of frame 10 and made at the end of frame 11.
    pendingAsyncFrame = Time::FrameCount();
    return pendingAsync;
}

void Runtime::LoadSceneNow(const std::string& name) {
    auto it = scenes.find(name);
    if (it == scenes.end()) throw std::invalid_argument("unknown scene: " + name);
    // A copy, because the builder may register scenes itself and so replace the stored function
    // while it runs.
    SceneBuilder builder = it->second;
    ChangeScene(name, builder);
}

void Runtime::LoadSceneNow(const std::string& name, const SceneBuilder& builder) {
    ChangeScene(name, builder);
}

// Tears the old scene down completely before the new one is built, then brings the new components
// to life in two passes: OnCreate for all, then OnSceneStart for all. An OnSceneStart can
// therefore rely on every surviving component of the build having had its OnCreate.
void Runtime::ChangeScene(const std::string& name, const SceneBuilder& builder) {
    // Flushed first, since the queues may point into the scene that is about to be deleted.
    DestroyDeferred();
    if (scene) {
        // Stop the old scene's tasks before any of its objects go away.
        for (Component* c : sceneComponents) {
            c->destroyed = true;
            scheduler->StopOwnedBy(c);
        }
        input.ForgetFocusIn(scene->Root());
        // Persistent components still awaiting their start survive the change; the others would be
        // left as dangling pointers.
        std::erase_if(pendingStarts, [](Component* c) { return !c->persistent; });
        // Emptied first, so the components' own unregistering finds nothing to search.
        sceneComponents.clear();
        sceneFrame.clear();
        activeFrame.clear();
        activeDue.clear();
        FrameListsChanged();
        // Moved to a local first, so GetScene already answers null while the old nodes and
        // components are being destroyed.
        std::unique_ptr<Scene> old = std::move(scene);
        old.reset();
    }
    scene = std::make_unique<Scene>(name);
    ++sceneLoads;
    buildList.clear();
    phase = Phase::Building;
    try {
        // What the builder made before it failed still comes to life.
        Guard("the builder of scene " + name, [&] { builder(*scene); });
    } catch (...) {
        // Left in the building phase, later components would be queued in the build list instead
        // of getting their OnCreate at once.
        phase = Phase::Playing;
        throw;
    }
    phase = Phase::Creating;
    // Walked by index because an OnCreate may add components: Register appends them to this same
    // list, which can reallocate it, and they are reached later in this loop.
    for (std::size_t i = 0; i < buildList.size(); ++i) {
        Component* c = buildList[i];
        if (c->destroyed) continue;
        RunHook(c, CreateHook);
    }
    phase = Phase::Starting;
    // From here on Register runs OnCreate at once and queues the start, so a component made inside
    // an OnSceneStart gets its own start in the next Step.
    std::vector<Component*> starting = std::move(buildList);
    buildList.clear();
    for (Component* c : starting) {
        if (c->destroyed || c->started) continue;
        c->started = true;
        RunHook(c, StartHook);
    }
    phase = Phase::Playing;
}

// Decides by the root of the node's tree whether the component is persistent, and gives it a
// rising order number. While a scene is being built or created, OnCreate is left to ChangeScene;
// at other times it runs here, before the call returns, and OnSceneStart follows in
// RunPendingStarts.
void Runtime::Register(Component* c) {
    c->runtime = this;
    c->order = ++nextOrder;
    bool persistent = RootOf(c->node) == persistentRoot.get();
    c->persistent = persistent;
    (persistent ? persistentComponents : sceneComponents).push_back(c);
    if (c->hasFrameHook) (persistent ? persistentFrame : sceneFrame).push_back(c);
    FrameListsChanged();
    if (phase == Phase::Building || phase == Phase::Creating) {
        buildList.push_back(c);
        return;
    }
    RunHook(c, CreateHook);
    // The component's own OnCreate may have destroyed it.
    if (!c->destroyed) pendingStarts.push_back(c);
}

void Runtime::Unregister(Component* c) {
    for (auto* list :
         {&persistentComponents, &sceneComponents, &persistentFrame, &sceneFrame, &pendingStarts, &buildList})
        list->erase(std::remove(list->begin(), list->end(), c), list->end());
    destroyComponents.erase(std::remove(destroyComponents.begin(), destroyComponents.end(), c),
                            destroyComponents.end());
    // Cleared rather than erased: the frame loop may be walking this list.
    std::replace(activeFrame.begin(), activeFrame.end(), c, static_cast<Component*>(nullptr));
    FrameListsChanged();
}

void Runtime::FrameDueChanged(const Component* c) {
    // The slot may date from an earlier build of the list, so it is trusted only if that place
    // still holds this component. A component not in the list needs nothing here: the next rebuild
    // reads its frameDue.
    if (c->frameSlot < activeFrame.size() && activeFrame[c->frameSlot] == c) activeDue[c->frameSlot] = c->frameDue;
}

// Moves the whole branch below the scene root, not just the component's node. For a component on
// Pause in MatchDay/Hud/Pause the climb stops at Hud, and everything under Hud becomes persistent
// with it.
void Runtime::MakePersistent(Component* c) {
    Node* top = c->node;
    while (top->GetParent() && top->GetParent()->GetParent())
        top = top->GetParent();
    if (!top->GetParent()) {
        Log::Error("A component on a scene root cannot be made persistent: " + TypeName(*c));
        return;
    }
    if (top->GetParent() != persistentRoot.get()) top->SetParent(persistentRoot.get());
    // Every component of the moved subtree changes lists, keeping creation order.
    std::vector<Component*> moved;
    // Collected before any list is changed, as the loop below erases from the one walked here.
    for (Component* sc : sceneComponents)
        if (RootOf(sc->node) == persistentRoot.get()) moved.push_back(sc);
    auto byOrder = [](const Component* a, const Component* b) { return a->order < b->order; };
    for (Component* m : moved) {
        m->persistent = true;
        sceneComponents.erase(std::remove(sceneComponents.begin(), sceneComponents.end(), m), sceneComponents.end());
        // Both lists are sorted by order, so a binary search finds the place: order 7 going into
        // 3, 5, 9 lands before 9.
        persistentComponents.insert(
            std::upper_bound(persistentComponents.begin(), persistentComponents.end(), m, byOrder), m);
        if (!m->hasFrameHook) continue;
        sceneFrame.erase(std::remove(sceneFrame.begin(), sceneFrame.end(), m), sceneFrame.end());
        persistentFrame.insert(std::upper_bound(persistentFrame.begin(), persistentFrame.end(), m, byOrder), m);
    }
    c->persistent = true;
    FrameListsChanged();
}

void Runtime::DeferDestroy(Node* node) {
    destroyNodes.push_back(node);
}

void Runtime::DeferDestroy(Component* c) {
    destroyComponents.push_back(c);
    // A component marked for destruction stops being a valid answer of FindComponent at once, so
    // kept answers must expire now and not at the deletion.
    ++componentsVersion;
}

// Deletes components first, then nodes. Components whose node is also destroyed are skipped,
// because they die with it.
void Runtime::DestroyDeferred() {
    if (destroyComponents.empty() && destroyNodes.empty()) return;
    // The queue is emptied before anything is deleted, so whatever a destructor adds waits for the
    // next call.
    std::vector<Component*> components = std::move(destroyComponents);
    destroyComponents.clear();
    for (Component* c : components) {
        Node* node = c->node;
        if (!node || node->IsDestroyed()) continue;
        auto& list = node->components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it == list.end()) continue;
        // Ownership leaves the node's list before the destructor runs, so the destructor sees a
        // list that no longer contains the component.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        owned.reset();
    }
    std::vector<Node*> nodes = std::move(destroyNodes);
    destroyNodes.clear();
    // A node whose parent goes too is deleted with it.
    std::vector<Node*> tops;
    for (Node* n : nodes)
        if (!n->parent || !n->parent->destroyed) tops.push_back(n);
    // Sorting by address serves only to bring duplicates together, as a node queued twice must be
    // deleted once. Siblings are therefore not deleted in a meaningful order.
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (Node* n : tops) {
        input.ForgetFocusIn(n);
        Node* parent = n->parent;
        if (!parent) continue;
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == n; });
        if (it == siblings.end()) continue;
        std::unique_ptr<Node> owned = std::move(*it);
        siblings.erase(it);
        owned->Unindex();
        owned.reset();
    }
}

// Calls one hook and keeps a standard exception from ending the frame, unless rethrowing is on.
// Exceptions not derived from std::exception pass through.
void Runtime::RunHook(Component* c, int hook) {
    try {
        switch (hook) {
        case CreateHook:
            c->OnCreate();
            break;
        case StartHook:
            c->OnSceneStart();
            break;
        default:
            c->OnFrame();
            break;
        }
    } catch (const std::exception& e) {
        if (rethrowHookExceptions) throw;
        static const char* names[] = {"OnCreate", "OnSceneStart", "OnFrame"};
        ReportException(std::string(names[hook]) + " of " + TypeName(*c), e);
    }
}

void Runtime::ReportException(const std::string& where, const std::exception& error) {
    Log::Error("Exception in " + where + ": " + error.what());
    // Place and message together form the key, so the same hook failing with a new message is
    // reported again. Nothing is remembered while no reporter is set, so an early failure can
    // still be reported later.
    if (failureReporter && reportedFailures.insert(where + '\n' + error.what()).second) failureReporter(where, error);
}

void Runtime::RunPendingStarts() {
    if (pendingStarts.empty()) return;
    // Taken off the member list first, so components made by these hooks wait for the next Step
    // and cannot disturb the loop.
    std::vector<Component*> starting = std::move(pendingStarts);
    pendingStarts.clear();
    for (Component* c : starting) {
        if (c->destroyed || c->started) continue;
        c->started = true;
        RunHook(c, StartHook);
    }
    // The active list admits only started components, so it must be rebuilt to take in the new
    // ones.
    frameListsDirty = true;
}

void Runtime::Step() {
    if (automation) automation->BeforeFrame(*this);
    if (quitRequested) return;

    input.Dispatch(*platform);

    Time::BeginFrame(platform->NextFrame());

    RunPendingStarts();
    if (frameListsDirty) {
        frameListsDirty = false;
        activeFrame.clear();
        activeDue.clear();
        for (auto* list : {&persistentFrame, &sceneFrame})
            for (Component* c : *list)
                if (c->started && !c->destroyed && c->node->IsActiveInHierarchy()) {
                    c->frameSlot = std::uint32_t(activeFrame.size());
                    activeFrame.push_back(c);
                    activeDue.push_back(c->frameDue);
                }
    }
    // A hook may switch nodes off (or on) for the rest of this frame: from then on each node is asked again.
    // The guard sits around the whole pass, not each call: a throwing hook is reported and the pass goes on
    // with the next component.
    bool recheck = false;
    // The inner loop does the work and shares its index with this one. If component 3 throws,
    // control leaves the inner loop with the index at 3, the failure is reported, and the outer
    // increment resumes at 4.
    for (std::size_t i = 0; i < activeFrame.size(); ++i) {
        try {
            for (; i < activeFrame.size(); ++i) {
                if (!activeDue[i]) continue;
                Component* c = activeFrame[i];
                // Unregister leaves null in place of a deleted component, so the remaining indices
                // stay valid.
                if (!c || !c->enabled || c->destroyed) continue;
                if (recheck && !c->node->IsActiveInHierarchy()) continue;
                c->OnFrame();
                // A set flag means a hook changed something that decides who is active. The list
                // itself is rebuilt only in the next Step, so a component added now gets no
                // OnFrame in this pass.
                recheck = recheck || frameListsDirty;
            }
        } catch (const std::exception& e) {
            if (rethrowHookExceptions) throw;
            Component* c = activeFrame[i];
            ReportException("OnFrame of " + (c ? TypeName(*c) : std::string("a component")), e);
            recheck = recheck || frameListsDirty;
        }
    }

    scheduler->RunFrameWaits();

    // Without a display, layout is not refreshed here either; code that needs it calls
    // ApplyLayout.
    if (!platform->IsHeadless()) {
        ApplyLayout();
        platform->Draw(*this);
    }

    scheduler->RunEndOfFrameWaits();
    DestroyDeferred();

    if (pendingScene && (!pendingAsync || Time::FrameCount() > pendingAsyncFrame)) {
        // The request is cleared before the change, so the new scene's builder and hooks can
        // already ask for the next load.
        std::string name = *pendingScene;
        auto op = pendingAsync;
        pendingScene.reset();
        pendingAsync.reset();
        auto it = scenes.find(name);
        if (it != scenes.end()) {
            SceneBuilder builder = it->second;
            ChangeScene(name, builder);
        }
        // Set after ChangeScene, so whoever sees the operation done finds the new scene built and
        // started.
        if (op) op->done = true;
    }
    if (automation) automation->AfterFrame(*this);
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames && !quitRequested; ++i)
        Step();
}

int Runtime::RunLoop() {
    while (!quitRequested)
        Step();
    return exitCode;
}

void Runtime::NotifySuspend() {
    NotifyBackground(*this);
}

void Runtime::Quit(int code) {
    // The first call decides the exit code: Quit(2) followed by Quit(0) ends with 2.
    if (!quitRequested) exitCode = code;
    quitRequested = true;
}

void Runtime::SetAutomation(std::unique_ptr<Automation> value) {
    automation = std::move(value);
}

void Runtime::ApplyLayout() {
    LayOutTree(persistentRoot.get());
    if (scene) LayOutTree(scene->Root());
}

// The first part of the path picks the tree, with the persistent root's name taking precedence
// over the scene's. In scene MatchDay, "MatchDay/Hud" looks for "Hud" under the scene root, while
// "Hud/Pause" matches neither name and is looked up there whole.
Node* Runtime::FindNode(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first == persistentRoot->GetName()) return persistentRoot->Find(rest);
    if (!scene) return nullptr;
    if (first == scene->GetName()) return scene->Root()->Find(rest);
    return scene->Root()->Find(path);
}

std::string Runtime::DumpTree(const Node* from) const {
    std::string out;
    if (from) {
        AppendTreeDump(from, out, 3);
        return out;
    }
    if (scene) AppendTreeDump(scene->Root(), out, 64);
    if (!persistentRoot->GetChildren().empty()) AppendTreeDump(persistentRoot.get(), out, 64);
    return out;
}

} // namespace Engine
