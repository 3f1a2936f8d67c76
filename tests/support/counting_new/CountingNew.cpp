/*
 * Replaces global operator new and delete with malloc and free, counting each request in one
 * atomic total.
 */
#include "tests/support/counting_new/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> Allocations { 0 };
}

long vork::AllocationsSoFar() { return Allocations.load(); }

void* operator new(std::size_t size)
{
    ++Allocations;
    // malloc(0) may return null, which would look like exhausted memory.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }
