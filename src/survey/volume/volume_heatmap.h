/// The picture of a volume in the 2D views: how thick its fill or cut is at each place.
#pragma once

#include "core/progress/approximator.h"
#include "geometry/mesh/ray_intersection.h"

#include <QImage>

/// Thicknesses above `lower` are coloured; the gradient ends at `upper`. Both are positive for cut too.
struct HeatmapRange {
    double lower = 0;
    double upper = 1;
    QRgb lowColor = 0;
    QRgb highColor = 0;
};

struct HeatmapRanges {
    HeatmapRange fill;
    HeatmapRange cut;
};

struct VolumeHeatmapGenerator {
    const HeatmapRanges* ranges = nullptr;
    /// Its hits on the difference surface have the thickness as z. Asked from several threads at once.
    const Abstract2DRayIntersectionCalculator<double>* valueSource = nullptr;
    QRectF worldRect; ///< Pixel (0, 0) shows its `topLeft()`.
    QSize imageSize;

    /// ARGB32: transparent beside the volume, black where neither range applies. Fill wins where both do.
    /// Throws `std::runtime_error` without ranges or source, `std::bad_alloc` and `StopError`.
    QImage generateVolumeHeatmap(Approximator::Proxy* progress = nullptr) const;
};
