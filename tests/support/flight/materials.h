/// The site's textures: smooth functions of a position in metres, which never repeat. Each gives red, green and blue
/// from 0 to 255, without the detail that is finer than `footprint`.
#pragma once

#include <Eigen/Core>

#include <algorithm>
#include <cstdint>

namespace support::materials {

/// Rises without a kink from 0 at 0 to 1 at 1, and is constant outside.
template <class T>
T smoothStep(T x) {
    x = std::clamp<T>(x, 0, 1);
    return x * x * (3 - 2 * x);
}

/// Well mixed bits, the same on every machine.
inline std::uint64_t hashOf(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    std::uint64_t h =
        std::uint64_t(x) * 0x9e3779b97f4a7c15 + std::uint64_t(y) * 0xc2b2ae3d27d4eb4f + seed * 0x165667b19e3779f9;
    h = (h ^ h >> 32) * 0xd6e8feb86659fd93;
    h = (h ^ h >> 32) * 0xd6e8feb86659fd93;
    return h ^ h >> 32;
}

/// Meadow and bare soil with a track, shrubs and stones. The ground is worn bare near the stockpile.
Eigen::Vector3f ground(const Eigen::Vector2d& p, double distanceToPile, double footprint);
Eigen::Vector3f gravel(const Eigen::Vector2d& p, double footprint);
Eigen::Vector3f roof(const Eigen::Vector2d& p, double footprint);
Eigen::Vector3f wall(const Eigen::Vector2d& p, double footprint);

} // namespace support::materials
