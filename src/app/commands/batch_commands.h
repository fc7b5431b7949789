#pragma once

#include "app/commands/command_group.h"

class ImageProcessingCommands;
class MeshCommands;
class OrthophotoCommands;

/// Runs the steps from bundle adjustment to the orthophoto one after another, as the batch dialog chose them. Each step
/// is the command that the user could start alone, with its own progress dialog; the batch feeds each result into the
/// next step and ends at the first step that fails or is stopped, keeping what the earlier ones added.
/// Their texts are in the window's context, "QvMorvane".
class BatchCommands : public CommandGroup {
public:
    BatchCommands(WindowHost& host, ImageProcessingCommands& images, MeshCommands& meshes,
                  OrthophotoCommands& orthophotos);

    void batchProcessing();

    QAction* batchProcessingAction;

private:
    /// `orientByTargets` as one job. A scene that cannot be placed is left as it is, which is no failure: false only
    /// for an error or a stop.
    bool orientWithTargets(bool fromAdjustedScene);

    ImageProcessingCommands& m_images;
    MeshCommands& m_meshes;
    OrthophotoCommands& m_orthophotos;
};
