/// The heart of the volume calculation. Two surfaces are laid over each other in plan and cut into triangles on which
/// both are flat, so the sums over these are exact whatever the two triangulations.
#pragma once

#include "core/progress/approximator.h"
#include "project/results/volume.h"
#include "survey/plan/boundary.h"

/// Some triangles of a mesh, all of which have an area in plan.
struct SurfacePart {
    const MorvaneMesh& mesh;
    std::span<const std::uint32_t> triangles;
};

/// A volume with its four figures and the shapes of its three meshes, which lie at the origin of `before`.
/// `boundary` is relative to that origin too; without one, all that both parts cover is measured.
MorvaneVolume::Ptr overlaySurfaces(const SurfacePart& before, const SurfacePart& after, const Boundary* boundary,
                                   Approximator::Proxy& progress);
