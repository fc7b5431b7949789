/// Fills the render batches of a drawing: flat arrays of coloured vertices and per-element attributes, relative to the
/// view's scene origin. One batch mirrors the whole drawing (elements on visible layers), the other the one element
/// that the CAD tools draw or edit, whatever its layer.
#pragma once

#include "project/cad/geometry_data.h"
#include "view/cad/tools/geometry_data_current_item.h"
#include "view/camera/vertices.h"

#include <QRgb>

#include <memory>
#include <optional>

namespace RenderUtility {

/// The bounding box of what was appended, in view space. Reset before the first append.
struct BatchBounds {
    Eigen::Vector3d minimum = Eigen::Vector3d::Constant(std::numeric_limits<double>::max());
    Eigen::Vector3d maximum = Eigen::Vector3d::Constant(std::numeric_limits<double>::lowest());

    void extend(const QVector3D& position);
    bool isEmpty() const { return (minimum.array() > maximum.array()).any(); }
};

/// `color` if present, else `fallback`; opaque black becomes opaque white either way, so that it shows on the view's
/// dark background.
QRgb displayColor(const std::optional<QRgb>& color, QRgb fallback);

/// How many straight segments draw a circle of `radius` within `tolerance`: at least 16, computed in double and
/// bounded, so that no radius asks for an unbounded vertex list.
int circleSegmentCount(double radius, double tolerance);

/// The circle in its horizontal plane, n + 1 vertices of which the last repeats the first.
std::vector<ColoredVertex> tessellateCircle(const drawing::Circle& circle, const Eigen::Vector3d& offset,
                                            RgbColor color);

/// Clears `batch` and appends every element on a visible layer. The first call moves a zero `sceneOrigin` to the
/// drawing's origin.
void appendGeometryData(const std::shared_ptr<MorvaneGeometryData>& data, Eigen::Vector3d& sceneOrigin,
                        BatchBounds& bounds, GeometryDataBatch& batch);

/// Clears `batch` and appends the current item's element, if any; `data` (may be null) gives its layer.
void appendCurrentItem(const GeometryDataCurrentItem& item, const std::shared_ptr<MorvaneGeometryData>& data,
                       Eigen::Vector3d& sceneOrigin, BatchBounds& bounds, GeometryDataBatch& batch);

/// `offset` is the element's origin minus the scene origin. Unless `force` is set, an element on a hidden layer is
/// left out.
void appendLine(const MorvaneGeometryData* data, const Eigen::Vector3d& offset, const drawing::Line& line, int index,
                GeometryDataBatch& batch, BatchBounds& bounds, bool force);
void appendCircle(const MorvaneGeometryData* data, const Eigen::Vector3d& offset, const drawing::Circle& circle,
                  int index, GeometryDataBatch& batch, BatchBounds& bounds, bool force);
void appendPoint(const MorvaneGeometryData* data, const Eigen::Vector3d& offset, const drawing::Point& point, int index,
                 GeometryDataBatch& batch, BatchBounds& bounds, bool force);
void appendMeasurement(const MorvaneGeometryData* data, const Eigen::Vector3d& offset,
                       const drawing::Measurement& measurement, int index, GeometryDataBatch& batch,
                       BatchBounds& bounds, bool force);

/// The layer of `layerId`, or one without colour or weight that is neither visible nor locked.
drawing::Layer layerOf(const MorvaneGeometryData* data, int layerId);

} // namespace RenderUtility
