#pragma once

#include "core/progress/approximator.h"
#include "multiview/camera/similarity3.h"
#include "orientation/georeferencing/gcp_records.h"

#include <QDir>

/// `TurnedOver`: the GCPs would stand the block on its head, as a list with two of its axes swapped does.
enum class GcpAdjustmentResult { Adjusted, TooFewGcps, ContradictoryGcps, NoSolution, TurnedOver };

/// Moves the scene by `placement` and adjusts it to its ground control points and, unless it is local, its telemetry.
/// A GCP with an entry in `accuracies` (a root mean square distance in project units, above 0) moves under a prior at
/// its surveyed position, so that the block bends to it only as far as its accuracy asks; one without is held there.
/// Then triangulates all its points, the validation points too. `bundle` changes only on success, and emits nothing.
/// `haltCheck` blocks while its job is paused and throws `StopError` once it is stopped; a default one never halts.
/// `progress`, when given, moves on as the solver comes towards its end.
GcpAdjustmentResult adjustToGcps(Bundle& bundle, const QDir& baseFolder, const multiview::Similarity3& placement,
                                 const Bundle::ById<double>& accuracies, const Approximator::HaltCheck& haltCheck,
                                 std::shared_ptr<Approximator::Stepper> progress = nullptr);
