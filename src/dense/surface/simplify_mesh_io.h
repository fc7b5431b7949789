#pragma once

#include "stereo/meshfusion/mesh/mesh.h"

#include <functional>

/// The simplifier that the mesh fusion is given. Border vertices stay, so that the fusion's pieces still meet; so do
/// all that `movable` does not list, unless it is null. The result has no reliability scores. `done` is told the share
/// of the simplification done, as `MeshSimplifier::report` is.
stereo::MeshIO::Mesh simplifyMeshIO(const stereo::MeshIO::Mesh& mesh, std::size_t targetCount,
                                    const std::vector<int>* movable, const std::function<void(double)>& done = {});
