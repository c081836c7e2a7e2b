/*
 * Turns one frame's events into calls on the node tree. Dispatch walks the events in order: taps
 * and scrolls search the persistent root and then the scene, while text goes straight to the
 * focused field. The focus is the state these paths share: a tap sets or ends it and Enter ends
 * it. It is a plain pointer, so ForgetFocusIn must run before the focused node is freed.
 */
#include "engine/InputDispatch.h"

#include "engine/Node.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {

// Both searches stop at a node that fails this, so its whole subtree is out of reach too, whatever
// opacity the children have.
bool Hittable(const Node* n) {
    return n->IsActiveInHierarchy() && n->opacity > 0.01f;
}

// Later children are tried first, and children before their parent, so the last and deepest match
// wins. A child lying outside its parent can still be hit unless the parent clips.
Node* HitIn(Node* n, const Rect& parentRect, Vec2 p, TextMeasurer& measurer) {
    if (!Hittable(n)) return nullptr;
    Rect rect = n->RectInParent(parentRect);
    Rect reach = n->Reach(rect);
    bool inside = reach.Contains(p);
    if (n->clipChildren && !inside) return nullptr;
    const auto& children = n->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitIn(it->get(), rect, p, measurer)) return hit;
    if (!inside) return nullptr;
    if (n->GetButton() || n->GetInputField() || n->modal) return n;
    if (Text* text = n->GetText(); text && text->onLink) {
        // LinkAt needs the text laid out in this area; TapOn asks it again later and relies on
        // this layout.
        text->Layout(reach, measurer);
        if (text->LinkAt(p)) return n;
    }
    return nullptr;
}

Node* ScrollIn(Node* n, const Rect& parentRect, Vec2 p) {
    if (!Hittable(n)) return nullptr;
    Rect rect = n->RectInParent(parentRect);
    bool inside = n->Reach(rect).Contains(p);
    if (n->clipChildren && !inside) return nullptr;
    const auto& children = n->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = ScrollIn(it->get(), rect, p)) return hit;
    // A modal node ends the search even without a scroll view. Scroll then drops the event, so
    // nothing behind the modal node moves.
    if (inside && (n->GetScrollView() || n->modal)) return n;
    return nullptr;
}

} // namespace

void InputDispatch::Dispatch(Platform& platform) {
    events.clear();
    platform.PollEvents(events);
    for (auto& e : injected)
        events.push_back(std::move(e));
    // Emptied before any handler runs, so an event injected by a handler waits for the next
    // Dispatch.
    injected.clear();

    backPressed = false;
    if (events.empty()) return;
    // While a scene change is pending the old scene takes no input.
    bool blocked = runtime.IsSceneChangePending();
    // Layout is applied at most once per call, and only when a tap or scroll needs positions.
    bool laidOut = false;
    for (const auto& e : events) {
        // A tap earlier in this frame may have asked for a scene change: the taps after it are the old scene's.
        blocked = blocked || runtime.IsSceneChangePending();
        switch (e.kind) {
        case InputEvent::Kind::Quit:
            runtime.NotifySuspend();
            runtime.Quit(0);
            break;
        case InputEvent::Kind::Suspend:
            runtime.NotifySuspend();
            break;
        case InputEvent::Kind::Back:
            if (!blocked) backPressed = true;
            break;
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::Scroll:
            if (blocked) break;
            if (!laidOut) {
                runtime.ApplyLayout();
                laidOut = true;
            }
            if (e.kind == InputEvent::Kind::Tap)
                Tap(e.position);
            else
                Scroll(e.position, e.scroll);
            break;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Backspace:
        case InputEvent::Kind::Enter:
            if (!blocked && focused && focused->GetInputField()) Edit(e);
            break;
        }
    }
}

Node* InputDispatch::HitTest(Vec2 point) {
    const Rect frame = DesignFrame();
    TextMeasurer& measurer = runtime.GetPlatform().Measurer();
    if (Node* hit = HitIn(runtime.PersistentRoot(), frame, point, measurer)) return hit;
    if (Scene* scene = runtime.GetScene())
        if (Node* hit = HitIn(scene->Root(), frame, point, measurer)) return hit;
    return nullptr;
}

void InputDispatch::Edit(const InputEvent& e) {
    Node* node = focused;
    InputField* field = node->GetInputField();
    runtime.Guard("the input to " + node->GetPath(), [&] {
        if (e.kind == InputEvent::Kind::Text)
            field->Type(e.text, runtime.GetPlatform().Measurer());
        else if (e.kind == InputEvent::Kind::Backspace)
            field->Backspace();
        else {
            // Cleared before Submit, so the onEndEdit handler already sees no focus.
            focused = nullptr;
            field->Submit();
        }
    });
}

void InputDispatch::Tap(Vec2 point) {
    Node* hit = HitTest(point);
    // The path is taken now: what the tap does may change the tree.
    runtime.Guard(hit ? "a tap on " + hit->GetPath() : std::string("a tap on nothing"), [&] { TapOn(hit, point); });
}

void InputDispatch::TapOn(Node* hit, Vec2 point) {
    // Ends the current edit first, so onEndEdit runs before the click below. When another field is
    // tapped, Focus does this instead.
    if (!hit || !hit->GetInputField()) Focus(nullptr);
    if (!hit) return;
    if (Button* button = hit->GetButton()) {
        // A button that is not interactable still uses up the tap.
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

void InputDispatch::Scroll(Vec2 point, float amount) {
    const Rect frame = DesignFrame();
    Node* hit = ScrollIn(runtime.PersistentRoot(), frame, point);
    if (!hit && runtime.GetScene()) hit = ScrollIn(runtime.GetScene()->Root(), frame, point);
    if (!hit || !hit->GetScrollView()) return;
    ScrollView& view = *hit->GetScrollView();
    // With offset 90, amount 30 and maxOffset 100, the view stops at 100.
    view.offset = std::clamp(view.offset + amount, 0.0f, view.maxOffset);
}

// The node must be null or have an input field, which is used unchecked below.
void InputDispatch::Focus(Node* node) {
    if (focused == node) return;
    if (focused && focused->GetInputField()) {
        Node* old = focused;
        focused = nullptr;
        old->GetInputField()->Submit();
    }
    focused = node;
    if (focused) focused->GetInputField()->focused = true;
}

// Walks up from the focused node, and drops the focus without Submit, so onEndEdit does not fire.
void InputDispatch::ForgetFocusIn(const Node* subtree) {
    for (const Node* f = focused; f; f = f->GetParent())
        if (f == subtree) {
            focused = nullptr;
            return;
        }
}

} // namespace Engine
