#pragma once

#include "app/commands/command_group.h"

/// The X-ray commands of the window: a new X-ray of a point cloud, which is shown in the X-ray tab. Their texts are in
/// the window's context, "QvMorvane".
class XrayCommands : public CommandGroup {
public:
    XrayCommands(WindowHost& host, ProjectHost& projects);

    QAction* calculateXrayAction;

private:
    void calculateNewXray();

    ProjectHost& m_projects;
};
