#include "io/formats/cloud_filling.h"

#include "io/binary/random_access_file.h"

#include <sys/mman.h>

namespace io {

void reservePoints(MorvaneCloud& cloud, std::uint64_t count) {
    MorvaneCloud::Points& points = cloud.storedPoints();
    points.reserve(points.size() + count);

    // With pages of 4 kB, the first touch of the memory takes longer than decoding the points.
    constexpr std::size_t kHugePage = 2 << 20;
    void* start = points.data();
    std::size_t bytes = points.capacity() * sizeof(PointXYZRGBL);
    if (std::align(kHugePage, kHugePage, start, bytes))
        madvise(start, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
}

void checkIndices(const MorvaneMesh::Triangles& triangles, std::size_t count) {
    for (const MorvaneMesh::Triangle& triangle : triangles)
        if (std::ranges::max(triangle) >= count)
            throw DamagedFile("A face names a vertex that does not exist");
}

} // namespace io
