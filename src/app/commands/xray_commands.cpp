#include "app/commands/xray_commands.h"

#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "project/project.h"
#include "view/tabs/xray/xray_tab_commands.h"

#include <QAction>

XrayCommands::XrayCommands(QvMorvane& window) : CommandGroup(window), m_window(window) {
    calculateXrayAction = makeAction(
        tr("calculate_xray"), [this] { calculateNewXray(); },
        {.statusTip = tr("calculate_xray_tip"), .enabledWhen = [this] { return !project()->pointClouds().empty(); }});
}

void XrayCommands::recalculateStandardView(const MorvaneXray& xray, MorvaneXrayView& view) {
    recalculateXrayStandardView(m_window.view(), xray, view);
}

void XrayCommands::calculateNewXray() {
    if (calculateXray(m_window.view()))
        m_window.view().makeTabCurrent(ObjectTab::Xrays);
}
