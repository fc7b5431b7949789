#pragma once

#include "app/commands/command_group.h"

class MorvaneMesh;

/// The mesh made by other means than from a cloud or the photographs: triangulated from the points and lines of CAD
/// layers. Its texts are in the window's context, "QvMorvane".
class SurfaceReconstructionCommands : public CommandGroup {
public:
    SurfaceReconstructionCommands(WindowHost& host, ProjectHost& projects);

    /// Asks for the layers, triangulates their points and line vertices in plan, and shows the mesh, coloured by
    /// height and shaded, in the mesh tab. Returns null, adding nothing, when cancelled or when no mesh came out.
    std::shared_ptr<MorvaneMesh> triangulateMeshFromCAD();

    QAction* triangulateMeshAction;

private:
    /// Makes the mesh tab current, with the mesh coloured by height and shaded in the 3D view.
    void showNewMesh(const MorvaneMesh& mesh);

    ProjectHost& m_projects;
};
