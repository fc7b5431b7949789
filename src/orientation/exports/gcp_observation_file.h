/// The file of GCP image positions. Each line is one observation, without quoting:
///
///     GCP name;image name without its last suffix;x;y;enabled
///
/// Of GCPs or images with equal names the first is meant. Any flag other than "0" means enabled.
#pragma once

#include "image/scene/bundle.h"

/// A line of the file that could not be used, counted from 1, and why: `name` is the GCP or image name that matches
/// nothing.
struct SkippedObservationLine {
    enum class Reason { FieldCount, UnknownGcp, UnknownImage, BadNumber };
    std::int64_t line = 0;
    Reason reason = Reason::FieldCount;
    QString name;
};

/// Replaces the bundle's `ground_control_points` by the file's, which are not yet triangulated. Lines that do not fit
/// are skipped, and listed in `skipped` unless it is null. False, with nothing changed, when the file cannot be read or
/// has no usable line. Emits nothing.
[[nodiscard]] bool readGcpObservations(Bundle& bundle, const QString& path,
                                       std::vector<SkippedObservationLine>* skipped = nullptr);

/// `bundle` names the points and the views; one that it lacks is a `std::out_of_range`. On false or an exception an
/// earlier file is still there.
[[nodiscard]] bool writeGcpObservations(const Bundle& bundle, const Bundle::ById<BundleGroundControlPoint>& points,
                                        const QString& path);
