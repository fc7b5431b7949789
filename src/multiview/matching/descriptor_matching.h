/// Putative matches between two photographs, by the look of their features.
///
/// A feature of the second image is matched to its nearest in the first when that is nearer than `distanceRatio` times
/// the second nearest (distances, not their squares). Of several that choose the same feature the nearest is kept, and
/// of matches that coincide in both images, one. Matches come in ascending order. All of it runs on the calling thread.
#pragma once

#include "multiview/features/regions.h"
#include "multiview/matching/matches.h"

#include <span>

namespace multiview {

using MeanDescriptor = Eigen::Matrix<float, kDescriptorLength, 1>;

/// Zero for no descriptors.
MeanDescriptor meanDescriptor(std::span<const Descriptor> descriptors);

/// The features of one image prepared for cascade hashing (Cheng et al. 2014): short codes find candidates, a long code
/// ranks them, and only the best few are compared in full. Make one for each image and use it in all its pairs.
class HashedRegions {
public:
    /// Images that are to be matched need the same `centre`, which should be near the mean of their descriptors.
    HashedRegions(Regions regions, const MeanDescriptor& centre);

    const Regions& regions() const { return m_regions; }

    friend IndexMatches matchHashed(const HashedRegions& first, const HashedRegions& second, float distanceRatio);

    static constexpr int kGroups = 6;
    static constexpr int kBucketBits = 10;
    using Code = std::array<std::uint64_t, 2>;

    struct Hash {
        Code code{};
        std::array<std::uint16_t, kGroups> buckets{};
        /// The bucket across the least certain bit, where a match that is not in `buckets` most likely is.
        std::array<std::uint16_t, kGroups> neighbours{};
    };

    /// Features sorted by bucket. Those of bucket b are at `starts[b]` up to `starts[b + 1]`.
    struct Table {
        std::vector<Index> starts;
        std::vector<Index> features;
        std::vector<Code> codes;
    };

private:
    Regions m_regions;
    std::vector<Hash> m_hashes;
    std::array<Table, kGroups> m_tables;
};

IndexMatches matchHashed(const HashedRegions& first, const HashedRegions& second, float distanceRatio);

/// Exact, in time proportional to the product of the two counts.
IndexMatches matchBruteForce(const Regions& first, const Regions& second, float distanceRatio);

/// Another rule, for a few hundred descriptors: the exact pairs that are each other's nearest and, seen from both
/// sides, have a SQUARED distance below `squaredRatio` times that of the second nearest.
IndexMatches matchMutually(std::span<const Descriptor> first, std::span<const Descriptor> second, double squaredRatio);

} // namespace multiview
