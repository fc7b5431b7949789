/// What the two parts of the depth maps' stage cost on a job, from what it knows before they begin: the preparation
/// reads and undistorts every photograph at its full size and writes it at the level's scale, the maps sweep their
/// pixels against their sources. They weigh the parts of the stage's bar, so that the stage's rate over its first
/// seconds says how long its maps will take. Only their ratio matters: both go on all cores.
#pragma once

#include "core/progress/approximator.h"

#include <QSize>

#include <memory>
#include <vector>

class MorvaneImageSet;

struct DepthMapWork {
    /// The views that have a depth map.
    double views = 0;
    /// Of all those views together: their photographs at full size, and their maps at the level's scale.
    double photoMegapixels = 0;
    double mapMegapixels = 0;
    /// The photographs that each map is compared with, at most.
    double sourcesPerMap = 0;
    float levelExponent = 0;
};

/// The work of the depth maps of the photographs of `sizes` at `levelExponent`, each compared with up to
/// `maxSourceViews` of the others.
DepthMapWork depthMapWork(const std::vector<QSize>& sizes, float levelExponent, int maxSourceViews);
/// Of the image set's views that the depth maps take: the enabled ones with a pose and a camera.
DepthMapWork depthMapWork(const MorvaneImageSet& images, float levelExponent, int maxSourceViews);

/// Seconds on eight cores, as measured on the walked jobs.
double depthMapPreparationSeconds(const DepthMapWork& work);
double depthMapComputationSeconds(const DepthMapWork& work);

/// The stage's bar in its preparation and its maps, weighed by their seconds on `work`.
std::shared_ptr<Approximator::Main> splitDepthMapStage(Approximator::Proxy& progress, const DepthMapWork& work);
