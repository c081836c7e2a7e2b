#pragma once

#include <array>
#include <cstddef>

namespace Core::Simulation {

// A short list on the stack for the candidates of one decision (at most the 64 cells two steps away), so a
// play step allocates nothing. Sorting is stable: equal keys keep the order in which they were added.
template <class T, std::size_t Capacity> class SmallList {
public:
    void PushBack(T item) {
        if (count < Capacity) items[count++] = item;
    }
    std::size_t Size() const { return count; }
    bool Empty() const { return count == 0; }
    T operator[](std::size_t i) const { return items[i]; }
    T Front() const { return items[0]; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    // Keeps only the first n items.
    void Truncate(std::size_t n) {
        if (n < count) count = n;
    }

    // Insertion sort by key, smallest first; stable, and cheap for a handful of items.
    template <class Key> void StableSortBy(Key key) {
        for (std::size_t i = 1; i < count; ++i) {
            T item = items[i];
            auto k = key(item);
            std::size_t j = i;
            for (; j > 0 && k < key(items[j - 1]); --j)
                items[j] = items[j - 1];
            items[j] = item;
        }
    }

private:
    std::array<T, Capacity> items{};
    std::size_t count = 0;
};

} // namespace Core::Simulation
