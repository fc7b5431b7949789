/// The plain records in which points go to the graphics card and come back from picking.
#pragma once

#include "core/color/rgb_color.h"
#include "geometry/primitives/snapped_point.h"

#include <Eigen/Core>
#include <QString>
#include <QVector3D>

#include <array>
#include <cstdint>
#include <vector>

namespace RenderUtility {

/// Its position counts from the origin of whatever holds it.
struct ColoredVertex {
    float x = 0, y = 0, z = 0;
    RgbColor color;

    ColoredVertex() = default;
    ColoredVertex(const QVector3D& position, RgbColor color = {})
        : x(position.x()), y(position.y()), z(position.z()), color(color) {}

    QVector3D position() const { return {x, y, z}; }
    bool operator==(const ColoredVertex&) const = default;
};

static_assert(sizeof(ColoredVertex) == 16);

struct VertexRange {
    int first = 0;
    int count = 0;
};

/// The drawing elements of one kind. The last two lists have one entry for each element.
struct ElementVertices {
    std::vector<ColoredVertex> vertices;
    std::vector<int> elementIndices; ///< Into the drawing's list of that kind; -1 for an element not stored yet.
    std::vector<bool> locked;
};

struct PointLabel {
    QString name;
    QString code;
};

/// A drawing as it is drawn and snapped to, relative to the view's world centre. The lists of one kind run parallel.
struct GeometryDataBatch {
    ElementVertices lines;
    std::vector<VertexRange> lineRanges;
    std::vector<float> lineWidths;

    ElementVertices circles;
    std::vector<VertexRange> circleRanges;
    std::vector<float> circleWidths;
    std::vector<ColoredVertex> circleCenters;
    std::vector<float> circleRadii;

    ElementVertices points;
    std::vector<PointLabel> pointLabels;

    ElementVertices measurements;
    std::vector<VertexRange> measurementRanges;
    std::vector<float> measurementWidths;
    /// The indices count from the first vertex of their measurement.
    std::vector<std::array<std::uint64_t, 3>> measurementTriangles;
    std::vector<VertexRange> measurementTriangleRanges;
};

} // namespace RenderUtility
