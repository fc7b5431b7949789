#pragma once

#include "app/commands/application_commands.h"
#include "app/commands/project_commands.h"
#include "app/commands/update_commands.h"

/// All command groups of the main window.
struct Commands {
    explicit Commands(QvMorvane& window) : project(window), application(window), updates(window) {}

    void createMenus(QMenuBar& bar) const;

    ProjectCommands project;
    ApplicationCommands application;
    UpdateCommands updates;
};
