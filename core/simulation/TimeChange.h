#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Core::Simulation {

// A notification without arguments; subscribers are called in the order in which they subscribed.
class TimeChange {
public:
    using Handler = std::function<void()>;

    std::uint64_t Subscribe(Handler handler) {
        handlers.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Unsubscribe(std::uint64_t id) {
        for (auto& entry : handlers)
            if (entry.first == id) entry.second = nullptr;
        if (raising == 0) Compact();
    }
    bool HasSubscribers() const {
        return std::any_of(handlers.begin(), handlers.end(), [](const auto& entry) { return bool(entry.second); });
    }
    // Raised every game second: the handlers are called in place. One that subscribes during the call is called
    // from the next time on; one that unsubscribes is not called again.
    void Raise() const {
        ++raising;
        for (std::size_t i = 0, n = handlers.size(); i < n && i < handlers.size(); ++i) {
            if (!handlers[i].second) continue;
            Handler handler = handlers[i].second; // the handler may unsubscribe itself
            handler();
        }
        if (--raising == 0) Compact();
    }

private:
    void Compact() const {
        std::erase_if(handlers, [](const auto& entry) { return !entry.second; });
    }

    mutable std::vector<std::pair<std::uint64_t, Handler>> handlers;
    mutable int raising = 0;
    std::uint64_t lastId = 0;
};

} // namespace Core::Simulation
