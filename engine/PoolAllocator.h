#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace Engine {

// For objects made and dropped by the thousand while a match runs (its game events): a freed block is kept for
// the next object of its type instead of going back to the heap, so the blocks of a type only grow to the most
// that were alive at once. Sanitizer builds, which should see every use after free, use the heap.
template <class T> class PoolAllocator {
public:
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1 || !Pooled) return std::allocator<T>().allocate(n);
        if (Free* block = head) {
            head = block->next;
            return reinterpret_cast<T*>(block);
        }
        return reinterpret_cast<T*>(new Block);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1 || !Pooled) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        Free* block = reinterpret_cast<Free*>(p);
        block->next = head;
        head = block;
    }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }

private:
    struct Free {
        Free* next;
    };
    union Block {
        Free free;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    static thread_local inline Free* head = nullptr;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Pooled = false;
#else
    static constexpr bool Pooled = true;
#endif
};

// A shared object whose block (with its count) comes from the pool of its type.
template <class T, class... Args> std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace Engine
