/*
 * Advises huge pages only for the whole 2 MiB blocks that lie within the range.
 */
#include "core/platform/huge_pages.h"

#include <memory>
#include <sys/mman.h>

void preferHugePagesForBytes(void* start, std::size_t bytes) {
    constexpr std::size_t kHugePage = 2 << 20;
    if (std::align(kHugePage, kHugePage, start, bytes))
        madvise(start, bytes - bytes % kHugePage, MADV_HUGEPAGE);
}
