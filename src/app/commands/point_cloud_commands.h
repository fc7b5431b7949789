#pragma once

#include "app/commands/command_group.h"

class QvMorvane;

/// The commands on point clouds in the window's menu. They are those of the point-cloud tab, run over the view of
/// the project; the ones whose dialogs this version lacks stay disabled and say so.
class PointCloudMenuCommands : public CommandGroup {
public:
    explicit PointCloudMenuCommands(QvMorvane& window);

    QAction* reduceAction;
    QAction* generatePointsAction;
    QAction* selectByColorAction;
    QAction* mergeAction;
    /// The ground classification wizard of the point-cloud tab.
    QAction* classifyAction;
    /// Disabled: profile, X-ray, both registrations.
    QList<QAction*> unavailableActions;

private:
    bool hasClouds() const;
    bool hasRenderedClouds() const;

    QvMorvane& m_window;
};
