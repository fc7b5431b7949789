/// A unit vector in four bytes, as normal maps and point records store it.
#pragma once

#include "stereo/image.h"

#include <Eigen/Core>

#include <cstdint>

namespace stereo {

/// Two 16-bit floats in degrees: the azimuth atan2(x, z) in the low half, and the elevation towards -y in the high
/// half. The steps are up to 0.125 degrees.
using PackedNormal = std::uint32_t;

PackedNormal packNormal(const Eigen::Vector3f& normal);
Eigen::Vector3f unpackNormal(PackedNormal packed);

Image<PackedNormal> encodeNormals(const Image<Eigen::Vector3f>& normals);
Image<Eigen::Vector3f> decodeNormals(const Image<PackedNormal>& packed);

} // namespace stereo
