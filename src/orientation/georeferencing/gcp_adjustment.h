#pragma once

#include "core/progress/approximator.h"
#include "multiview/camera/similarity3.h"
#include "orientation/georeferencing/gcp_records.h"

#include <QDir>

enum class GcpAdjustmentResult { Adjusted, TooFewGcps, ContradictoryGcps, NoSolution };

/// Moves the scene by `placement` and adjusts it to its ground control points and, unless it is local, its telemetry.
/// Then triangulates all its points, the validation points too. `bundle` changes only on success, and emits nothing.
/// `haltCheck` blocks while its job is paused and throws `StopError` once it is stopped; a default one never halts.
/// `progress`, when given, moves on as the solver comes towards its end.
GcpAdjustmentResult adjustToGcps(Bundle& bundle, const QDir& baseFolder, const multiview::Similarity3& placement,
                                 const Approximator::HaltCheck& haltCheck,
                                 std::shared_ptr<Approximator::Stepper> progress = nullptr);
