/// What the snappers read of the CAD tool controller's drawing plane and current item: the previous vertex of the
/// polyline being drawn, the plane's axes, and the point that the tool UCS makes of a hovered position.
///
/// Positions are offsets from the view origin `origin`; the item's and the CAD data's own origins are converted.
#pragma once

#include "view/cad/tools/controller.h"

#include <optional>
#include <utility>

namespace snapping {

/// The vertex before the current one of the line or measurement that the current item draws or edits vertex by
/// vertex, as the item holds it. None for another item or the first vertex.
std::optional<Eigen::Vector3f> previousItemVertex(const cad::Controller& controller, const Origin& origin);

/// The reference of a perpendicular: for an item that edits a stored polyline, that element's stored vertex at the
/// item's vertex index; otherwise `previousItemVertex`.
std::optional<Eigen::Vector3f> perpendicularReference(const cad::Controller& controller, const Origin& origin);

/// The position that the controller would take of `position` (`cad::Controller::resolveInputPoint`), relative to
/// `origin`: unchanged without plane points or while a guide line or a crossing of guide lines is hovered; otherwise
/// laid onto the plane and, under the tool UCS with a `reference`, onto the nearer of the two axis lines through it.
Eigen::Vector3f constrainPoint(const cad::Controller& controller, const Eigen::Vector3f& position, const Origin& origin,
                               const std::optional<Eigen::Vector3f>& reference);

/// Where the segment from `a` to `b` meets the guide line from `from` through `through`, all in one plane within a
/// tolerance that grows with the size of the coordinates. None for a guide of no length or lines near parallel.
std::optional<Eigen::Vector3f> guideCrossing(const Eigen::Vector3f& a, const Eigen::Vector3f& b,
                                             const Eigen::Vector3f& from, const Eigen::Vector3f& through);

} // namespace snapping
