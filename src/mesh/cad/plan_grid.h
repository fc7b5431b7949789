#pragma once

#include <QLineF>

#include <cstdint>
#include <span>
#include <vector>

/// Cells that cover the whole plane. Their borders are quantiles of a sample of points, so that clusters and strays
/// fill them about evenly.
class PlanGrid {
public:
    explicit PlanGrid(std::span<const QPointF> sample);

    std::size_t cellCount() const { return (m_xBorders.size() + 1) * (m_yBorders.size() + 1); }
    std::size_t cellAt(const QPointF& point) const;
    /// At least the cells within `margin` of the segment, which may be a single point.
    std::vector<std::size_t> cellsAlong(const QLineF& segment, double margin) const;

private:
    std::size_t cell(std::size_t column, std::size_t row) const { return column * (m_yBorders.size() + 1) + row; }

    std::vector<double> m_xBorders;
    std::vector<double> m_yBorders;
};
