#pragma once

#include "app/commands/command_group.h"

class MorvaneXray;
class MorvaneXrayView;

/// The X-ray commands of the window: a new X-ray of a point cloud, and the recalculation of one of its standard views,
/// which the X-ray tab asks for. A new X-ray is shown in the X-ray tab. Their texts are in the window's context,
/// "QvMorvane".
class XrayCommands : public CommandGroup {
public:
    XrayCommands(WindowHost& host, ProjectHost& projects);

    void recalculateStandardView(const MorvaneXray& xray, MorvaneXrayView& view);

    QAction* calculateXrayAction;

private:
    void calculateNewXray();

    ProjectHost& m_projects;
};
