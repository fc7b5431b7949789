#include "io/formats/cloud_filling.h"

#include "core/platform/huge_pages.h"
#include "io/binary/random_access_file.h"

namespace io {

void reservePoints(MorvaneCloud& cloud, std::uint64_t count) {
    MorvaneCloud::Points& points = cloud.storedPoints();
    points.reserve(points.size() + count);
    preferHugePages(points.data(), points.capacity());
}

void checkIndices(const MorvaneMesh::Triangles& triangles, std::size_t count) {
    for (const MorvaneMesh::Triangle& triangle : triangles)
        if (std::ranges::max(triangle) >= count)
            throw DamagedFile("A face names a vertex that does not exist");
}

} // namespace io
