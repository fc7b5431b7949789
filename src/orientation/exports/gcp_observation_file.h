/// The file of GCP image positions. Each line is one observation, without quoting:
///
///     GCP name;image name;x;y;enabled
///
/// An image is named by its file name with or without its last suffix, as written, or else in any case where that names
/// one image only. Of GCPs or images with equal names the first is meant. Any flag other than "0" means enabled.
#pragma once

#include "image/scene/bundle.h"

/// A line of the file, counted from 1, that could not be used, or that was used but is doubtful, and why: `name` is
/// the GCP or image name that matches nothing, and of a line without five fields the line as it stands. A mark
/// `CloseToOtherMark` lies within a few pixels of the mark of another GCP, `otherName`, in the same image, at line
/// `otherLine`; both are kept, though one of them is likely on the other's target. A line `Repeated` marks a GCP again
/// in an image: it replaces the mark of `otherLine`.
struct SkippedObservationLine {
    enum class Reason { FieldCount, UnknownGcp, UnknownImage, BadNumber, CloseToOtherMark, Repeated };
    std::int64_t line = 0;
    Reason reason = Reason::FieldCount;
    QString name;
    QString image;
    QString otherName;
    std::int64_t otherLine = 0;
    double pixels = 0;

    bool isUsed() const { return reason == Reason::CloseToOtherMark || reason == Reason::Repeated; }
};

/// Marks of two GCPs nearer than this in one photograph are likely on one target.
inline constexpr double kCloseMarkPixels = 5;

/// Replaces the bundle's `ground_control_points` by the file's, which are not yet triangulated. Lines that do not fit
/// are skipped, and listed in `skipped` unless it is null. False, with nothing changed, when the file cannot be read or
/// has no usable line. Emits nothing.
[[nodiscard]] bool readGcpObservations(Bundle& bundle, const QString& path,
                                       std::vector<SkippedObservationLine>* skipped = nullptr);

/// `bundle` names the points and the views; one that it lacks is a `std::out_of_range`. On false or an exception an
/// earlier file is still there.
[[nodiscard]] bool writeGcpObservations(const Bundle& bundle, const Bundle::ById<BundleGroundControlPoint>& points,
                                        const QString& path);
