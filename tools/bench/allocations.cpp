/*
 * Replaces the global `new` and `delete` with malloc and free, counting each `new` on its own
 * thread.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

long tormelix::CountAllocations() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for exhausted memory.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
