/*
 * Boxes that lie close enough are joined into parts, and the part with the most boxes gives the
 * box to frame. The gap allowed grows with the largest box, taken over the whole scene in
 * framedPart and over just the two in liesApart, so for a pair of finite, non-empty boxes both
 * follow the same rule.
 */
#include "view/camera/scene_framing.h"

#include "core/disjoint_sets.h"

#include <algorithm>
#include <vector>

Eigen::AlignedBox3d planBox(const QRectF& rect) {
    const QRectF normal = rect.normalized();
    if (normal.isEmpty())
        return {};
    return {Eigen::Vector3d(normal.left(), normal.top(), 0), Eigen::Vector3d(normal.right(), normal.bottom(), 0)};
}

double gapBetween(const Eigen::AlignedBox3d& a, const Eigen::AlignedBox3d& b) {
    // An axis on which the boxes overlap counts as 0; gaps of 3 in x and 4 in y give 5.
    const Eigen::Vector3d apart = (a.min() - b.max()).cwiseMax(b.min() - a.max()).cwiseMax(0.0);
    return apart.norm();
}

bool liesApart(const Eigen::AlignedBox3d& a, const Eigen::AlignedBox3d& b) {
    const double span = std::max({kLeastGroupSpan, a.diagonal().norm(), b.diagonal().norm()});
    return gapBetween(a, b) > kGroupGapPerSpan * span;
}

Eigen::AlignedBox3d framedPart(std::span<const Eigen::AlignedBox3d> boxes) {
    std::vector<Eigen::AlignedBox3d> shown;
    for (const Eigen::AlignedBox3d& box : boxes)
        if (!box.isEmpty() && box.sizes().allFinite())
            shown.push_back(box);
    if (shown.empty())
        return {};

    double span = kLeastGroupSpan;
    for (const Eigen::AlignedBox3d& box : shown)
        span = std::max(span, box.diagonal().norm());
    DisjointSets parts(shown.size());
    // Joining carries over: if A is near B and B near C, all three form one part, however far A is
    // from C.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (gapBetween(shown[i], shown[j]) <= kGroupGapPerSpan * span)
                parts.join(i, j);

    std::vector<std::size_t> counts(shown.size(), 0);
    std::vector<Eigen::AlignedBox3d> unions(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t root = parts.find(i);
        ++counts[root];
        unions[root].extend(shown[i]);
    }
    std::size_t best = parts.find(0);
    // Only roots have a count above 0, so other indices cannot win.
    for (std::size_t root = 0; root < shown.size(); ++root)
        if (counts[root] > counts[best] || (counts[root] == counts[best] && counts[root] > 0 &&
                                            unions[root].diagonal().norm() > unions[best].diagonal().norm()))
            best = root;
    return unions[best];
}
