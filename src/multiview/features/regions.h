/// The SIFT features of one photograph, and the two files that hold them.
#pragma once

#include "multiview/types.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace multiview {

struct PointFeature {
    float x = 0; ///< Pixels, as measured: with the lens distortion.
    float y = 0;
    float scale = 1;       ///< Sigma in pixels.
    float orientation = 0; ///< Radians.

    Vec2 position() const { return {x, y}; }
    bool operator==(const PointFeature&) const = default;
};

inline constexpr int kDescriptorLength = 128;
using Descriptor = std::array<std::uint8_t, kDescriptorLength>;

/// Descriptor i belongs to feature i. A point with several orientations is several features.
struct Regions {
    std::vector<PointFeature> features;
    std::vector<Descriptor> descriptors;

    std::size_t size() const { return features.size(); }
    bool empty() const { return features.empty(); }
    bool operator==(const Regions&) const = default;
};

/// The features of every view that occurs in a match.
struct Features_Provider {
    std::map<Index, std::vector<PointFeature>> featuresPerView;

    /// Throws `std::out_of_range` for an unknown view or feature.
    const PointFeature& feature(Index view, Index index) const { return featuresPerView.at(view).at(index); }
};

/// Each file is a 64-bit count and that many raw records. Nothing is returned for a file that is missing or whose size
/// does not match its count, or for two files of different counts.
std::optional<std::vector<PointFeature>> loadFeatures(const QString& featuresPath);
std::optional<Regions> loadRegions(const QString& featuresPath, const QString& descriptorsPath);
[[nodiscard]] bool saveRegions(const Regions& regions, const QString& featuresPath, const QString& descriptorsPath);

} // namespace multiview
