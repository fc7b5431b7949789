/// What the stages of a reconstruction from depth maps cost, from the sizes that the job knows before it begins and
/// those it learns as it goes: the photographs and their depth maps' pixels, the mesh's triangles and extent, the
/// texture's texels and the true orthophoto's pixels. They weigh the stages' parts of the bar, so that the bar moves as
/// evenly as the work does and the job's rate so far says how long the rest will take. Only their ratios matter; they
/// are wall seconds on eight shared cores, as the true orthophoto's model is, measured on flights of 18 to 168
/// photographs at each level.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "dense/surface/mesh_from_images.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"

#include <optional>

class MorvaneImageSet;
class MorvaneMesh;

struct ReconstructionSizes {
    /// The oriented photographs, each of which has a depth map, and the megapixels of each photograph and each map.
    double views = 0;
    double photoMegapixels = 0;
    double depthMapMegapixels = 0;
    /// What a pixel of a map costs at their level.
    double depthMapSecondsPerMegapixel = 0;
    /// The megapixels of each photograph as its texture reads it; 0 for no texture.
    double textureMegapixels = 0;
    /// The mesh's triangles: at first a guess from the depth maps within the most that its simplification leaves, then
    /// what its surface has within that.
    double triangles = 0;
    /// The true orthophoto's triangles, texels and pixels; none for no orthophoto. At first its frame is the ground
    /// that most landmarks lie on, then that of the mesh's surface.
    std::optional<TrueOrthophotoWork> orthophoto;
    /// The share of their measured seconds that the stages on all cores take on this machine: the depth maps and their
    /// fusion, whose seconds were measured on eight cores. The surface, the texture and the true orthophoto go hardly
    /// faster on more and keep theirs.
    double allCoresShare = 1;
};

/// The sizes before anything is computed. `dense` is null for no depth maps, `mesh` for no mesh; `orthophotoResolution`
/// is in metres a pixel, none for no orthophoto, which is drawn only of a textured mesh.
ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh, std::optional<double> orthophotoResolution);
/// Once the surface is made, before its texture: its triangles within `maxTriangles`, and the frame and triangles of
/// the true orthophoto at `orthophotoResolution`, whose texels are still those that the photographs are foreseen to
/// give.
void learnSurface(ReconstructionSizes& sizes, const MorvaneMesh& surface, std::uint64_t maxTriangles,
                  std::optional<double> orthophotoResolution);

double depthMapSeconds(const ReconstructionSizes& sizes);
/// Filtering the depth maps and fusing their points into the cloud.
double cloudFusionSeconds(const ReconstructionSizes& sizes);
/// The surface from the depth maps and its clean-up.
double surfaceSeconds(const ReconstructionSizes& sizes);
/// The simplification, colours and texture of the surface.
double finishingSeconds(const ReconstructionSizes& sizes);
/// By the measured model of the drawing; 0 for no orthophoto.
double trueOrthophotoSeconds(const ReconstructionSizes& sizes);
