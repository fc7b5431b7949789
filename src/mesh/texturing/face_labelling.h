#pragma once

#include "geometry/mesh/mesh_edges.h"
#include "mesh/texturing/texturing_scene.h"

#include <functional>
#include <optional>

/// For each triangle the view that colours it, or `noViewLabel`. Views that show a triangle large and sharp are
/// preferred, and so are few seams. Throws what `PhotographPass::run` throws.
///
/// Its parts before the cuts run on all cores and measure how long the steps on all cores take on this machine for
/// each second that weighs them: first once a quarter of the photographs' views is done, where those have run long
/// enough to tell, and again before the cuts begin, where the parts are foreseen to take long enough. At each measure
/// it weighs those parts again at that pace, against the cuts at the scene's `cutsPace`, and tells
/// `allCoresPaceMeasured`: the first from the thread that reports the views, the second on the calling thread. The
/// cuts measure their own pace against the model's once half of them is done, where they have run long enough to tell,
/// weigh their rest at it and tell `cutsPaceMeasured`, from the thread that reports them. `secondsWorked` tells the
/// seconds since the labelling began, the steady clock's where none.
std::vector<ViewLabel> calculateFaceLabels(const TexturingScene& scene, std::span<const FacePair> adjacentFaces,
                                           bool photoconsistencyCheck, Approximator::Proxy& progress,
                                           const std::function<void(double)>& allCoresPaceMeasured = {},
                                           const std::function<void(double)>& cutsPaceMeasured = {},
                                           const std::function<double()>& secondsWorked = {});

/// The seconds that `calculateFaceLabels` is foreseen to take, from the triangles and the photographs alone: its parts
/// on all cores at `allCoresPace`, its cuts at `cutsPace` where given, else at the scene's.
double foreseenLabellingSeconds(const TexturingScene& scene, bool photoconsistencyCheck, double allCoresPace = 1,
                                std::optional<double> cutsPace = {});
