/// Edits of a profile's line and annotations. None of them emits: after changing the line, call
/// `computeProfileLine3d` and then `notifyModelChanged()`. Indices outside the line are ignored.
#pragma once

#include "project/results/profile.h"

#include <optional>

/// Lays `line2d` along the definition line and stores the result as `line3d`, relative to the origin. Vertices beyond
/// the end of the definition line are left out.
const std::vector<Eigen::Vector3d>& computeProfileLine3d(MorvaneProfile& profile);

/// `after` is -1 for a new first vertex.
void insertProfileLineVertex(MorvaneProfile& profile, const QPointF& point, int after);
/// Keeps `a` and `b`, which may come in either order.
void removeProfileLineVerticesBetween(MorvaneProfile& profile, int a, int b);
void removeProfileLineVertices(MorvaneProfile& profile, std::vector<int> indices);

/// An annotation with a free name ("#3") on the line straight above or below `point`, if the line reaches there.
/// The caller adds it to the profile.
std::optional<MorvaneProfile::Annotation> annotationAtPoint(const MorvaneProfile& profile, const QPointF& point);
