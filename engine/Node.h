#pragma once

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/Math.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

// A node of a scene tree: a name unique among its siblings, a 2-D rectangle inside its parent, an active
// flag, a group opacity, optional visuals and controls, and components.
//
// Layout follows anchors: anchorMin/anchorMax are fractions of the parent's rectangle (0,0 = top left).
// When they are equal the node has the explicit `size`; otherwise it spans the anchors and `size` is added
// to that span. `position` moves the node's pivot away from the anchor point. A scene's root is the design frame
// at the centre of the canvas (engine/Canvas.h).
class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& GetName() const { return name; }
    Node* GetParent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& GetChildren() const { return children; }
    // Room for that many children, made now rather than when they arrive (a court cell that players step onto).
    void ReserveChildren(std::size_t count) { children.reserve(count); }
    // A duplicate name among the siblings gets " (2)", " (3)", ... so paths stay unique.
    Node* AddChild(std::string childName);
    Node* FindChild(std::string_view childName) const;
    // A path relative to this node: "Hud/PauseButton".
    Node* Find(std::string_view path) const;
    std::string GetPath() const;
    void SetParent(Node* newParent);
    void SetSiblingIndex(std::size_t index);
    std::size_t GetSiblingIndex() const;
    // Deferred to the end of the frame; the node and its subtree stop taking part at once.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Transform.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
    float rotation = 0; // degrees, clockwise
    float scale = 1;

    // Shorthands: fill the parent (with an inset), or a rectangle at x, y from the parent's top left.
    Node& Stretch(float inset = 0);
    Node& SetRect(float x, float y, float w, float h);
    // Centred at an anchor point of the parent, e.g. Anchor({0.5, 0}, {0, 40}, {400, 80}) for top-centre.
    Node& Anchor(Vec2 anchor, Vec2 offset, Vec2 sizeValue);

    // On a canvas wider or taller than the design frame: a node that fills the canvas stretches its sides that reach
    // the frame's edges on to the canvas's edges, for its own picture and taps (a backdrop, a modal's dimmer), while
    // its children keep to the frame; a node kept to an edge moves out to it with its children (a corner button).
    // Not both on a node and one of its ancestors along the same axis.
    bool fillCanvas = false;
    Edge edgeX = Edge::None;
    Edge edgeY = Edge::None;
    Node& KeepToEdge(Edge x, Edge y = Edge::None);

    // The rectangle the children are placed in.
    Rect GetWorldRect() const;
    Rect RectInParent(const Rect& parentRect) const;
    // What the node itself covers, drawn and tapped, given its rectangle: wider than it when it fills the canvas.
    Rect Reach(const Rect& rect) const;
    // The world position of the pivot; setting it moves the node (2-D scene objects).
    Vec2 GetWorldPosition() const;
    void SetWorldPosition(Vec2 world);

    float opacity = 1;
    float GetWorldOpacity() const;
    // A modal node swallows every tap inside its rectangle that nothing above it took.
    bool modal = false;
    bool clipChildren = false;

    // Optional parts, created on first use.
    Text& AddText();
    Image& AddImage();
    Button& AddButton();
    Slider& AddSlider();
    InputField& AddInputField();
    ScrollView& AddScrollView();
    LayoutGroup& AddLayoutGroup();
    Animator& AddAnimator();
    Text* GetText() const { return text.get(); }
    Image* GetImage() const { return image.get(); }
    Button* GetButton() const { return button.get(); }
    Slider* GetSlider() const { return slider.get(); }
    InputField* GetInputField() const { return inputField.get(); }
    ScrollView* GetScrollView() const { return scrollView.get(); }
    LayoutGroup* GetLayoutGroup() const { return layoutGroup.get(); }
    Animator* GetAnimator() const { return animator.get(); }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // A component that keeps the empty OnFrame is passed over by the frame loop at no cost.
        AttachComponent(std::move(component), !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>);
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components; }

private:
    friend class Runtime;
    void AttachComponent(std::unique_ptr<Component> component, bool hasFrameHook);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void Unindex();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    // Live children by name, once a node has many: scenes with hundreds of rows or cells keep AddChild and Find
    // cheap, and the many small nodes need no index at all.
    static constexpr std::size_t IndexFrom = 16;
    void BuildIndex();
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, Node*, NameHash, std::equal_to<>>;
    std::unique_ptr<Index> childIndex;
    // Its entry in an earlier parent's index, kept for the next parent with one.
    Index::node_type spareEntry;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;

    std::unique_ptr<Text> text;
    std::unique_ptr<Image> image;
    std::unique_ptr<Button> button;
    std::unique_ptr<Slider> slider;
    std::unique_ptr<InputField> inputField;
    std::unique_ptr<ScrollView> scrollView;
    std::unique_ptr<LayoutGroup> layoutGroup;
    std::unique_ptr<Animator> animator;
};

} // namespace Engine
