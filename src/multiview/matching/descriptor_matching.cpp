/*
 * Matches the descriptors of two images, either through hashes or by comparing every pair. For
 * hashing, hashAll projects centred descriptors onto fixed random directions, makeTable sorts the
 * features by bucket for each group, and searchTables gathers candidates by Hamming distance
 * before it measures real distances. The hashed and the brute-force route both end in
 * matchDistinct, which applies the ratio test, settles rival claims and drops coincident matches,
 * while matchMutually tests both directions itself. Distances stay squared integers throughout, so
 * a ratio must be squared before it meets them.
 */
#include "multiview/matching/descriptor_matching.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <random>
#include <tuple>

// The inner loops are integer arithmetic, so every version gives the same result.
#if defined(__x86_64__)
#define WITH_WIDE_VERSION [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define WITH_WIDE_VERSION
#endif

namespace multiview {

namespace {

using Hash = HashedRegions::Hash;
using Table = HashedRegions::Table;
using Tables = std::array<Table, HashedRegions::kGroups>;

constexpr int kCodeBits = 128;
constexpr int kBucketBits = HashedRegions::kBucketBits;
// hashOf relies on this layout: 128 directions for the code, then ten for each of the six groups,
// 188 in all.
constexpr int kProjections = kCodeBits + HashedRegions::kGroups * kBucketBits;
constexpr int kShortlistLength = 10;
constexpr int kNoDistance = std::numeric_limits<int>::max();

auto asVector(const Descriptor& descriptor) {
    return Eigen::Map<const Eigen::Matrix<std::uint8_t, kDescriptorLength, 1>>(descriptor.data());
}

/// Random directions, one a column. Those of the code are orthogonal, as are those of the buckets, so that no bit
/// repeats what another says.
Eigen::MatrixXf makeProjections() {
    // The default seed yields the same directions in every run. Hashes of two images can be
    // compared only because both use these.
    std::mt19937 random;
    std::normal_distribution<float> normal;
    Eigen::MatrixXf directions(kDescriptorLength, kProjections);
    for (int i = 0; i < kProjections; ++i) {
        std::generate_n(directions.col(i).data(), kDescriptorLength, [&] { return normal(random); });
        // Gram-Schmidt against the earlier columns of the same run. It starts afresh every
        // kDescriptorLength columns, since no more vectors than that can be mutually orthogonal in
        // that many dimensions.
        for (int earlier = i - i % kDescriptorLength; earlier < i; ++earlier)
            directions.col(i) -= directions.col(i).dot(directions.col(earlier)) * directions.col(earlier);
        directions.col(i).normalize();
    }
    return directions;
}

std::uint64_t signBits(const float* values, int count) {
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i)
        bits |= std::uint64_t(values[i] > 0) << i;
    return bits;
}

Hash hashOf(const float* projected) {
    Hash hash;
    hash.code = {signBits(projected, 64), signBits(projected + 64, 64)};
    for (int group = 0; group < HashedRegions::kGroups; ++group) {
        const float* values = projected + kCodeBits + group * kBucketBits;
        const float* weakest =
            std::min_element(values, values + kBucketBits, [](float a, float b) { return std::abs(a) < std::abs(b); });
        hash.buckets[group] = std::uint16_t(signBits(values, kBucketBits));
        // Flips the bit whose projection lies closest to zero, the one a little noise would change
        // first. With bucket 0b101 and the weakest value at index 1, the neighbour is 0b111. The
        // shift binds tighter than the exclusive or.
        hash.neighbours[group] = std::uint16_t(hash.buckets[group] ^ 1 << (weakest - values));
    }
    return hash;
}

std::vector<Hash> hashAll(std::span<const Descriptor> descriptors, const MeanDescriptor& centre) {
    constexpr std::size_t kBlock = 256;
    // Built on the first call and shared by all later ones.
    static const Eigen::MatrixXf projections = makeProjections().transpose();
    std::vector<Hash> hashes;
    hashes.reserve(descriptors.size());
    // Keeps its full width even for a short last block. The columns beyond `count` then hold
    // leftovers, which are projected but never read.
    Eigen::MatrixXf centred = Eigen::MatrixXf::Zero(kDescriptorLength, kBlock);
    Eigen::MatrixXf projected;
    for (std::size_t start = 0; start < descriptors.size(); start += kBlock) {
        const int count = int(std::min(kBlock, descriptors.size() - start));
        for (int i = 0; i < count; ++i)
            centred.col(i) = asVector(descriptors[start + i]).cast<float>() - centre;
        projected.noalias() = projections * centred;
        for (int i = 0; i < count; ++i)
            hashes.push_back(hashOf(projected.col(i).data()));
    }
    return hashes;
}

// A counting sort, which leaves the features of a bucket in ascending order. For features in
// buckets 2, 0, 2 the sums make `starts` 0, 1, 1, 3, so bucket 0 holds place 0, bucket 1 is empty
// and bucket 2 holds places 1 and 2.
Table makeTable(const std::vector<Hash>& hashes, int group) {
    Table table{std::vector<Index>((1 << kBucketBits) + 1), std::vector<Index>(hashes.size()),
                std::vector<HashedRegions::Code>(hashes.size())};
    // Counts go one slot above their bucket, so that the running sum turns slot b into the number
    // of features in buckets below b.
    for (const Hash& hash : hashes)
        ++table.starts[hash.buckets[group] + 1];
    std::partial_sum(table.starts.begin(), table.starts.end(), table.starts.begin());
    // Write positions that advance as buckets fill; `starts` itself must stay as it is for
    // lookups.
    std::vector<Index> next = table.starts;
    for (Index feature = 0; feature < hashes.size(); ++feature) {
        const Index place = next[hashes[feature].buckets[group]]++;
        table.features[place] = feature;
        table.codes[place] = hashes[feature].code;
    }
    return table;
}

int squaredDistance(const Descriptor& a, const Descriptor& b) {
    int sum = 0;
    for (int i = 0; i < kDescriptorLength; ++i) {
        const int difference = a[i] - b[i];
        sum += difference * difference;
    }
    return sum;
}

struct TwoNearest {
    Index feature = kUndefinedIndex;
    int nearest = kNoDistance;
    int second = kNoDistance;

    // An equal distance does not replace the nearest but becomes the second, so the earlier
    // candidate wins and a tie fails any ratio up to 1. Offers of 5, 3 and 4 leave 3 as nearest
    // and 4 as second.
    void offer(Index candidate, int distance) {
        if (distance < nearest)
            *this = {candidate, distance, nearest};
        else
            second = std::min(second, distance);
    }

    // A lone candidate is never distinct, as there is nothing to compare it with. With a squared
    // ratio of 0.64 and a second of 100, a nearest of 63 passes and 64 does not.
    bool isDistinct(double squaredRatio) const { return second != kNoDistance && nearest < squaredRatio * second; }
};

/// The few candidates with the smallest Hamming distance, each once.
class Shortlist {
public:
    Shortlist() { m_entries.fill(kEmpty); }

    // The distance fills the high half of an entry, so plain integer order ranks by distance and
    // then by feature. A feature met in several tables has the same code and thus the same entry
    // each time, which is why comparing whole entries finds repeats.
    void offer(Index feature, int distance) {
        const std::uint64_t entry = std::uint64_t(distance) << 32 | feature;
        if (entry >= m_entries.back())
            return;
        bool listed = false;
        for (const std::uint64_t other : m_entries)
            listed |= other == entry;
        if (listed)
            return;
        // Inserts by shifting larger entries up one place and dropping the last. It must run from
        // the back, because each step reads the old value of the place before it. In a list of
        // three, 2, 5, 9 with 4 offered becomes 2, 4, 5.
        for (int i = kShortlistLength - 1; i > 0; --i)
            m_entries[i] = std::min(m_entries[i], std::max(m_entries[i - 1], entry));
        m_entries[0] = std::min(m_entries[0], entry);
    }

    // Hamming distance only chose the entries; the real distances decide here. The second nearest
    // is therefore the second of the shortlist, not of the whole image. A feature listed twice
    // would be its own rival and fail the ratio test.
    TwoNearest nearestTo(const Descriptor& query, const std::vector<Descriptor>& descriptors) const {
        TwoNearest result;
        for (const std::uint64_t entry : m_entries) {
            if (entry != kEmpty)
                result.offer(Index(entry), squaredDistance(query, descriptors[Index(entry)]));
        }
        return result;
    }

private:
    static constexpr std::uint64_t kEmpty = std::numeric_limits<std::uint64_t>::max();
    std::array<std::uint64_t, kShortlistLength> m_entries; ///< Ascending: the distance above the feature's index.
};

void offerBucket(const Table& table, int bucket, const HashedRegions::Code& code, Shortlist& shortlist) {
    for (Index place = table.starts[bucket], end = table.starts[bucket + 1]; place < end; ++place) {
        const HashedRegions::Code& other = table.codes[place];
        // The exclusive or leaves a one wherever the codes differ, so the two counts add up to the
        // Hamming distance.
        shortlist.offer(table.features[place], std::popcount(code[0] ^ other[0]) + std::popcount(code[1] ^ other[1]));
    }
}

WITH_WIDE_VERSION TwoNearest searchTables(const Tables& tables, const std::vector<Descriptor>& descriptors,
                                          const Hash& hash, const Descriptor& query) {
    Shortlist shortlist;
    // The two buckets of a group differ in one bit and share no feature, so repeats come only from
    // other groups.
    for (int group = 0; group < HashedRegions::kGroups; ++group) {
        offerBucket(tables[group], hash.buckets[group], hash.code, shortlist);
        offerBucket(tables[group], hash.neighbours[group], hash.code, shortlist);
    }
    return shortlist.nearestTo(query, descriptors);
}

WITH_WIDE_VERSION TwoNearest searchAll(const std::vector<Descriptor>& descriptors, const Descriptor& query) {
    TwoNearest result;
    for (Index feature = 0; feature < descriptors.size(); ++feature)
        result.offer(feature, squaredDistance(query, descriptors[feature]));
    return result;
}

/// Fills `ofFirst` and `ofSecond`, computing each distance once.
WITH_WIDE_VERSION void searchBothWays(std::span<const Descriptor> first, std::span<const Descriptor> second,
                                      TwoNearest* ofFirst, TwoNearest* ofSecond) {
    for (Index a = 0; a < first.size(); ++a) {
        for (Index b = 0; b < second.size(); ++b) {
            const int distance = squaredDistance(first[a], second[b]);
            ofFirst[a].offer(b, distance);
            ofSecond[b].offer(a, distance);
        }
    }
}

// Distinct features can share a position, and their matches then say the same thing twice. Sorting
// by position brings these together, as `unique` removes only adjacent equals. The stable sort
// keeps the lowest indices of each set, and the last sort restores index order.
void dropCoincident(IndexMatches& matches, const Regions& first, const Regions& second) {
    const auto positions = [&](const IndexMatch& match) {
        const PointFeature& a = first.features[match.first];
        const PointFeature& b = second.features[match.second];
        return std::tuple(a.x, a.y, b.x, b.y);
    };
    std::ranges::stable_sort(matches, {}, positions);
    matches.erase(std::ranges::unique(matches, {}, positions).begin(), matches.end());
    std::ranges::sort(matches);
}

/// `search(i)` gives the two features of `first` that are nearest to feature i of `second`.
template <class Search>
IndexMatches matchDistinct(const Regions& first, const Regions& second, float distanceRatio, Search search) {
    // Here the roles are reversed: for each feature of `first`, the candidates are the queries
    // that chose it. Only the nearest is used, and on a tie the lower query index stays.
    std::vector<TwoNearest> chosenBy(first.size());
    for (Index query = 0; query < second.size(); ++query) {
        // A search that found nothing is not distinct either, so an undefined feature never
        // becomes a subscript.
        const TwoNearest found = search(query);
        if (found.isDistinct(distanceRatio * distanceRatio))
            chosenBy[found.feature].offer(query, found.nearest);
    }
    IndexMatches matches;
    for (Index feature = 0; feature < first.size(); ++feature) {
        if (chosenBy[feature].feature != kUndefinedIndex)
            matches.push_back({feature, chosenBy[feature].feature});
    }
    dropCoincident(matches, first, second);
    return matches;
}

} // namespace

MeanDescriptor meanDescriptor(std::span<const Descriptor> descriptors) {
    Eigen::Matrix<double, kDescriptorLength, 1> sum = decltype(sum)::Zero();
    for (const Descriptor& descriptor : descriptors)
        sum += asVector(descriptor).cast<double>();
    // The lower limit of 1 avoids dividing by zero when there are no descriptors.
    return (sum / std::max(1.0, double(descriptors.size()))).cast<float>();
}

// `regions` has been moved from by the time the hashes are made, so they read `m_regions`, which
// must stay declared before `m_hashes`.
HashedRegions::HashedRegions(Regions regions, const MeanDescriptor& centre)
    : m_regions(std::move(regions)), m_hashes(hashAll(m_regions.descriptors, centre)) {
    for (int group = 0; group < kGroups; ++group)
        m_tables[group] = makeTable(m_hashes, group);
}

// The tables of `first` are searched with the hashes of `second`, so swapping the images can
// change the result.
IndexMatches matchHashed(const HashedRegions& first, const HashedRegions& second, float distanceRatio) {
    return matchDistinct(first.m_regions, second.m_regions, distanceRatio, [&](Index query) {
        return searchTables(first.m_tables, first.m_regions.descriptors, second.m_hashes[query],
                            second.m_regions.descriptors[query]);
    });
}

IndexMatches matchBruteForce(const Regions& first, const Regions& second, float distanceRatio) {
    return matchDistinct(first, second, distanceRatio,
                         [&](Index query) { return searchAll(first.descriptors, second.descriptors[query]); });
}

IndexMatches matchMutually(std::span<const Descriptor> first, std::span<const Descriptor> second, double squaredRatio) {
    std::vector<TwoNearest> ofFirst(first.size());
    std::vector<TwoNearest> ofSecond(second.size());
    searchBothWays(first, second, ofFirst.data(), ofSecond.data());
    IndexMatches matches;
    for (Index a = 0; a < first.size(); ++a) {
        const Index b = ofFirst[a].feature;
        // The first test must stay first: it fails when `second` is empty and `b` is undefined,
        // before `b` is used as a subscript. Either side needs at least two descriptors for any
        // match to pass.
        if (ofFirst[a].isDistinct(squaredRatio) && ofSecond[b].isDistinct(squaredRatio) && ofSecond[b].feature == a)
            matches.push_back({a, b});
    }
    return matches;
}

} // namespace multiview
