#pragma once

#include "app/commands/command_group.h"

class MorvaneXray;
class MorvaneXrayView;
class QvMorvane;

/// The X-ray commands of the window: a new X-ray of a point cloud, and the recalculation of one of its standard views,
/// which the X-ray tab asks for. A new X-ray is shown in the X-ray tab. Their texts are in the window's context,
/// "QvMorvane".
class XrayCommands : public CommandGroup {
public:
    explicit XrayCommands(QvMorvane& window);

    void recalculateStandardView(const MorvaneXray& xray, MorvaneXrayView& view);

    QAction* calculateXrayAction;

private:
    void calculateNewXray();

    QvMorvane& m_window;
};
