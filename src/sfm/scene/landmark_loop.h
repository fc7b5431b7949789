/// The parallel loop over the landmarks of a scene.
#pragma once

#include "sfm/scene/sfm_data.h"

#include <cstddef>
#include <functional>

namespace multiview::sfm {

/// Calls `keep` for every landmark, from several threads, and removes those for which it gives false. `keep` may
/// change the landmark it is given. Returns the number removed; an exception passes on to the caller.
std::size_t retainLandmarks(Landmarks& landmarks, const std::function<bool(Landmark&)>& keep);

} // namespace multiview::sfm
