/*
 * Divides the plane into columns and rows at quantiles of the sample's x and y, and answers which
 * cells a point or a widened segment touches. Both lookups use the same borders, so a point's cell
 * is among those found for a segment through it.
 */
#include "mesh/cad/plan_grid.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<double> quantiles(std::span<const QPointF> sample, qreal (QPointF::*coordinate)() const) {
    std::vector<double> values;
    // Non-finite values are left out, as NaN would break the sorting.
    for (const QPointF& point : sample)
        if (std::isfinite((point.*coordinate)()))
            values.push_back((point.*coordinate)());
    std::ranges::sort(values);
    // For 100 values the stride is 11, which gives 9 borders and 10 intervals. An empty sample
    // gives no borders and a single cell.
    const auto stride = std::size_t(std::sqrt(double(values.size()))) + 1;
    std::vector<double> borders;
    for (std::size_t i = stride; i < values.size(); i += stride)
        if (borders.empty() || borders.back() != values[i])
            borders.push_back(values[i]);
    return borders;
}

// A value on a border belongs to the interval after it: with borders 2 and 5, the value 2 is in
// interval 1.
std::size_t intervalOf(const std::vector<double>& borders, double value) {
    return std::size_t(std::ranges::upper_bound(borders, value) - borders.begin());
}

} // namespace

PlanGrid::PlanGrid(std::span<const QPointF> sample)
    : m_xBorders(quantiles(sample, &QPointF::x)), m_yBorders(quantiles(sample, &QPointF::y)) {}

std::size_t PlanGrid::cellAt(const QPointF& point) const {
    return cell(intervalOf(m_xBorders, point.x()), intervalOf(m_yBorders, point.y()));
}

std::vector<std::size_t> PlanGrid::cellsAlong(const QLineF& segment, double margin) const {
    // Turned to run towards larger x, so that the first column is not after the last.
    const QLineF line = segment.dx() < 0 ? QLineF(segment.p2(), segment.p1()) : segment;
    const auto yAt = [&](double x) {
        return line.y1() + std::clamp((x - line.x1()) / line.dx(), 0.0, 1.0) * line.dy();
    };
    const std::size_t first = intervalOf(m_xBorders, line.x1() - margin);
    const std::size_t last = intervalOf(m_xBorders, line.x2() + margin);
    std::vector<std::size_t> cells;
    for (std::size_t column = first; column <= last; ++column) {
        // Each column takes just the rows between the line's heights at its two borders. A
        // vertical line has no slope to divide by and uses its full height range.
        const double entry = column == first || line.dx() == 0 ? line.y1() : yAt(m_xBorders[column - 1] - margin);
        const double exit = column == last || line.dx() == 0 ? line.y2() : yAt(m_xBorders[column] + margin);
        const std::size_t lastRow = intervalOf(m_yBorders, std::max(entry, exit) + margin);
        for (std::size_t row = intervalOf(m_yBorders, std::min(entry, exit) - margin); row <= lastRow; ++row)
            cells.push_back(cell(column, row));
    }
    return cells;
}
