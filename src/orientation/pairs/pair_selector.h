/// Which pairs of photographs are worth matching. Only enabled photographs are paired.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class MorvaneImageSet;

namespace Approximator {
class Proxy;
}

/// View ids, each pair in either order.
using ViewPairs = std::vector<std::pair<std::size_t, std::size_t>>;

class AbstractPairSelector {
public:
    virtual ~AbstractPairSelector() = default;

    /// Throws `StopError`, and `std::out_of_range` for a view without metadata.
    virtual ViewPairs select(const MorvaneImageSet& images, Approximator::Proxy& progress) const = 0;

    /// The work of selecting, beside 1 for each of the other stages of an orientation.
    virtual double progressWeight() const { return 0.005; }
    /// Whether it reads the photographs' features, and so must wait for their extraction. One that does not selects
    /// first, and the orientation knows from the start how many pairs it will match.
    virtual bool readsFeatures() const { return false; }

protected:
    /// The pairs of `viewIds`, ascending, for whose two positions in that list `accepts` is true. It is asked on all
    /// cores, and each question is one step of `progress`.
    static ViewPairs pairsWhere(std::span<const std::uint64_t> viewIds,
                                const std::function<bool(std::size_t, std::size_t)>& accepts,
                                Approximator::Proxy& progress);
};

/// Every pair.
class PairwisePairSelector final : public AbstractPairSelector {
public:
    ViewPairs select(const MorvaneImageSet& images, Approximator::Proxy& progress) const override;
};
