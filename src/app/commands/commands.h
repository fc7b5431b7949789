#pragma once

#include "app/commands/application_commands.h"
#include "app/commands/crs_commands.h"
#include "app/commands/georeferencing_commands.h"
#include "app/commands/point_cloud_commands.h"
#include "app/commands/project_commands.h"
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
    PointCloudMenuCommands pointClouds;
    CrsCommands crs;
    GeoreferencingCommands georeferencing;
    ApplicationCommands application;
    UpdateCommands updates;
};
