/// Triangles in a photograph, and the pixels that they cover.
#pragma once

#include <Eigen/Geometry>
#include <QRect>

#include <array>
#include <span>

inline QPoint toPixel(const Eigen::Vector2f& position) {
    return {int(position.x() + 0.5f), int(position.y() + 0.5f)};
}

/// The pixels from the least to the greatest of the positions, of which there must be one.
inline QRect pixelBounds(std::span<const Eigen::Vector2f> positions) {
    Eigen::AlignedBox2f box;
    for (const Eigen::Vector2f& position : positions)
        box.extend(position);
    return {toPixel(box.min()), toPixel(box.max())};
}

struct ProjectedTriangle {
    std::array<Eigen::Vector2f, 3> corners;

    /// In square pixels; positive for a triangle that shows its front.
    float area() const { return -edgeValue(0, corners[2]) / 2; }
    Eigen::Vector2f centroid() const { return (corners[0] + corners[1] + corners[2]) / 3; }

    /// For each corner, twice the area between `point` and the opposite edge. All are at most 0 inside a triangle that
    /// shows its front, and at least 0 inside one that shows its back.
    Eigen::Array3f edgeValues(const Eigen::Vector2f& point) const {
        return {edgeValue(1, point), edgeValue(2, point), edgeValue(0, point)};
    }

    /// Calls `visit(row, column, edgeValues)` for the pixels of `image` around the triangle. A pixel is tested at
    /// (column + 0.5, row + 0.5).
    template <class Visit>
    void scan(const QRect& image, Visit visit) const {
        const QRect bounds = pixelBounds(corners) & image;
        for (int row = bounds.top(); row <= bounds.bottom(); ++row)
            for (int column = bounds.left(); column <= bounds.right(); ++column)
                visit(row, column, edgeValues({float(column) + 0.5f, float(row) + 0.5f}));
    }

private:
    float edgeValue(int edge, const Eigen::Vector2f& point) const {
        const Eigen::Vector2f& from = corners[edge];
        const Eigen::Vector2f& to = corners[(edge + 1) % 3];
        return (point.y() - from.y()) * (to.x() - from.x()) - (point.x() - from.x()) * (to.y() - from.y());
    }
};
