#pragma once

#include "geometry/mesh/mesh_edges.h"
#include "mesh/texturing/texturing_scene.h"

/// What `calculateFaceLabels` foresees that it will take, in seconds on eight shared cores, the units of the texture's
/// other steps: each photograph is read at full resolution, each view tests each triangle, and the labelling weighs
/// each view that shows each triangle, a fifth of the views until it has counted them.
double faceLabellingSeconds(const TexturingScene& scene);

/// For each triangle the view that colours it, or `noViewLabel`. Views that show a triangle large and sharp are
/// preferred, and so are few seams. Throws what `PhotographPass::run` throws.
std::vector<ViewLabel> calculateFaceLabels(const TexturingScene& scene, std::span<const FacePair> adjacentFaces,
                                           bool photoconsistencyCheck, Approximator::Proxy& progress);
