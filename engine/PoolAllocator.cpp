/*
 * Hands out memory in steps of 64 bytes and keeps freed blocks in a linked list per size, newest
 * first, to be taken again.
 */
#include "engine/PoolAllocator.h"

#include <new>

namespace Engine::Pool {

namespace {

constexpr std::size_t ClassSize = 64;
constexpr std::size_t Classes = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock*& FreeList(std::size_t index) {
    static FreeBlock* lists[Classes] = {};
    return lists[index];
}

} // namespace

void* Allocate(std::size_t size) {
    // Rounds up: 65 bytes give class 2, a block of 128. Free repeats the sum, so it must be given
    // the size that was asked for.
    const std::size_t index = (size + ClassSize - 1) / ClassSize;
    if (!Pooled || index >= Classes) return ::operator new(size);
    FreeBlock*& list = FreeList(index);
    if (FreeBlock* block = list) {
        list = block->next;
        return block;
    }
    return ::operator new(index* ClassSize);
}

void Free(void* block, std::size_t size) noexcept {
    const std::size_t index = (size + ClassSize - 1) / ClassSize;
    if (!Pooled || index >= Classes) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    // The link lies in the freed block itself, so the lists need no nodes of their own.
    free->next = FreeList(index);
    FreeList(index) = free;
}

} // namespace Engine::Pool
