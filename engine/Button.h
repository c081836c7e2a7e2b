#pragma once

#include <functional>
#include <vector>

namespace Engine {

// A tappable control. A button that is not interactable still catches taps (it is drawn greyed).
class Button {
public:
    bool interactable = true;

    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }
    // Runs the listeners in the order they were added (a tap, or a test calling it directly).
    void Click() {
        auto copy = listeners; // a listener may replace the listeners
        for (auto& listener : copy)
            listener();
    }

private:
    std::vector<std::function<void()>> listeners;
};

} // namespace Engine
