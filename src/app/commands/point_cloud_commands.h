#pragma once

#include "app/commands/command_group.h"

class QvPointCloudTab;

/// The commands on point clouds in the window's menu. They are those of the point-cloud tab, run over the view of
/// the project. Their texts are in the window's context, "QvMorvane".
class PointCloudMenuCommands : public CommandGroup {
public:
    PointCloudMenuCommands(WindowHost& host, ProjectHost& projects);

    QAction* reduceAction;
    QAction* generatePointsAction;
    QAction* selectByColorAction;
    QAction* mergeAction;
    /// The ground classification wizard of the point-cloud tab.
    QAction* classifyAction;
    /// Profiles of the rendered clouds; the tab asks for the line in the 3D view.
    QAction* profileAction;
    QAction* xrayAction;
    QAction* manualRegistrationAction;
    QAction* automaticRegistrationAction;

private:
    /// Made current, without its colour-selection dialog.
    QvPointCloudTab& pointCloudTab() const;
    bool hasClouds() const;
    bool hasRenderedClouds() const;

    ProjectHost& m_projects;
};
