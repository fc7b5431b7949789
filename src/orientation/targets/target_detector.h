/// The family of detectors that find the printed targets of ground control points in photographs.
/// Pixel (0, 0) is the centre of the top-left pixel.
#pragma once

#include "image/scene/bundle.h"

#include <QPointF>

class QDir;

namespace Approximator {
class Proxy;
}

namespace cv {
class Mat;
}

struct TargetRequest {
    QPointF pixel; ///< About where the target is.
    double size;   ///< In pixels.
};

struct TargetHit {
    QPointF pixel;
    bool found = false;
};

namespace TargetDetectors {

/// By view id, then by the id of the GCP or tag.
using PixelsByView = Bundle::ById<Bundle::ById<QPointF>>;

class AbstractTargetDetector {
public:
    virtual ~AbstractTargetDetector() = default;
    virtual GcpDetectionKind mode() const = 0;
    virtual GcpDetectorType detectorType() const = 0;
};

/// Searches whole photographs for targets that say which GCP they are.
class AutomaticTargetDetector : public AbstractTargetDetector {
public:
    GcpDetectionKind mode() const final { return GcpDetectionKind::Automatic; }

    /// The views' paths are relative to `baseFolder`. `progress` may be null. Throws `StopError`.
    virtual PixelsByView detect(const Bundle& bundle, const QDir& baseFolder,
                                const Bundle::ById<BundleGroundControlPointPrior>& priors,
                                Approximator::Proxy* progress) = 0;
};

/// Searches around a predicted pixel. It has no state, so threads may share it. Images are 8-bit blue, green, red.
class SemiAutomaticTargetDetector : public AbstractTargetDetector {
public:
    GcpDetectionKind mode() const final { return GcpDetectionKind::SemiAutomatic; }

    /// Searches a window ten target sizes wide for each request. A target that is not found keeps the request's pixel;
    /// a request without a usable size gets no entry.
    Bundle::ById<TargetHit> detectInRegion(const cv::Mat& image, const Bundle::ById<TargetRequest>& requests) const;

    /// In project units; 0 for the parameters of another kind of target.
    virtual double targetSize(const AbstractGCPParameters& parameters) const = 0;
    /// Found only when the window holds exactly one target, about `size` pixels wide.
    virtual TargetHit detect(const cv::Mat& window, double size) const = 0;

protected:
    static constexpr double kSmallestTargetPixels = 4;
};

/// Null unless the target is of that mode. `parameters` may be null.
std::unique_ptr<AutomaticTargetDetector> makeAutomaticDetector(const AbstractGCPParameters* parameters);
std::unique_ptr<SemiAutomaticTargetDetector> makeSemiAutomaticDetector(const AbstractGCPParameters* parameters);

} // namespace TargetDetectors
