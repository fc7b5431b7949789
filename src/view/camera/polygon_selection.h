/// Finds what is seen inside a polygon drawn on the window (odd-even rule), and inside the clip box while that clips.
/// Hidden points count too; nothing behind the camera or beyond the far plane does. Indices come in ascending order.
#pragma once

#include <Eigen/Core>
#include <QPolygon>
#include <QVector3D>

#include <span>
#include <vector>

class MorvaneCloud;
class QvRenderAreaCamera;

namespace RenderUtility {

/// Of the cloud's shown points in visible classes. Runs on all cores.
std::vector<std::size_t> selectPointsInPolygon(const MorvaneCloud& cloud, const QvRenderAreaCamera& camera,
                                               const QPolygon& polygon);

/// `positions` are offsets from the world point `origin`.
std::vector<std::size_t> selectPositionsInPolygon(std::span<const QVector3D> positions, const Eigen::Vector3d& origin,
                                                  const QvRenderAreaCamera& camera, const QPolygon& polygon);

} // namespace RenderUtility
