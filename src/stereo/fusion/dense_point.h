/// The points that fusion makes, and the files that hold them.
#pragma once

#include "stereo/image.h"
#include "stereo/workspace/packed_normal.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stereo {

inline constexpr std::uint32_t kNoView = 0xFFFFFFFF;

/// Also a file record of 36 bytes, the last of which is unused.
struct DensePoint {
    Eigen::Vector3f position = Eigen::Vector3f::Zero();
    Eigen::Vector3f normal = Eigen::Vector3f::Zero(); ///< A unit vector in the world frame.
    float footprint = 0;                              ///< The size in the world of the point's pixel.
    std::uint32_t view = kNoView;
    RGBColor color;
    std::uint8_t padding = 0;
};
static_assert(sizeof(DensePoint) == 36);

#pragma pack(push, 1)
/// A record of 25 bytes, in memory as in files.
struct CompressedPoint {
    float position[3];
    std::uint32_t view;
    PackedNormal packedNormal;
    std::uint16_t footprint; ///< The bits of a 16-bit float.
    std::uint8_t color[3];
};
#pragma pack(pop)
static_assert(sizeof(CompressedPoint) == 25);

CompressedPoint toCompressed(const DensePoint& point);
DensePoint toDense(const CompressedPoint& point);

/// A leaf file is a 64-bit count followed by that many records. Throws `FileError` unless the file is exactly that.
/// It is read in blocks, and `afterBlock`, when given, receives the records of each as they come in.
std::vector<CompressedPoint> readLeafFile(const std::string& path,
                                          const std::function<void(std::uint64_t records)>& afterBlock = {});

} // namespace stereo
