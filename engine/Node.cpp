/*
 * Keeps a scene tree in which a parent owns its children and the parent pointer leads back without
 * owning. Adding, moving and destroying nodes keep three things in step: the child list, the name
 * index of nodes with many children, and the stored active flag, which RefreshActive pushes down
 * the tree. Rectangles and opacity are worked out through the ancestors at each call. Destroy
 * marks a subtree and leaves its removal to the runtime, so lookups skip marked nodes.
 */
#include "engine/Node.h"

#include "engine/Component.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Engine {

Node::Node(std::string name) : name(std::move(name)) {}

// Members are destroyed in reverse order of declaration, so without this body the text, image and
// other optional parts would be gone before the components' destructors run.
Node::~Node() {
    // Components first: their destructors may still look at the children.
    components.clear();
    children.clear();
}

Node* Node::AddChild(std::string childName) {
    if (FindChild(childName)) {
        for (int n = 2;; ++n) {
            std::string candidate = childName + " (" + std::to_string(n) + ")";
            if (!FindChild(candidate)) {
                childName = candidate;
                break;
            }
        }
    }
    auto child = std::make_unique<Node>(std::move(childName));
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    Node* added = child.get();
    children.push_back(std::move(child));
    // Once the index exists a new child must enter it, as FindChild then no longer looks at the
    // list; the 16th child triggers the first build, which includes it.
    if (childIndex)
        (*childIndex)[added->name] = added;
    else if (children.size() >= IndexFrom)
        BuildIndex();
    return added;
}

Node* Node::FindChild(std::string_view childName) const {
    if (!childIndex) {
        for (const auto& child : children)
            if (!child->destroyed && child->name == childName) return child.get();
        return nullptr;
    }
    auto it = childIndex->find(childName);
    return it != childIndex->end() && !it->second->destroyed ? it->second : nullptr;
}

void Node::BuildIndex() {
    childIndex = std::make_unique<Index>();
    childIndex->reserve(children.size() * 2);
    for (const auto& child : children)
        if (!child->destroyed) (*childIndex)[child->name] = child.get();
}

void Node::Unindex() {
    if (!parent) return;
    if (!parent->childIndex) return;
    auto it = parent->childIndex->find(name);
    if (it != parent->childIndex->end() && it->second == this) parent->childIndex->erase(it);
}

// Empty parts are skipped, so "Hud//PauseButton" finds the same node as "Hud/PauseButton", and an
// empty path gives the node itself. A part that matches no child ends the walk with null.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = part.empty() ? current : current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::GetPath() const {
    return parent ? parent->GetPath() + "/" + name : name;
}

void Node::SetParent(Node* newParent) {
    if (!parent || !newParent || newParent == parent) return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Holds the node while it is in neither list; erasing the owning pointer directly would delete
    // it in the middle of its own method.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // The index entry moves with the node and waits in it while a parent has no index: a ball that goes from
    // player to court and back every step allocates nothing.
    if (parent->childIndex) {
        auto found = parent->childIndex->find(name);
        if (found != parent->childIndex->end() && found->second == this)
            spareEntry = parent->childIndex->extract(found);
    }
    parent = newParent;
    // The node is not among the new siblings yet, so it can't clash with itself. A suffix taken
    // here stays when the node moves on.
    if (newParent->FindChild(name)) {
        for (int n = 2;; ++n) {
            std::string candidate = name + " (" + std::to_string(n) + ")";
            if (!newParent->FindChild(candidate)) {
                name = candidate;
                break;
            }
        }
    }
    newParent->children.push_back(std::move(self));
    if (newParent->childIndex) {
        if (spareEntry) {
            spareEntry.key() = name;
            spareEntry.mapped() = this;
            auto placed = newParent->childIndex->insert(std::move(spareEntry));
            // A failed insert means the name is already a key, so that entry is redirected and the
            // unused handle goes back to spareEntry for a later move.
            if (!placed.inserted) {
                placed.position->second = this;
                spareEntry = std::move(placed.node);
            }
        } else {
            (*newParent->childIndex)[name] = this;
        }
    } else if (newParent->children.size() >= IndexFrom)
        newParent->BuildIndex();
    RefreshActive(newParent->activeInHierarchy);
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // Counted after the removal: in A, B, C moving A to 1 gives B, A, C. Anything past the end
    // means last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
}

std::size_t Node::GetSiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return std::size_t(std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; }) -
                       siblings.begin());
}

void Node::MarkDestroyed() {
    destroyed = true;
    activeInHierarchy = false;
    if (!components.empty() && Runtime::Exists()) Runtime::Get().FrameListsChanged();
    for (auto& component : components)
        component->Destroy();
    for (auto& child : children)
        child->MarkDestroyed();
}

void Node::Destroy() {
    if (destroyed) return;
    Unindex(); // the name is free again at once
    MarkDestroyed();
    if (Runtime::Exists()) Runtime::Get().DeferDestroy(this);
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf && !destroyed;
    // Descendants depend on this node only through this flag, so an unchanged value ends the walk.
    // A child switched off by itself stays off when its parent comes back.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    if (!components.empty() && Runtime::Exists()) Runtime::Get().FrameListsChanged();
    if (!now && inputField) inputField->focused = false;
    for (auto& child : children)
        child->RefreshActive(now);
}

Node& Node::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    position = {0, 0};
    // The size is added to the full span: in a parent 400 wide an inset of 10 gives 380, and the
    // centred pivot leaves 10 on each side.
    size = {-2 * inset, -2 * inset};
    return *this;
}

Node& Node::SetRect(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0, 0};
    pivot = {0, 0};
    position = {x, y};
    size = {w, h};
    return *this;
}

Node& Node::Anchor(Vec2 anchor, Vec2 offset, Vec2 sizeValue) {
    anchorMin = anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    position = offset;
    size = sizeValue;
    return *this;
}

// For example Anchor({0.5, 0}, {0, 40}, {400, 80}) in a parent 1000 wide at 0, 0: the reference
// point is 500, 40, and taking off half the size gives x 300, y 0.
Rect Node::RectInParent(const Rect& p) const {
    float left = p.x + p.w * anchorMin.x;
    float top = p.y + p.h * anchorMin.y;
    float spanW = p.w * (anchorMax.x - anchorMin.x);
    float spanH = p.h * (anchorMax.y - anchorMin.y);
    float w = spanW + size.x;
    float h = spanH + size.y;
    // The pivot sits at the anchor reference point (between the anchors, weighted by the pivot) plus position.
    float refX = left + spanW * pivot.x + position.x;
    float refY = top + spanH * pivot.y + position.y;
    if (edgeX != Edge::None || edgeY != Edge::None) {
        // The frame is centred, so the strip beyond it is as wide on either side.
        const Rect frame = DesignFrame();
        // The enumerators' numbers act as factors, so None must be 0: one axis can be kept to an
        // edge while the other is not.
        refX += float(edgeX) * frame.x;
        refY += float(edgeY) * frame.y;
    }
    return Rect{refX - w * pivot.x, refY - h * pivot.y, w, h};
}

// Each side is judged alone: with a frame from 100 to 900 on a canvas 1000 wide, a rectangle from
// 300 to 900 becomes 300 to 1000. Slack lets a side that misses the frame's edge by rounding still
// count.
Rect Node::Reach(const Rect& rect) const {
    if (!fillCanvas) return rect;
    const Rect frame = DesignFrame();
    const Vec2 canvas = CanvasSize();
    constexpr float Slack = 0.5f;
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
    if (x0 <= frame.x + Slack) x0 = std::min(x0, 0.0f);
    if (y0 <= frame.y + Slack) y0 = std::min(y0, 0.0f);
    if (x1 >= frame.x + frame.w - Slack) x1 = std::max(x1, canvas.x);
    if (y1 >= frame.y + frame.h - Slack) y1 = std::max(y1, canvas.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Node& Node::KeepToEdge(Edge x, Edge y) {
    edgeX = x;
    edgeY = y;
    return *this;
}

// Climbs to the root on each call, so the cost grows with depth. Rotation and scale play no part.
Rect Node::GetWorldRect() const {
    if (!parent) return RectInParent(DesignFrame());
    return RectInParent(parent->GetWorldRect());
}

Vec2 Node::GetWorldPosition() const {
    Rect r = GetWorldRect();
    return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

void Node::SetWorldPosition(Vec2 world) {
    Vec2 current = GetWorldPosition();
    // A change of position moves the pivot by the same amount, whatever the anchors: from 120 to
    // 150 adds 30.
    position = position + (world - current);
}

float Node::GetWorldOpacity() const {
    float value = opacity;
    for (const Node* p = parent; p; p = p->parent)
        value *= p->opacity;
    return value;
}

Text& Node::AddText() {
    if (!text) text = std::make_unique<Text>();
    return *text;
}
Image& Node::AddImage() {
    if (!image) image = std::make_unique<Image>();
    return *image;
}
Button& Node::AddButton() {
    if (!button) button = std::make_unique<Button>();
    return *button;
}
Slider& Node::AddSlider() {
    if (!slider) slider = std::make_unique<Slider>();
    return *slider;
}
InputField& Node::AddInputField() {
    if (!inputField) inputField = std::make_unique<InputField>();
    return *inputField;
}
ScrollView& Node::AddScrollView() {
    if (!scrollView) scrollView = std::make_unique<ScrollView>();
    clipChildren = true;
    return *scrollView;
}
LayoutGroup& Node::AddLayoutGroup() {
    if (!layoutGroup) layoutGroup = std::make_unique<LayoutGroup>();
    return *layoutGroup;
}
Animator& Node::AddAnimator() {
    if (!animator) animator = std::make_unique<Animator>();
    return *animator;
}

void Node::AttachComponent(std::unique_ptr<Component> component, bool hasFrameHook) {
    Component* raw = component.get();
    // Node and hook flag are set, and ownership taken, before Register sees the component.
    raw->node = this;
    raw->hasFrameHook = hasFrameHook;
    components.push_back(std::move(component));
    if (Runtime::Exists()) Runtime::Get().Register(raw);
}

} // namespace Engine
