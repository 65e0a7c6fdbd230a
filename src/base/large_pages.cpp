#include "base/large_pages.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#endif

namespace tormelix {

void BackHeapWithLargePages() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  // Ten times the heap of a battle with full grids. Only the pages that are touched take memory.
  constexpr int kPad = 256 << 20;
  static bool backed = false;
  if (std::exchange(backed, true)) return;

  // A trimmed heap would give the advised pages back and grow again without the advice.
  mallopt(M_TOP_PAD, kPad);
  mallopt(M_TRIM_THRESHOLD, 2 * kPad);

  // The next growth takes the pad: ask for blocks that the heap itself serves until its end moves.
  const auto oldEnd = reinterpret_cast<uintptr_t>(sbrk(0));
  std::array<void*, 64> blocks{};
  size_t taken = 0;
  while (taken < blocks.size() && reinterpret_cast<uintptr_t>(sbrk(0)) == oldEnd) {
    blocks[taken] = std::malloc(64 << 10);
    if (blocks[taken] == nullptr) break;
    ++taken;
  }
  for (size_t block = 0; block < taken; ++block) std::free(blocks[block]);

  const uintptr_t first = (oldEnd + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t last = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
  // Advice only: where the system has no large pages the heap works as before.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace tormelix
