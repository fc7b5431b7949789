/*
 * Builds the tree from the bottom up. The boxes are sorted along a Z-curve so that neighbours in
 * the list are mostly neighbours in the plane, and then each run of eight is enclosed by one box
 * of the next level until at most eight remain. The queries start from that last level.
 */
#include "survey/plan/box_tree.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

namespace {

/// Puts a zero before each of the 16 bits.
std::uint64_t spreadBits(std::uint64_t bits) {
    bits = (bits | bits << 8) & 0x00ff00ff;
    bits = (bits | bits << 4) & 0x0f0f0f0f;
    bits = (bits | bits << 2) & 0x33333333;
    return (bits | bits << 1) & 0x55555555;
}

std::vector<std::uint32_t> orderAlongZCurve(const std::vector<Eigen::AlignedBox2f>& boxes) {
    Eigen::AlignedBox2f all;
    for (const Eigen::AlignedBox2f& box : boxes)
        all.extend(box);
    // One scale for both axes maps the longer side to 16 bits. The lower limit avoids a division
    // by zero when all boxes are the same point.
    const double scale = 0xffff / std::max<double>(all.sizes().maxCoeff(), std::numeric_limits<float>::min());

    std::vector<std::uint64_t> keys(boxes.size());
    tbb::parallel_for(std::size_t{0}, boxes.size(), [&](std::size_t i) {
        const auto cell = ((boxes[i].center() - all.min()).cast<double>() * scale).cast<std::uint64_t>().eval();
        // The interleaved cell fills the upper 32 bits and the index the lower ones: cell (3, 1)
        // gives 5 | 2 = 7. Equal cells are ordered by index, so the unstable sort has one possible
        // result, and narrowing the keys to 32 bits leaves the indices.
        keys[i] = (spreadBits(cell.x()) | spreadBits(cell.y()) << 1) << 32 | i;
    });
    tbb::parallel_sort(keys.begin(), keys.end());
    return {keys.begin(), keys.end()};
}

} // namespace

BoxTree::BoxTree(std::size_t count, const std::function<Eigen::AlignedBox2d(std::size_t)>& boxOf) {
    // Rounding keeps the order of numbers, so boxes that meet as doubles still meet as floats.
    Level boxes(count);
    tbb::parallel_for(std::size_t{0}, count, [&](std::size_t i) { boxes[i] = boxOf(i).cast<float>(); });
    m_indices = orderAlongZCurve(boxes);
    Level& leaves = m_levels.emplace_back(count);
    tbb::parallel_for(std::size_t{0}, count, [&](std::size_t i) { leaves[i] = boxes[m_indices[i]]; });

    while (m_levels.back().size() > kFanOut) {
        const Level& children = m_levels.back();
        Level parents((children.size() + kFanOut - 1) / kFanOut);
        // Twenty children give three parents, the last with four. The descent relies on this,
        // looking for the children of box i from i * kFanOut on.
        for (std::size_t i = 0; i < children.size(); ++i)
            parents[i / kFanOut].extend(children[i]);
        // Appending may move the levels, so children must not be used after this.
        m_levels.push_back(std::move(parents));
    }
}
