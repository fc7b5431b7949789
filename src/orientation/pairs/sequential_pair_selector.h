#pragma once

#include "orientation/pairs/pair_selector.h"

#include <map>

/// Each photograph with the next few that its camera took, and with all photographs of other cameras.
class SequentialPairSelector final : public AbstractPairSelector {
public:
    std::size_t neighbours() const { return m_neighbours; }
    void setNeighbours(std::size_t count) { m_neighbours = count; }

    ViewPairs select(const MorvaneImageSet& images, Approximator::Proxy& progress) const override;

    /// For each camera id its views by capture time, followed by those without one in the natural order of their paths.
    static std::map<std::uint64_t, std::vector<std::uint64_t>> sortImages(const MorvaneImageSet& images);

private:
    std::size_t m_neighbours = 10;
};
