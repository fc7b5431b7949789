/// Random normals and depths. Each draw is a statement of its own, since their order decides the result.
#pragma once

#include "stereo/depthmaps/problem.h"

namespace stereo::cuda {

/// A normal leans at most 1.4 radians away from the direction to the camera.
inline constexpr float kCosMaxLean = 0.16996714f;
inline constexpr float kSinMaxLean = 0.98544973f;

TOLLVIK_HOST_DEVICE inline Float3 perpendicularTo(Float3 v) {
    const Float3 size = {fabsf(v.x), fabsf(v.y), fabsf(v.z)};
    if (size.x >= size.y && size.x >= size.z)
        return {v.y, -v.x, 0};
    return size.y >= size.z ? Float3{0, v.z, -v.y} : Float3{-v.z, 0, v.x};
}

/// Uniform over the cap around the unit vector `axis` whose half-angle has the cosine `cosReach`. Two draws.
TOLLVIK_HOST_DEVICE inline Float3 randomNormal(Float3 axis, float cosReach, RandStateLCG& random) {
    const float azimuth = 2 * std::numbers::pi_v<float> * random.uniform();
    const float cosine = cosReach + random.uniform() * (1 - cosReach);
    const float sine = sqrtf(larger(1 - cosine * cosine, 0));
    const Float3 a = normalized(perpendicularTo(axis));
    const Float3 b = normalized(cross(axis, a));
    return cosine * axis + sine * (cosf(azimuth) * a + sinf(azimuth) * b);
}

/// A random normal near `normal`, turned back towards the camera if it leans too far. Two draws.
TOLLVIK_HOST_DEVICE inline Float3 perturbNormal(Float3 normal, Float3 ray, float cosReach, RandStateLCG& random) {
    const Float3 perturbed = randomNormal(normal, cosReach, random);
    const float cosLean = -dot(perturbed, ray);
    if (cosLean >= kCosMaxLean)
        return perturbed;
    return kSinMaxLean * normalized(perturbed + cosLean * ray) - kCosMaxLean * ray;
}

/// One draw.
TOLLVIK_HOST_DEVICE inline float randomDepth(float low, float high, RandStateLCG& random) {
    return low + random.uniform() * (high - low);
}

} // namespace stereo::cuda
