/// From photographs to an oriented, coloured scene that is placed on its telemetry.
#pragma once

#include "orientation/pipeline/bundle_adjustment_options.h"
#include "project/images/image_set.h"

#include <QCoreApplication>

class BundleAdjustment {
    Q_DECLARE_TR_FUNCTIONS(MorReconstruction)

public:
    /// Throws `std::runtime_error` for an image set without photographs.
    explicit BundleAdjustment(MorvaneImageSet::Ptr images);

    /// Orients the enabled photographs afresh, on a worker thread if wished; nothing else may change the image set
    /// meanwhile. Only at the very end do its scene and its backup receive the result, so a failure
    /// (`std::runtime_error`) or a stop (`StopError`) leaves both as they were. Options outside their limits are
    /// refused (`FieldRangeError`) before anything is touched. The last status names the enabled photographs that could
    /// not be oriented, if any, and so does the log.
    void run(const MorBundleAdjustmentOptions& options, Approximator::Proxy& progress);

private:
    void prepareWorkingFolder() const;
    /// The working folder keeps the report of the run, failed or not, and nothing else.
    void keepOnlyTheReport() const;
    void reportUnoriented(Approximator::Proxy& progress) const;
    void runBundleAdjustment(const MorBundleAdjustmentOptions& options, Approximator::Proxy& progress);

    MorvaneImageSet::Ptr m_images;
};

/// The file names of the enabled photographs that have no orientation, in the order of their views.
QStringList unorientedPhotographs(const MorvaneImageSet& images);
/// What a run says of those, in the user's language, naming them; empty when every enabled photograph is oriented.
QString unorientedNote(const MorvaneImageSet& images);

/// Whether a run with this choice ends with an adjustment to the telemetry of the enabled photographs.
bool wantsTelemetryOrientation(const MorvaneImageSet& images,
                               MorBundleAdjustmentOptions::OrientateWithTelemetryData choice);
