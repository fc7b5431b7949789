/// The last steps of every full 3D mesh that a job computes: simplification, colours and texture.
#pragma once

#include "core/progress/approximator.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"

class MeshColorizer;
class MeshSimplification;
class MeshTexturizer;

/// A texturizer of `images` at full resolution, with the photo-consistency check and colour correction: the one that
/// the window's meshes are textured with, at the level that its dialogs set.
std::shared_ptr<MeshTexturizer> makeMeshTexturizer(const MorvaneImageSet::Ptr& images);

/// Simplifies a fresh mesh to the simplification's limit when it has more triangles (replacing `mesh`, whose name the
/// new one keeps), then colours and textures it with those that are given, on two parts of `progress`. The colorizer
/// and the texturizer are left without a mesh. Throws what they throw, and `StopError`.
void finishMesh(MorvaneMesh::Ptr& mesh, const MeshSimplification& simplification, MeshColorizer* colorizer,
                MeshTexturizer* texturizer, Approximator::Proxy& progress);
