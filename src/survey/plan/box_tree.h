#pragma once

#include <Eigen/Geometry>

#include <cstdint>
#include <functional>
#include <vector>

/// Finds those of millions of rectangles that meet another. Built at once and in parallel; then any number of threads
/// may read it.
class BoxTree {
public:
    /// Several threads call `boxOf` at once, with the indices below `count`. The boxes must be finite.
    BoxTree(std::size_t count, const std::function<Eigen::AlignedBox2d(std::size_t)>& boxOf);

    /// Calls `visit(index)` for every box that overlaps or touches `box`, and perhaps for some that miss it by a
    /// float's rounding. The order is the same in every run.
    template <class Visit>
    void forEachMeeting(const Eigen::AlignedBox2d& box, const Visit& visit) const {
        descend(m_levels.size() - 1, 0, box.cast<float>(), visit);
    }

private:
    static constexpr std::size_t kFanOut = 8;
    using Level = std::vector<Eigen::AlignedBox2f>;

    template <class Visit>
    void descend(std::size_t level, std::size_t first, const Eigen::AlignedBox2f& box, const Visit& visit) const {
        const Level& boxes = m_levels[level];
        for (std::size_t i = first, last = std::min(first + kFanOut, boxes.size()); i < last; ++i) {
            if (!boxes[i].intersects(box))
                continue;
            if (level == 0)
                visit(m_indices[i]);
            else
                descend(level - 1, i * kFanOut, box, visit);
        }
    }

    std::vector<std::uint32_t> m_indices; ///< Of the boxes of level 0, which lie along a Z-curve.
    std::vector<Level> m_levels;          ///< Each box encloses `kFanOut` of the level before.
};
