/// The orthophotos that the window's commands make, from a job's worker: the true one drawn off screen from a textured
/// mesh or a point cloud, and the traditional one mosaicked over a surface model, chosen by the source.
#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"

#include <Eigen/Core>

class CsHandler;
class MorvaneProject;
class TrueOrthophotoCalculation;

/// The source and resolution of an orthophoto. The cloud wins over the mesh; the batch dialog sets exactly the chosen
/// source.
struct OrthophotoCalculationOptions {
    using Ptr = std::shared_ptr<OrthophotoCalculationOptions>;

    MorvaneMesh::Ptr mesh;
    MorvanePointCloud::Ptr pointCloud;
    double resolution = 0; ///< Metres a pixel.
};

/// Runs `calculation` at `resolution` metres a pixel and names its orthophoto. Its OpenGL surface is made, and the
/// calculation destroyed, on the main thread, so this runs on a job's worker as on the main thread. Null when it gave
/// nothing; throws `std::runtime_error` when no surface can be had, and what the calculation throws.
MorvaneDOF::Ptr renderTrueOrthophoto(std::unique_ptr<TrueOrthophotoCalculation> calculation, double resolution,
                                     const QString& name, Approximator::Proxy& progress);

/// The true orthophoto of a cloud or a textured mesh, else the traditional one over a surface model, whose copy is
/// written into the results folder with `handler`; the new orthophoto is added to `project`. Null when the true
/// orthophoto gave nothing. Throws with the text to show for a mesh that is neither textured nor a surface model, when
/// no photograph sees the surface model, and when the copy cannot be written (after the orthophoto was added).
MorvaneDOF::Ptr calculateOrthophoto(MorvaneProject& project, const OrthophotoCalculationOptions& options,
                                    const CsHandler& handler, Approximator::Proxy& progress);

/// The true orthophoto of the mesh, or else of the cloud, drawn on the plane of `frame` (an orthoplane: the world from
/// the plane's frame), named after its source. Null when it gave nothing. Throws `std::runtime_error` for an untextured
/// mesh and without a source.
MorvaneDOF::Ptr orthophotoOnPlane(const MorvaneMesh::Ptr& mesh, const MorvanePointCloud::Ptr& cloud,
                                  const Eigen::Matrix4d& frame, double resolution, Approximator::Proxy& progress);
