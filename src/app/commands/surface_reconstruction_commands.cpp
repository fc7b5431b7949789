#include "app/commands/surface_reconstruction_commands.h"

#include "compute/device_list.h"
#include "dense/surface/surface_reconstruction.h"
#include "project/project.h"

void SurfaceReconstructionCommands::reconstructSurface() {
    const auto project = this->project();
    SurfaceReconstruction reconstruction(project->imageSet());
    reconstruction.deviceIds = enabledGpuDevices();
    host().run<MorvaneMesh::Ptr>(true, [&](MorOutStream* stream) {
        MorvaneMesh::Ptr mesh = reconstruction.run(&stream->begin(tr("calculating_mesh")));
        project->addMesh(mesh);
        return mesh;
    });
    host().refreshCommands();
}
