/*
 * Packs a direction into two half-precision angles and restores it through a lookup table.
 * `packNormal` turns the vector into azimuth and elevation, and `unpackNormal` looks up the sine
 * and cosine of both and multiplies them out. The image functions apply this pixel by pixel.
 */
#include "stereo/workspace/packed_normal.h"

#include "compute/half.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace stereo {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr int kHalfBits = 16;

// Returns the 16 bits widened to 32, so that the caller can shift them into the high half.
std::uint32_t packAngle(float radians) {
    return Eigen::numext::bit_cast<std::uint16_t>(compute::Half(float(radians * kDegreesPerRadian)));
}

struct SineAndCosine {
    float sine;
    float cosine;
};

/// There are only 65,536 angles, and every stage decodes millions of normals for each view.
const SineAndCosine& unpackAngle(std::uint16_t bits) {
    // Built once, on the first call; the language makes that initialisation thread-safe. A 16-bit
    // index cannot leave the table.
    static const auto table = [] {
        std::vector<SineAndCosine> angles(1 << kHalfBits);
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const double radians = float(Eigen::numext::bit_cast<compute::Half>(std::uint16_t(i))) / kDegreesPerRadian;
            angles[i] = {float(std::sin(radians)), float(std::cos(radians))};
        }
        return angles;
    }();
    return table[bits];
}

} // namespace

// Only ratios enter, so the input need not have unit length. (1, 0, 0) gives azimuth 90 and
// elevation 0, and (0, -1, 0) gives elevation 90. A zero vector comes back as (0, 0, 1).
PackedNormal packNormal(const Eigen::Vector3f& normal) {
    const float azimuth = std::atan2(normal.x(), normal.z());
    const float elevation = std::atan2(-normal.y(), std::sqrt(normal.x() * normal.x() + normal.z() * normal.z()));
    return packAngle(azimuth) | packAngle(elevation) << kHalfBits;
}

Eigen::Vector3f unpackNormal(PackedNormal packed) {
    const SineAndCosine& azimuth = unpackAngle(std::uint16_t(packed));
    const SineAndCosine& elevation = unpackAngle(std::uint16_t(packed >> kHalfBits));
    return {azimuth.sine * elevation.cosine, -elevation.sine, azimuth.cosine * elevation.cosine};
}

Image<PackedNormal> encodeNormals(const Image<Eigen::Vector3f>& normals) {
    return multiview::mapPixels(normals, [](const Eigen::Vector3f& normal) { return packNormal(normal); });
}

Image<Eigen::Vector3f> decodeNormals(const Image<PackedNormal>& packed) {
    return multiview::mapPixels(packed, [](PackedNormal normal) { return unpackNormal(normal); });
}

} // namespace stereo
