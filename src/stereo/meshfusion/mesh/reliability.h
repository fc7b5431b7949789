/// How well the depth maps support the vertices of a mesh.
#pragma once

#include "stereo/meshfusion/view_loader.h"

namespace stereo::meshfusion {

/// The vote of one view on a point that lies `distance` in front of the surface it saw: 1 within `band`, falling to 0
/// at two bands behind the surface and to -1 at three bands in front.
float reliabilityVote(float distance, float band);

/// Sets each vertex's reliability to the sum of the votes of all views.
/// `afterView`, when given, is called after each view.
void computeMeshReliability(MeshIO::Mesh& mesh, const ViewLoader& views, const IntegrationOptions& options,
                            const std::function<void()>& afterView = {});

} // namespace stereo::meshfusion
