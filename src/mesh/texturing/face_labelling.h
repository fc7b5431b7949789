#pragma once

#include "geometry/mesh/mesh_edges.h"
#include "mesh/texturing/texturing_scene.h"

/// For each triangle the view that colours it, or `noViewLabel`. Views that show a triangle large and sharp are
/// preferred, and so are few seams. Throws what `PhotographPass::run` throws.
std::vector<ViewLabel> calculateFaceLabels(const TexturingScene& scene, std::span<const FacePair> adjacentFaces,
                                           bool photoconsistencyCheck, Approximator::Proxy& progress);

/// The seconds that `calculateFaceLabels` is foreseen to take, from the triangles and the photographs alone.
double foreseenLabellingSeconds(const TexturingScene& scene, bool photoconsistencyCheck);
