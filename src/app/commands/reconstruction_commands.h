#pragma once

#include "app/commands/command_group.h"

class ImageProcessingCommands;
class OrthophotoCommands;

/// The one-step reconstruction of the images tab: a dense cloud, a mesh and a true orthophoto, each a job of its own
/// whose result is added, autosaved and shown. The depth maps are computed once for the cloud and the mesh, and removed
/// at the end whatever happened. A failed or stopped step skips the later ones. Without an enabled device only a dense
/// cloud is made, on the host.
class ReconstructionCommands : public CommandGroup {
public:
    ReconstructionCommands(WindowHost& host, ImageProcessingCommands& images, OrthophotoCommands& orthophotos);

    void reconstruction();

private:
    ImageProcessingCommands& m_images;
    OrthophotoCommands& m_orthophotos;
};
