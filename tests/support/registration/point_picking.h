/// Picking the pairs of a point-pair registration as a user does: with the pointer in the two 3D views of the dialog,
/// on the points that each view's snapper offers.
#pragma once

#include "project/cloud/cloud.h"

#include <QImage>
#include <QPointF>

#include <chrono>
#include <optional>
#include <vector>

class PointPickerWidgetArea;
class QWidget;

namespace support {

/// The positions about a pixel, nearest first, out to `reach` pixels.
std::vector<QPointF> around(const QPointF& centre, int reach);

/// The cloud point that the area's snapper offers with the pointer at `at`, if any. The snapper answers the move at
/// once once its search trees are built; `patience` is for those.
std::optional<Eigen::Vector3d> hoverAt(PointPickerWidgetArea& area, const QPointF& at,
                                       std::chrono::milliseconds patience = {});

/// Picks, near where `aim` of the source shows, a point that the source's view offers, and then the point of the
/// target that `sameAs` gives for it in the target's view: a pair of one point of the site. False when no such pair
/// was found. `target` holds the source's points in their order, each moved alike.
bool pickPair(PointPickerWidgetArea& sourceArea, const MorvaneCloud& source, PointPickerWidgetArea& targetArea,
              const MorvaneCloud& target, const Eigen::Vector3d& aim);

/// Waits until the area's point tool is on and its snapper ready, with the view at rest.
[[nodiscard]] bool waitUntilReadyToPick(PointPickerWidgetArea& area);

/// The window with the last frames of the areas' views painted in: a grab of a dialog leaves OpenGL views empty.
QImage withFrames(QWidget& window, const std::vector<PointPickerWidgetArea*>& areas);

} // namespace support
