/*
 * Fills the tables for channel levels and cube roots once, on first use, and turns the summed
 * roots of the pixels into their mean colour.
 */
#include "mesh/texturing/oklab_mean.h"

#include <cmath>

OklabMean::Tables::Tables() {
    constexpr float kGamma = 2.4f;
    for (int level = 0; level < 256; ++level) {
        const float light = std::pow(float(level) / 255, kGamma);
        // The three weights of each cone add up to about 1, so white lands on the last of the
        // roots.
        cones[0][level] = light * Eigen::Array4f(0.4122214708f, 0.2119034982f, 0.0883024619f, 0);
        cones[1][level] = light * Eigen::Array4f(0.5363325363f, 0.6806995451f, 0.2817188376f, 0);
        cones[2][level] = light * Eigen::Array4f(0.0514459929f, 0.1073969566f, 0.6299787005f, 0);
    }
    // The first entry stays 0: only black is that dark.
    for (std::int32_t i = 1; i < std::ssize(roots); ++i)
        roots[i] = std::cbrt(std::bit_cast<float>((kFirstRoot + i) << kDroppedBits | 1 << (kDroppedBits - 1)));
}

const OklabMean::Tables& OklabMean::tables() {
    static const Tables tables;
    return tables;
}

Eigen::Vector3f OklabMean::value() const {
    static const Eigen::Matrix3d rootsToLab{{0.2104542553, 0.7936177850, -0.0040720468},
                                            {1.9779984951, -2.4285922050, 0.4505937099},
                                            {0.0259040371, 0.7827717662, -0.8086757660}};
    // The matrix is linear, so applying it once to the mean root equals averaging the pixels' own
    // values.
    return (rootsToLab * m_sum / double(m_count)).cast<float>();
}
