#include "cli/process_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace korvald {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
// The largest block the C library takes from the heap rather than from a mapping of its own.
constexpr std::size_t Region = std::size_t{32} << 20;

// The part of the region below its first 2 MB boundary, held for the whole run so that blocks
// are laid out from that boundary on. Nothing reads it: volatile keeps the block from being
// optimised away.
void* volatile Head = nullptr;

} // namespace

void PrepareProcessHeap() {
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(Region)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * Region)) == 0)
        return;
    const std::size_t size = Region - HugePage;
    auto* const block = static_cast<char*>(std::malloc(size));
    auto* const heapEnd = static_cast<char*>(::sbrk(0));
    if (block == nullptr)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (first + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (first + size) & ~(HugePage - 1);
    // Only a block that the heap grew for lies below its end; any other allocator's block is
    // left as it is.
    const bool onHeap =
        block < heapEnd && first + size <= reinterpret_cast<std::uintptr_t>(heapEnd);
    std::free(block);
    if (!onHeap || end <= begin ||
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) != 0)
        return;
    // The freed block went back to the top of the heap, and the next block is cut from its
    // start: one that reaches the boundary keeps every later block above it.
    if (begin - first > 2 * sizeof(std::size_t))
        Head = std::malloc(begin - first - 2 * sizeof(std::size_t));
}

void ReleaseFreedMemory() {
    malloc_trim(0);
}

#else

void PrepareProcessHeap() {}
void ReleaseFreedMemory() {}

#endif

} // namespace korvald
