#pragma once

#include "app/commands/command_group.h"

/// The project's coordinate system: choosing it, and writing it as WKT. Their texts are in the window's context,
/// "QvMorvane".
class CrsCommands : public CommandGroup {
public:
    explicit CrsCommands(WindowHost& host);

    /// Changes only the CRS; no data are moved.
    void chooseProjectCrs();
    void exportProjectCrs();

    QAction* projectCrsAction;
    QAction* exportWktAction;
};
