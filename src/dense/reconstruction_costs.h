/// What the steps of a reconstruction from depth maps cost, from the sizes that the job knows before it begins and
/// those it learns as it goes: the photographs and their depth maps' pixels, the mesh's triangles, the true
/// orthophoto's pixels. They weigh the steps' parts of the bar, so that the bar moves as evenly as the work does and
/// the job's rate so far says how long the rest will take. Only their ratios matter; they are seconds of eight cores,
/// measured on flights of 18 to 168 photographs at each level.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "dense/surface/mesh_from_images.h"

#include <optional>

class MorvaneImageSet;
class MorvaneMesh;

struct ReconstructionSizes {
    /// The oriented photographs, each of which has a depth map, and the megapixels of each map.
    double views = 0;
    double depthMapMegapixels = 0;
    /// What a pixel of a map costs at their level.
    double depthMapSecondsPerMegapixel = 0;
    /// The megapixels of each photograph as its texture reads it.
    double textureMegapixels = 0;
    /// The mesh's triangles: at first the most that its simplification leaves, or a guess from the depth maps.
    double triangles = 0;
    /// The true orthophoto's, once the mesh tells its extent. The landmarks' extent does not tell it: where a surface
    /// is kept to the ground that the photographs see well, they reach many times as far.
    double orthophotoPixels = 0;
};

/// The sizes before anything is computed. `dense` is null for no depth maps, `mesh` for no mesh.
ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh);
/// Once the mesh is made: its triangles and the pixels of its true orthophoto at `orthophotoResolution`.
void learnMesh(ReconstructionSizes& sizes, const MorvaneMesh& mesh, std::optional<double> orthophotoResolution);

/// Each in seconds of eight cores.
double depthMapSeconds(const ReconstructionSizes& sizes);
/// Filtering the depth maps and fusing their points into the cloud.
double cloudFusionSeconds(const ReconstructionSizes& sizes);
/// The surface from the depth maps, its clean-up and its simplification.
double surfaceSeconds(const ReconstructionSizes& sizes);
double textureSeconds(const ReconstructionSizes& sizes);
double trueOrthophotoSeconds(const ReconstructionSizes& sizes);
