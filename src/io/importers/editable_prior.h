#pragma once

#include "image/scene/bundle.h"

/// A copy of the view's pose prior, or a new one. Importers fill the copy and store it only once it is complete.
inline BundlePosePrior editablePrior(const Bundle& scene, const View& view) {
    const auto found = scene.poses_prior.find(view.id_pose);
    BundlePosePrior prior = found == scene.poses_prior.end() ? BundlePosePrior() : found->second;
    prior.id_view = view.id_view;
    return prior;
}
