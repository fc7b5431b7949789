/*
 * Finds room for labels so that they do not overlap. `LabelRoom::take` both tests an outline and
 * reserves it, so whoever asks first wins, and `longestContoursFirst` gives an order in which long
 * lines can ask first. Reserved outlines are filed under the square cells that their bounds touch,
 * which limits each test to near neighbours. `clearPlace` offers `take` a label's possible places,
 * nearest first, until one is granted.
 */
#include "view/widgets/look/label_room.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// The mask keeps a negative column out of the row's bits: column -1 in row 2 gives 0x2ffffffff.
// Keys are distinct while both numbers fit in 32 bits.
std::int64_t cellKey(std::int64_t column, std::int64_t row) {
    return (row << 32) ^ (column & 0xffffffff);
}

/// Whether the projections of two convex outlines on the normal of one of `a`'s edges leave a gap, or only touch.
template <std::size_t N, std::size_t M>
bool separatedByAnEdgeOf(const std::array<QPointF, N>& a, const std::array<QPointF, M>& b) {
    for (std::size_t at = 0; at < N; ++at) {
        const QPointF edge = a[(at + 1) % N] - a[at];
        // Not of unit length: both extents are stretched alike, so comparing them still holds.
        const QPointF normal(-edge.y(), edge.x());
        const auto extent = [&](const auto& corners) {
            double low = INFINITY, high = -INFINITY;
            for (const QPointF& corner : corners) {
                const double along = QPointF::dotProduct(corner, normal);
                low = std::min(low, along);
                high = std::max(high, along);
            }
            return std::pair(low, high);
        };
        const auto [lowA, highA] = extent(a);
        const auto [lowB, highB] = extent(b);
        // Equality counts as apart, so extents 0 to 10 and 10 to 20 do not collide.
        if (highA <= lowB || highB <= lowA)
            return true;
    }
    return false;
}

double lengthOf(const MorvaneContourLines::Polyline& polyline) {
    double length = 0;
    for (std::size_t at = 1; at < polyline.size(); ++at)
        length += (polyline[at] - polyline[at - 1]).cast<double>().norm();
    return length;
}

} // namespace

// The corners go round the box, since the edge test joins each one to the next.
bool LabelRoom::take(const QRectF& box) {
    return take(Corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
}

bool LabelRoom::take(const QPolygonF& outline) {
    // A polygon made from a rectangle has five points, the last repeating the first; four are
    // enough.
    if (outline.size() < 4)
        return false;
    return take(Corners{outline[0], outline[1], outline[2], outline[3]});
}

bool LabelRoom::take(const Corners& corners) {
    const double x = std::min({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
    const double y = std::min({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
    const double right = std::max({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
    const double bottom = std::max({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
    const QRectF bounds(QPointF(x, y), QPointF(right, bottom));
    // `floor` keeps cells equally wide across zero: with cells of 100, -5 falls in cell -1, not in
    // cell 0 with 5.
    const auto cell = [&](double at) { return std::int64_t(std::floor(at / m_cell)); };
    const std::int64_t left = cell(x), top = cell(y), last = cell(right), lowest = cell(bottom);
    // The bounds are a cheap first test. Turned outlines can have overlapping bounds and still be
    // apart, which only the edges of both outlines together can settle.
    const auto overlaps = [&](const Outline& taken) {
        return taken.bounds.intersects(bounds) && !separatedByAnEdgeOf(taken.corners, corners) &&
               !separatedByAnEdgeOf(corners, taken.corners);
    };
    for (std::int64_t row = top; row <= lowest; ++row)
        for (std::int64_t column = left; column <= last; ++column)
            if (const auto found = m_cells.find(cellKey(column, row)); found != m_cells.end())
                if (std::ranges::any_of(found->second, overlaps))
                    return false;
    // Runs only after every cell has passed, so a refused outline leaves nothing behind. Filing it
    // under each touched cell ensures that a later overlapping outline meets it in at least one.
    for (std::int64_t row = top; row <= lowest; ++row)
        for (std::int64_t column = left; column <= last; ++column)
            m_cells[cellKey(column, row)].push_back({corners, bounds});
    return true;
}

std::vector<const MorvaneContourLines::Polyline*>
longestContoursFirst(std::vector<const MorvaneContourLines::Polyline*> lines) {
    // Measured once per line, because the sort asks for a length many times.
    std::vector<double> lengths;
    for (const MorvaneContourLines::Polyline* line : lines)
        lengths.push_back(lengthOf(*line));
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, and lines of equal length keep their order: lengths 3, 8, 3 give 1, 0, 2.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t at) { return lengths[at]; });
    std::vector<const MorvaneContourLines::Polyline*> sorted;
    for (const std::size_t at : order)
        sorted.push_back(lines[at]);
    return sorted;
}

QPointF clearPlace(LabelRoom& room, const QTransform& frame, double width, double h, double lift) {
    const QPointF first(0, -lift);
    std::vector<QPointF> places;
    for (int along = -kLabelSteps; along <= kLabelSteps; ++along)
        for (int across = 0; across <= kLabelSteps; ++across) {
            // A place is the middle of the box's lower edge, in the coordinates of `frame`. With
            // `lift` 4 and `h` 10 the nearest boxes span y from -14 to -4 and from 4 to 14, both 4
            // away from the origin.
            places.emplace_back(along * h, -lift - across * h);
            places.emplace_back(along * h, lift + (across + 1) * h);
        }
    // `first` has distance 0 and so is tried first; ties keep the order of the loops.
    std::ranges::stable_sort(
        places, {}, [&](const QPointF& place) { return std::hypot(place.x() - first.x(), place.y() - first.y()); });
    for (const QPointF& place : places) {
        const QRectF box(place.x() - width / 2, place.y() - h, width, h);
        // The mapped box, with its gap, is reserved by this very call, while the place returned
        // stays in the coordinates of `frame`.
        if (room.take(frame.map(QPolygonF(box.marginsAdded(kLabelGap)))))
            return place;
    }
    // With no place free the label still gets the preferred one, but nothing is reserved and it
    // may cover others.
    return first;
}
