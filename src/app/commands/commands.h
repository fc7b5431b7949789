#pragma once

#include "app/commands/application_commands.h"
#include "app/commands/project_commands.h"
#include "app/commands/update_commands.h"

class QMenuBar;

/// All command groups of the main window.
struct Commands {
    explicit Commands(QvMorvane& window);

    void createMenus(QMenuBar& bar) const;
    /// Enables the actions that suit the project as it now is.
    void refresh() const;

    ProjectCommands project;
    ApplicationCommands application;
    UpdateCommands updates;
};
