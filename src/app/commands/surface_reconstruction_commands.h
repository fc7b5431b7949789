#pragma once

#include "app/commands/command_group.h"

/// The surface reconstruction alone, over depth maps that a dense step left. No menu reaches it: the dense steps remove
/// their depth maps, so a run ends with the reconstruction's own error, which the runner shows.
/// Their texts are in the window's context, "QvMorvane".
class SurfaceReconstructionCommands : public CommandGroup {
public:
    explicit SurfaceReconstructionCommands(WindowHost& host) : CommandGroup(host) {}

    void reconstructSurface();
};
