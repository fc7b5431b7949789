#pragma once

#include "app/commands/command_group.h"

class ImageProcessingCommands;
struct ReconstructionPlan;

/// The one-step reconstruction of the images tab: a dense cloud, a mesh and a true orthophoto in one job
/// (`reconstructFromImages`), whose results are added as each is made, with copies of the cloud and the mesh in the
/// results folder; the project is autosaved when anything was added, even by a job that then failed or was stopped,
/// once its message has been answered.
/// Without an enabled device only a dense cloud is made, on the host, as the dense reconstruction command makes it.
class ReconstructionCommands : public CommandGroup {
public:
    ReconstructionCommands(WindowHost& host, ImageProcessingCommands& images);

    void reconstruction();
    /// Runs `plan` without asking. True when the job ended well.
    bool reconstruct(const ReconstructionPlan& plan);

private:
    ImageProcessingCommands& m_images;
};
