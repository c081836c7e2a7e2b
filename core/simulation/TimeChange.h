#pragma once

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
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const { return !handlers.empty(); }
    void Raise() const {
        auto copy = handlers; // a handler may subscribe or unsubscribe
        for (auto& entry : copy)
            entry.second();
    }

private:
    std::vector<std::pair<std::uint64_t, Handler>> handlers;
    std::uint64_t lastId = 0;
};

} // namespace Core::Simulation
