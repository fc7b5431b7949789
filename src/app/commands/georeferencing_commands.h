#pragma once

#include "app/commands/command_group.h"

/// Georeferencing an oriented project by its ground control points, and the GCPs themselves. Their texts are in the
/// window's context, "QvMorvane".
class GeoreferencingCommands : public CommandGroup {
public:
    explicit GeoreferencingCommands(WindowHost& host);

    QAction* orientateWithGcpAction;
    QAction* importGcpsAction;
    QAction* orientateWithTelemetryAction;

    /// Runs the wizard; only after Finish is the project georeferenced, the usage event logged and the project saved.
    void orientateWithGcp();
    void importGroundControlPoints();
    void orientateWithTelemetry();

private:
    bool hasOrientedViews() const;
    bool hasOrientedViewsWithTelemetry() const;
};
