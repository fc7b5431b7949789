#pragma once

#include "app/commands/application_commands.h"
#include "app/commands/batch_commands.h"
#include "app/commands/image_import_commands.h"
#include "app/commands/image_processing_commands.h"
#include "app/commands/mesh_commands.h"
#include "app/commands/orthophoto_commands.h"
#include "app/commands/project_commands.h"
#include "app/commands/surface_reconstruction_commands.h"
#include "app/commands/update_commands.h"

class ProjectView;
class QMenuBar;

/// All command groups of the main window.
struct Commands {
    explicit Commands(QvMorvane& window);

    void createMenus(QMenuBar& bar) const;
    /// Answers what the view of a new project offers: the choices of its start page.
    void follow(const ProjectView& view);
    /// Enables the actions that suit the project as it now is.
    void refresh() const;

    ProjectCommands project;
    ApplicationCommands application;
    UpdateCommands updates;
    ImageImportCommands imageImport;
    ImageProcessingCommands imageProcessing;
    MeshCommands meshes;
    OrthophotoCommands orthophotos;
    SurfaceReconstructionCommands surfaceReconstruction;
    BatchCommands batch;
};
