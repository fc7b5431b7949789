/// The step objects that the window's processing commands make for one opening of their popups, for the tests that
/// open every popup.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "dense/surface/surface_reconstruction.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/mesh_to_point_cloud_converter.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "orientation/pipeline/bundle_adjustment_options.h"
#include "ortho/dsm/dsm_calculation.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "survey/contour/contour_lines_calculation.h"

#include <QDir>

#include <cstdint>
#include <memory>

namespace support {

struct ProcessingSteps {
    MorBundleAdjustmentOptions adjustment;
    DenseReconstructionOptions::Ptr dense;
    SurfaceReconstructionOptions surface;
    MorDsmCalculation::Options dsm;
    MeshCalculation mesh{QDir("/tmp")};
    MeshSimplification simplification;
    std::shared_ptr<MeshTexturizer> texturing = std::make_shared<MeshTexturizer>();
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
    MorContourLinesCalculation contours;
    bool simplify = false;
    MeshToPointCloudConverter converter;
    std::uint64_t view = 0;
};

} // namespace support
