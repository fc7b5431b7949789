#pragma once

#include "multiview/image/image.h"

#include <Eigen/Core>

#include <algorithm>
#include <array>
#include <bit>

/// The mean of pixels in the Oklab space, their channels taken to the power 2.4 as linear light. It sees every pixel of
/// every photograph, so powers and roots come from tables; they are good to 2e-4.
class OklabMean {
public:
    void add(const multiview::RGBColor& color) {
        const Eigen::Array4f cones =
            m_tables.cones[0][color.r] + m_tables.cones[1][color.g] + m_tables.cones[2][color.b];
        m_sum += Eigen::Vector3d(cubeRoot(cones[0]), cubeRoot(cones[1]), cubeRoot(cones[2]));
        ++m_count;
    }

    /// L, a and b. Needs a pixel.
    Eigen::Vector3f value() const;

private:
    /// The roots are looked up by a float's exponent and the leading ten bits of its mantissa.
    static constexpr int kDroppedBits = 13;
    static constexpr std::int32_t kFirstRoot = std::bit_cast<std::int32_t>(0x1p-24f) >> kDroppedBits;
    static constexpr std::int32_t kLastRoot = std::bit_cast<std::int32_t>(1.0f) >> kDroppedBits;

    struct Tables {
        Tables();
        /// The response of the long, medium and short cones to each level of red, green and blue.
        std::array<std::array<Eigen::Array4f, 256>, 3> cones;
        std::array<float, kLastRoot - kFirstRoot + 1> roots{};
    };

    static const Tables& tables();
    float cubeRoot(float value) const {
        return m_tables.roots[std::max((std::bit_cast<std::int32_t>(value) >> kDroppedBits) - kFirstRoot, 0)];
    }

    const Tables& m_tables = tables();
    Eigen::Vector3d m_sum = Eigen::Vector3d::Zero();
    std::int64_t m_count = 0;
};
