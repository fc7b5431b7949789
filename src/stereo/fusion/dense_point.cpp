/*
 * Converts fused points to and from their packed records, and reads a whole leaf file of such
 * records into memory. Packing is lossy: the footprint is rounded to 16 bits, so a round trip need
 * not return the same point.
 */
#include "stereo/fusion/dense_point.h"

#include "compute/half.h"
#include "stereo/errors.h"

#include <filesystem>
#include <fstream>

namespace stereo {

CompressedPoint toCompressed(const DensePoint& point) {
    return {{point.position.x(), point.position.y(), point.position.z()},
            point.view,
            packNormal(point.normal),
            Eigen::numext::bit_cast<std::uint16_t>(compute::Half(point.footprint)),
            {point.color.r, point.color.g, point.color.b}};
}

DensePoint toDense(const CompressedPoint& point) {
    // Copies the coordinates out first, since the packed record's floats may be misaligned and
    // Eigen's constructor takes references.
    const auto [x, y, z] = std::array{point.position[0], point.position[1], point.position[2]};
    return {{x, y, z},
            unpackNormal(point.packedNormal),
            float(Eigen::numext::bit_cast<compute::Half>(std::uint16_t(point.footprint))),
            point.view,
            {point.color[0], point.color[1], point.color[2]}};
}

std::vector<CompressedPoint> readLeafFile(const std::string& path,
                                          const std::function<void(std::uint64_t records)>& afterBlock) {
    constexpr std::uint64_t kRecordsPerBlock = 1 << 16;
    std::error_code error;
    const std::uint64_t fileBytes = std::filesystem::file_size(path, error);
    std::ifstream stream(path, std::ios::binary);
    std::uint64_t count = 0;
    stream.read(reinterpret_cast<char*>(&count), sizeof count);
    // Checked before allocating, so a corrupt count cannot request huge memory; bounding it by the
    // file size first keeps the product from wrapping. Two records need 8 + 2 * 25 = 58 bytes.
    if (error || !stream || count > fileBytes || sizeof count + count * sizeof(CompressedPoint) != fileBytes)
        throw DamagedFile("Failed reading file");
    std::vector<CompressedPoint> points(count);
    for (std::uint64_t first = 0; first < count; first += kRecordsPerBlock) {
        // The last block may be short: 70000 records come as 65536, then 4464.
        const std::uint64_t records = std::min(kRecordsPerBlock, count - first);
        if (!stream.read(reinterpret_cast<char*>(&points[first]), std::streamsize(records * sizeof(CompressedPoint))))
            throw DamagedFile("Failed reading file");
        if (afterBlock)
            afterBlock(records);
    }
    return points;
}

} // namespace stereo
