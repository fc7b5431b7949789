#pragma once

#include "multiview/camera/similarity3.h"
#include "orientation/georeferencing/gcp_records.h"

#include <QDir>

#include <functional>

enum class GcpAdjustmentResult { Adjusted, TooFewGcps, ContradictoryGcps, NoSolution };

/// Moves the scene by `placement` and adjusts it to its ground control points and, unless it is local, its telemetry.
/// Then triangulates all its points, the validation points too. `bundle` changes only on success, and emits nothing.
/// `haltCheck` may be empty; it may block, and what it throws passes through.
GcpAdjustmentResult adjustToGcps(Bundle& bundle, const QDir& baseFolder, const multiview::Similarity3& placement,
                                 const std::function<void()>& haltCheck);
