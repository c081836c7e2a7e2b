#include "engine/Runtime.h"

#include "engine/Automation.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cxxabi.h>
#include <set>
#include <stdexcept>

namespace Engine {

namespace {

Runtime* current = nullptr;

std::map<std::string, SceneBuilder>& Registry() {
    static std::map<std::string, SceneBuilder> registry;
    return registry;
}

std::string TypeName(const Component& c) {
    int status = 0;
    const char* mangled = typeid(c).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

const Node* RootOf(const Node* node) {
    while (node->GetParent())
        node = node->GetParent();
    return node;
}

enum Hook { CreateHook, StartHook, FrameHook };

} // namespace

Runtime::Runtime(std::unique_ptr<Platform> platformValue)
    : platform(std::move(platformValue)), persistentRoot(std::make_unique<Node>("Persistent")) {
    persistentRoot->Stretch();
    if (current) throw std::logic_error("only one Engine::Runtime may exist at a time");
    current = this;
    Time::Reset();
}

Runtime::~Runtime() {
    Scheduler::Instance().StopAll();
    for (Component* c : sceneComponents)
        c->destroyed = true;
    for (Component* c : persistentComponents)
        c->destroyed = true;
    scene.reset();
    persistentRoot.reset();
    Scheduler::Instance().StopAll();
    automation.reset();
    current = nullptr;
}

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("no Engine::Runtime exists");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    Registry()[name] = std::move(builder);
}

bool Runtime::HasScene(const std::string& name) {
    return Registry().count(name) > 0;
}

std::vector<std::string> Runtime::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry())
        names.push_back(name);
    return names;
}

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
    pendingScene = name;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(const std::string& name) {
    if (pendingScene) {
        Log::Info("Scene load of " + name + " ignored: " + *pendingScene + " is already loading");
        return pendingAsync ? pendingAsync : std::make_shared<SceneLoadOperation>(SceneLoadOperation{name, false});
    }
    if (!HasScene(name)) {
        Log::Error("Unknown scene: " + name);
        return std::make_shared<SceneLoadOperation>(SceneLoadOperation{name, false});
    }
    pendingScene = name;
    pendingAsync = std::make_shared<SceneLoadOperation>(SceneLoadOperation{name, false});
    pendingAsyncFrame = Time::FrameCount();
    return pendingAsync;
}

void Runtime::LoadSceneNow(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) throw std::invalid_argument("unknown scene: " + name);
    SceneBuilder builder = it->second;
    ChangeScene(name, builder);
}

void Runtime::LoadSceneNow(const std::string& name, const SceneBuilder& builder) {
    ChangeScene(name, builder);
}

void Runtime::ChangeScene(const std::string& name, const SceneBuilder& builder) {
    DestroyDeferred();
    if (scene) {
        // Stop the old scene's tasks before any of its objects go away.
        for (Component* c : sceneComponents) {
            c->destroyed = true;
            Scheduler::Instance().StopOwnedBy(c);
        }
        if (focused && RootOf(focused) == scene->Root()) focused = nullptr;
        std::erase_if(pendingStarts, [](Component* c) { return !c->persistent; });
        // Emptied first, so the components' own unregistering finds nothing to search.
        sceneComponents.clear();
        sceneFrame.clear();
        activeFrame.clear();
        frameListsDirty = true;
        std::unique_ptr<Scene> old = std::move(scene);
        old.reset();
    }
    scene = std::make_unique<Scene>(name);
    buildList.clear();
    phase = Phase::Building;
    builder(*scene);
    phase = Phase::Creating;
    for (std::size_t i = 0; i < buildList.size(); ++i) {
        Component* c = buildList[i];
        if (c->destroyed) continue;
        c->created = true;
        RunHook(c, CreateHook);
    }
    phase = Phase::Starting;
    std::vector<Component*> starting = std::move(buildList);
    buildList.clear();
    for (Component* c : starting) {
        if (c->destroyed || c->started) continue;
        c->started = true;
        RunHook(c, StartHook);
    }
    phase = Phase::Playing;
}

void Runtime::Register(Component* c) {
    c->order = ++nextOrder;
    bool persistent = RootOf(c->node) == persistentRoot.get();
    c->persistent = persistent;
    (persistent ? persistentComponents : sceneComponents).push_back(c);
    if (c->hasFrameHook) (persistent ? persistentFrame : sceneFrame).push_back(c);
    frameListsDirty = true;
    if (phase == Phase::Building || phase == Phase::Creating) {
        buildList.push_back(c);
        return;
    }
    c->created = true;
    RunHook(c, CreateHook);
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
    frameListsDirty = true;
}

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
    for (Component* sc : sceneComponents)
        if (RootOf(sc->node) == persistentRoot.get()) moved.push_back(sc);
    auto byOrder = [](const Component* a, const Component* b) { return a->order < b->order; };
    for (Component* m : moved) {
        m->persistent = true;
        sceneComponents.erase(std::remove(sceneComponents.begin(), sceneComponents.end(), m), sceneComponents.end());
        persistentComponents.insert(
            std::upper_bound(persistentComponents.begin(), persistentComponents.end(), m, byOrder), m);
        if (!m->hasFrameHook) continue;
        sceneFrame.erase(std::remove(sceneFrame.begin(), sceneFrame.end(), m), sceneFrame.end());
        persistentFrame.insert(std::upper_bound(persistentFrame.begin(), persistentFrame.end(), m, byOrder), m);
    }
    c->persistent = true;
    frameListsDirty = true;
}

void Runtime::DeferDestroy(Node* node) {
    destroyNodes.push_back(node);
}

void Runtime::DeferDestroy(Component* c) {
    destroyComponents.push_back(c);
}

void Runtime::DestroyDeferred() {
    if (destroyComponents.empty() && destroyNodes.empty()) return;
    std::vector<Component*> components = std::move(destroyComponents);
    destroyComponents.clear();
    for (Component* c : components) {
        Node* node = c->node;
        if (!node || node->IsDestroyed()) continue;
        auto& list = node->components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it == list.end()) continue;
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
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (Node* n : tops) {
        if (focused) {
            for (const Node* f = focused; f; f = f->parent)
                if (f == n) {
                    focused = nullptr;
                    break;
                }
        }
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
        Log::Error(std::string("Exception in ") + names[hook] + " of " + TypeName(*c) + ": " + e.what());
    }
}

void Runtime::RunPendingStarts() {
    if (pendingStarts.empty()) return;
    std::vector<Component*> starting = std::move(pendingStarts);
    pendingStarts.clear();
    for (Component* c : starting) {
        if (c->destroyed || c->started) continue;
        c->started = true;
        RunHook(c, StartHook);
    }
    frameListsDirty = true;
}

void Runtime::Step() {
    if (automation) automation->BeforeFrame(*this);
    if (quitRequested) return;

    events.clear();
    platform->PollEvents(events);
    for (auto& e : injected)
        events.push_back(std::move(e));
    injected.clear();
    DispatchInput();

    Time::BeginFrame(platform->NextFrame());

    RunPendingStarts();
    if (frameListsDirty) {
        frameListsDirty = false;
        activeFrame.clear();
        for (auto* list : {&persistentFrame, &sceneFrame})
            for (Component* c : *list)
                if (c->started && !c->destroyed && c->node->IsActiveInHierarchy()) activeFrame.push_back(c);
    }
    // A hook may switch nodes off (or on) for the rest of this frame: from then on each node is asked again.
    // The guard sits around the whole pass, not each call: a throwing hook is reported and the pass goes on
    // with the next component.
    bool recheck = false;
    for (std::size_t i = 0; i < activeFrame.size(); ++i) {
        try {
            for (; i < activeFrame.size(); ++i) {
                Component* c = activeFrame[i];
                if (!c || !c->enabled || c->destroyed) continue;
                if (recheck && !c->node->IsActiveInHierarchy()) continue;
                c->OnFrame();
                recheck = recheck || frameListsDirty;
            }
        } catch (const std::exception& e) {
            if (rethrowHookExceptions) throw;
            Component* c = activeFrame[i];
            Log::Error(std::string("Exception in OnFrame of ") + (c ? TypeName(*c) : "a component") + ": " + e.what());
            recheck = recheck || frameListsDirty;
        }
    }

    Scheduler::Instance().RunFrameWaits();

    if (!platform->IsHeadless()) {
        ApplyLayout();
        platform->Draw(*this);
    }

    Scheduler::Instance().RunEndOfFrameWaits();
    DestroyDeferred();

    if (pendingScene && (!pendingAsync || Time::FrameCount() > pendingAsyncFrame)) {
        std::string name = *pendingScene;
        auto op = pendingAsync;
        pendingScene.reset();
        pendingAsync.reset();
        auto it = Registry().find(name);
        if (it != Registry().end()) {
            SceneBuilder builder = it->second;
            ChangeScene(name, builder);
        }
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

void Runtime::Quit(int code) {
    if (!quitRequested) exitCode = code;
    quitRequested = true;
}

void Runtime::SetAutomation(std::unique_ptr<Automation> value) {
    automation = std::move(value);
}

// Input.

void Runtime::DispatchInput() {
    backPressed = false;
    if (events.empty()) return;
    // While a scene change is pending the old scene takes no input.
    bool blocked = pendingScene.has_value();
    bool laidOut = false;
    for (const auto& e : events) {
        // A tap earlier in this frame may have asked for a scene change: the taps after it are the old scene's.
        blocked = blocked || pendingScene.has_value();
        switch (e.kind) {
        case InputEvent::Kind::Quit:
            Quit(0);
            break;
        case InputEvent::Kind::Back:
            if (!blocked) backPressed = true;
            break;
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::Scroll:
            if (blocked) break;
            if (!laidOut) {
                ApplyLayout();
                laidOut = true;
            }
            if (e.kind == InputEvent::Kind::Tap)
                Tap(e.position);
            else
                Scroll(e.position, e.scroll);
            break;
        case InputEvent::Kind::Text:
            if (!blocked && focused && focused->inputField) focused->inputField->Type(e.text);
            break;
        case InputEvent::Kind::Backspace:
            if (!blocked && focused && focused->inputField) focused->inputField->Backspace();
            break;
        case InputEvent::Kind::Enter:
            if (!blocked && focused && focused->inputField) {
                Node* field = focused;
                focused = nullptr;
                field->inputField->Submit();
            }
            break;
        }
    }
}

namespace {

bool Hittable(const Node* n) {
    return n->IsActiveInHierarchy() && n->opacity > 0.01f;
}

Node* HitIn(Node* n, const Rect& parentRect, Vec2 p, TextMeasurer& measurer) {
    if (!Hittable(n)) return nullptr;
    Rect rect = n->RectInParent(parentRect);
    bool inside = rect.Contains(p);
    if (n->clipChildren && !inside) return nullptr;
    const auto& children = n->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitIn(it->get(), rect, p, measurer)) return hit;
    if (!inside) return nullptr;
    if (n->GetButton() || n->GetInputField() || n->modal) return n;
    if (Text* text = n->GetText(); text && text->onLink) {
        text->Layout(rect, measurer);
        if (text->LinkAt(p)) return n;
    }
    return nullptr;
}

Node* ScrollIn(Node* n, const Rect& parentRect, Vec2 p) {
    if (!Hittable(n)) return nullptr;
    Rect rect = n->RectInParent(parentRect);
    bool inside = rect.Contains(p);
    if (n->clipChildren && !inside) return nullptr;
    const auto& children = n->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = ScrollIn(it->get(), rect, p)) return hit;
    if (inside && (n->GetScrollView() || n->modal)) return n;
    return nullptr;
}

} // namespace

Node* Runtime::HitTest(Vec2 point) {
    const Rect canvas{0, 0, CanvasWidth, CanvasHeight};
    if (Node* hit = HitIn(persistentRoot.get(), canvas, point, platform->Measurer())) return hit;
    if (scene)
        if (Node* hit = HitIn(scene->Root(), canvas, point, platform->Measurer())) return hit;
    return nullptr;
}

void Runtime::Tap(Vec2 point) {
    Node* hit = HitTest(point);
    if (!hit || !hit->GetInputField()) Focus(nullptr);
    if (!hit) return;
    if (Button* button = hit->GetButton()) {
        if (button->interactable) button->Click();
        return;
    }
    if (hit->GetInputField()) {
        Focus(hit);
        return;
    }
    if (Text* text = hit->GetText(); text && text->onLink) {
        if (auto link = text->LinkAt(point)) text->onLink(*link);
    }
}

void Runtime::Scroll(Vec2 point, float amount) {
    const Rect canvas{0, 0, CanvasWidth, CanvasHeight};
    Node* hit = ScrollIn(persistentRoot.get(), canvas, point);
    if (!hit && scene) hit = ScrollIn(scene->Root(), canvas, point);
    if (!hit || !hit->GetScrollView()) return;
    ScrollView& view = *hit->GetScrollView();
    view.offset = std::clamp(view.offset + amount, 0.0f, view.maxOffset);
}

void Runtime::Focus(Node* node) {
    if (focused == node) return;
    if (focused && focused->GetInputField()) {
        Node* old = focused;
        focused = nullptr;
        old->GetInputField()->Submit();
    }
    focused = node;
    if (focused) focused->GetInputField()->focused = true;
}

// Layout.

namespace {

void LayoutNode(Node* n) {
    if (!n->IsActiveInHierarchy()) return;
    for (const auto& child : n->GetChildren())
        LayoutNode(child.get());

    if (LayoutGroup* group = n->GetLayoutGroup()) {
        // The node's own size along the cross axis comes from its parent, so it is read from the world rect.
        Rect own = n->GetWorldRect();
        float x = group->paddingLeft, y = group->paddingTop;
        float innerW = own.w - group->paddingLeft - group->paddingRight;
        float innerH = own.h - group->paddingTop - group->paddingBottom;
        float extent = 0;
        std::vector<Node*> items;
        for (const auto& child : n->GetChildren())
            if (child->IsActiveSelf() && !child->IsDestroyed()) items.push_back(child.get());
        if (group->kind == LayoutGroup::Kind::Grid) {
            int columns = std::max(1, int((innerW + group->spacing) / (group->cellSize.x + group->spacing)));
            for (std::size_t i = 0; i < items.size(); ++i) {
                Node* c = items[i];
                int col = int(i) % columns, row = int(i) / columns;
                c->anchorMin = c->anchorMax = {0, 0};
                c->pivot = {0, 0};
                c->position = {x + col * (group->cellSize.x + group->spacing),
                               y + row * (group->cellSize.y + group->spacing)};
                c->size = group->cellSize;
            }
            int rows = items.empty() ? 0 : int((items.size() + columns - 1) / columns);
            extent = rows * group->cellSize.y + std::max(0, rows - 1) * group->spacing;
            if (group->fitContent) n->size.y = extent + group->paddingTop + group->paddingBottom;
        } else {
            bool vertical = group->kind == LayoutGroup::Kind::Vertical;
            float total = 0;
            for (std::size_t i = 0; i < items.size(); ++i)
                total += (vertical ? items[i]->size.y : items[i]->size.x) + (i ? group->spacing : 0);
            float cursor = 0;
            if (group->center) cursor = ((vertical ? innerH : innerW) - total) / 2;
            for (Node* c : items) {
                c->anchorMin = c->anchorMax = {0, 0};
                c->pivot = {0, 0};
                if (vertical) {
                    if (group->stretchCross) c->size.x = innerW;
                    c->position = {x + (group->stretchCross ? 0 : (innerW - c->size.x) / 2), y + cursor};
                    cursor += c->size.y + group->spacing;
                } else {
                    if (group->stretchCross) c->size.y = innerH;
                    c->position = {x + cursor, y + (group->stretchCross ? 0 : (innerH - c->size.y) / 2)};
                    cursor += c->size.x + group->spacing;
                }
            }
            extent = total;
            if (group->fitContent) {
                if (vertical)
                    n->size.y = extent + group->paddingTop + group->paddingBottom;
                else
                    n->size.x = extent + group->paddingLeft + group->paddingRight;
            }
        }
    }

    if (ScrollView* view = n->GetScrollView(); view && view->content) {
        Rect viewport = n->GetWorldRect();
        Node* content = view->content;
        Rect contentRect = content->RectInParent(viewport);
        float contentLength = view->vertical ? contentRect.h : contentRect.w;
        float viewLength = view->vertical ? viewport.h : viewport.w;
        view->maxOffset = std::max(0.0f, contentLength - viewLength);
        view->offset = std::clamp(view->offset, 0.0f, view->maxOffset);
        content->pivot = {0, 0};
        if (view->vertical) {
            content->anchorMin = {0, 0};
            content->anchorMax = {1, 0};
            content->position = {0, -view->offset};
        } else {
            content->anchorMin = {0, 0};
            content->anchorMax = {0, 1};
            content->position = {-view->offset, 0};
        }
    }
}

} // namespace

void Runtime::ApplyLayout() {
    LayoutNode(persistentRoot.get());
    if (scene) LayoutNode(scene->Root());
}

Node* Runtime::FindNode(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first == persistentRoot->GetName()) return persistentRoot->Find(rest);
    if (!scene) return nullptr;
    if (first == scene->GetName()) return scene->Root()->Find(rest);
    return scene->Root()->Find(path);
}

namespace {

void Dump(const Node* n, std::string& out, int depth, int maxDepth) {
    out += n->GetPath();
    out += n->IsActiveInHierarchy() ? " [active]" : n->IsActiveSelf() ? " [inactive parent]" : " [inactive]";
    if (const Button* b = n->GetButton()) out += b->interactable ? " [button]" : " [button disabled]";
    if (const InputField* f = n->GetInputField()) out += " [input \"" + f->GetText() + "\"]";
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
    if (depth >= maxDepth) return;
    for (const auto& child : n->GetChildren())
        Dump(child.get(), out, depth + 1, maxDepth);
}

} // namespace

std::string Runtime::DumpTree(const Node* from) const {
    std::string out;
    if (from) {
        Dump(from, out, 0, 3);
        return out;
    }
    if (scene) Dump(scene->Root(), out, 0, 64);
    if (!persistentRoot->GetChildren().empty()) Dump(persistentRoot.get(), out, 0, 64);
    return out;
}

} // namespace Engine
