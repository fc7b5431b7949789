#pragma once

#include "app/commands/command_group.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"

class TrueOrthophotoCalculation;
namespace Approximator {
class Proxy;
}

/// The orthophoto seen from above: traditional (mosaicked from the photographs over a DSM) or true (drawn off screen
/// from a textured mesh or a point cloud). A new orthophoto is added to the project, copied into the results folder
/// when it is traditional, and the project is autosaved.
/// Their texts are in the window's context, "QvMorvane".
class OrthophotoCommands : public CommandGroup {
public:
    explicit OrthophotoCommands(WindowHost& host);

    /// Asks for the source and the resolution.
    void calculateDof();

    /// `resolution` is in metres a pixel. The cloud wins over the mesh; a mesh that is neither textured nor a DSM is
    /// an error of the job. Null when nothing was computed, also without a source, when no job runs at all.
    MorvaneDOF::Ptr calculateDof(const MorvaneMesh::Ptr& mesh, double resolution,
                                 const MorvanePointCloud::Ptr& cloud = nullptr);

    /// Runs it from a job: its surface is made, and it is destroyed, on the main thread. Null when it gave nothing;
    /// what it throws is passed on.
    static MorvaneDOF::Ptr renderTrueOrthophoto(std::unique_ptr<TrueOrthophotoCalculation> calculation,
                                                double resolution, const QString& name, Approximator::Proxy& progress);

    QAction* calculateDofAction;
};
