/*
 * Finds the deepest interior point by best-first search. Square cells are laid over the bounding
 * box, a queue hands out the one with the highest bound on depth, and a cell is cut into four
 * while it could still beat the best centre so far. Depth is the distance from a centre to the
 * outline, negative outside. The search runs relative to the box's top left corner, which is added
 * back at the end.
 */
#include "geometry/polygon/label_point.h"

#include "geometry/primitives/planar.h"

#include <QRectF>

#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace {

constexpr double kMostCellsAlongSide = 1000;
constexpr double kPrecisionPerStep = 1.0 / 50;

double signedDistanceToOutline(const QPointF& point, const QPolygonF& polygon) {
    double distance = std::numeric_limits<double>::infinity();
    // The wrap to corner 0 supplies the closing side of an open polygon.
    for (int i = 0; i < polygon.size(); ++i)
        distance = std::min(distance, pointToSegmentDistance(point, {polygon[i], polygon[(i + 1) % polygon.size()]}));
    return ringContains(polygon, point) ? distance : -distance;
}

struct LabelCell {
    LabelCell(const QPointF& centre, double halfSize, const QPolygonF& polygon)
        : centre(centre), halfSize(halfSize), distance(signedDistanceToOutline(centre, polygon)) {}

    /// No point of the cell is farther inside than this.
    double potential() const { return distance + halfSize * std::numbers::sqrt2; }
    // The standard queue puts the largest element on top, so the most promising cell comes first.
    bool operator<(const LabelCell& other) const { return potential() < other.potential(); }

    QPointF centre;
    double halfSize;
    double distance;
};

/// The cells straddle a side that is shorter than the step, so that they start on the middle line of a sliver.
std::priority_queue<LabelCell> startCells(const QPolygonF& polygon, const QSizeF& size, double step) {
    const QPointF first(std::min(step, size.width()) / 2, std::min(step, size.height()) / 2);
    std::priority_queue<LabelCell> cells;
    for (int column = 0; column * step <= size.width(); ++column)
        for (int row = 0; row * step <= size.height(); ++row)
            cells.emplace(first + step * QPointF(column, row), step, polygon);
    return cells;
}

} // namespace

QPointF polygonLabelPoint(const QPolygonF& polygon) {
    const QRectF bounds = polygon.boundingRect();
    const double halfShorterSide = std::min(bounds.width(), bounds.height()) / 2;
    // Without extent the step could be 0 and the start grid would never end; an infinite box would
    // leave no start cell to take.
    if (halfShorterSide < std::numeric_limits<double>::epsilon() || !std::isfinite(bounds.width() + bounds.height()))
        return polygon.value(0);
    // A box of 4 by 10 gives step 2. One of 1 by 10000 gives 10 instead of 0.5, hence 1001 columns
    // and not 20001.
    const double step = std::max(halfShorterSide, std::max(bounds.width(), bounds.height()) / kMostCellsAlongSide);
    const QPolygonF local = polygon.translated(-bounds.topLeft());

    auto cells = startCells(local, bounds.size(), step);
    LabelCell best = cells.top();
    while (!cells.empty()) {
        const LabelCell cell = cells.top();
        cells.pop();
        if (cell.distance > best.distance)
            best = cell;
        // For a box of 4 by 10 the margin is 2 / 50 = 0.04. A potential exceeds the best distance
        // by at most 1.41 half sizes, so seven halvings at most end the search.
        if (cell.potential() - best.distance >= step * kPrecisionPerStep) {
            const double half = cell.halfSize / 2;
            for (const double dx : {-half, half})
                for (const double dy : {-half, half})
                    cells.emplace(cell.centre + QPointF(dx, dy), half, local);
        }
    }
    return best.centre + bounds.topLeft();
}
