#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace Engine {

// Blocks for what is made and dropped by the thousand while a match runs (timed tasks' frames, game events,
// the players' strategies): a freed block is kept for the next one of its size class (64 bytes each, up to
// 4 KiB) instead of going back to the heap, so the pool only grows to the most that were alive at once. Larger
// blocks, and sanitizer builds (which should see every use after free), use the heap. Main thread only, as the
// frame loop.
namespace Pool {
void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;
} // namespace Pool

template <class T> class PoolAllocator {
public:
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(Pool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Pool::Free(p, n * sizeof(T)); }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

// A shared object whose block (with its count) comes from the pool.
template <class T, class... Args> std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace Engine
