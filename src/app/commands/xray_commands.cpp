/*
 * Offers the X-ray calculation while the project holds at least one point cloud, and turns to the
 * X-ray tab afterwards.
 */
#include "app/commands/xray_commands.h"

#include "app/window/project_view.h"
#include "project/project.h"
#include "view/tabs/xray/xray_tab_commands.h"

#include <QAction>

XrayCommands::XrayCommands(WindowHost& host, ProjectHost& projects) : CommandGroup(host), m_projects(projects) {
    calculateXrayAction = makeAction(
        tr("calculate_xray"), [this] { calculateNewXray(); },
        {.statusTip = tr("calculate_xray_tip"), .enabledWhen = [this] { return !project()->pointClouds().empty(); }});
}

void XrayCommands::calculateNewXray() {
    // The tab changes only when calculateXray reports success; otherwise the user stays on the
    // current one.
    if (calculateXray(m_projects.view()))
        m_projects.view().makeTabCurrent(ObjectTab::Xrays);
}
