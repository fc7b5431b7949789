#include "app/commands/xray_commands.h"

#include "project/project.h"
#include "view/tabs/xray/xray_commands.h"

#include <QAction>

XrayCommands::XrayCommands(WindowHost& host) : CommandGroup(host) {
    calculateXrayAction = makeAction(
        tr("calculate_xray"), [this] { calculateXray(this->host()); },
        {.statusTip = tr("calculate_xray_tip"), .enabledWhen = [this] { return !project()->pointClouds().empty(); }});
}

void XrayCommands::recalculateStandardView(const MorvaneXray& xray, MorvaneXrayView& view) {
    recalculateXrayStandardView(host(), xray, view);
}
