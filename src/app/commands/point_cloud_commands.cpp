/*
 * Wires menu entries to the point-cloud tab and to command functions shared with it, and ties each
 * entry's availability to what the project holds. Handlers fetch the view or project when
 * triggered, so they act on the one then current. Several go through one accessor that first
 * brings the tab forward and closes its colour selection.
 */
#include "app/commands/point_cloud_commands.h"

#include "app/window/project_view.h"
#include "project/project.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds/point_cloud_tab_commands.h"
#include "view/tabs/registration_commands.h"

#include <QAction>

PointCloudMenuCommands::PointCloudMenuCommands(WindowHost& host, ProjectHost& projects)
    : CommandGroup(host), m_projects(projects) {
    const auto withClouds = ActionOptions{.enabledWhen = [this] { return hasClouds(); }};
    reduceAction = makeAction(
        tr("reduce_point_cloud"),
        [this] { PointCloudCommands::reducePoints(m_projects.view(), nullptr, mainWindow()); }, withClouds);
    generatePointsAction = makeAction(
        tr("generate_points"), [this] { PointCloudCommands::generatePoints(m_projects.view(), mainWindow()); },
        withClouds);
    // Does not use `pointCloudTab()`, which closes the very dialog that this opens.
    selectByColorAction = makeAction(
        tr("select_by_color"),
        [this] {
            m_projects.view().makeTabCurrent(ObjectTab::PointClouds);
            m_projects.view().pointCloudTab().openColorSelectDialog();
        },
        withClouds);
    // Works on the rendered clouds alone, so having clouds in the project is not enough to enable
    // it.
    mergeAction = makeAction(tr("merge_point_clouds"), [this] { PointCloudCommands::mergeRenderedClouds(*project()); },
                             {.enabledWhen = [this] { return hasRenderedClouds(); }});
    classifyAction = makeAction(
        tr("classify"),
        [this] {
            m_projects.view().makeTabCurrent(ObjectTab::PointClouds);
            m_projects.view().pointCloudTab().closeColorSelectDialog();
            m_projects.view().pointCloudTab().classifyButtonClicked();
        },
        withClouds);
    profileAction = makeAction(tr("calculate_profile"), [this] { pointCloudTab().profileButtonClicked(); },
                               {.enabledWhen = [this] { return hasRenderedClouds(); }});
    xrayAction = makeAction(
        tr("cloud_xray"), [this] { pointCloudTab().pointCloudXray(); }, withClouds);
    manualRegistrationAction = makeAction(
        tr("manual_registration"),
        [this] { RegistrationCommands::registerByPoints(m_projects.view(), nullptr, mainWindow()); }, withClouds);
    // Registration needs a pair: with one cloud the action is disabled, with two it is enabled.
    automaticRegistrationAction =
        makeAction(tr("automatic_registration"), [this] { pointCloudTab().registerAutomatically(); },
                   {.enabledWhen = [this] { return project()->pointClouds().size() >= 2; }});
}

// Although const, this changes what the user sees, so call it only to run a command, not to query
// the tab.
QvPointCloudTab& PointCloudMenuCommands::pointCloudTab() const {
    m_projects.view().makeTabCurrent(ObjectTab::PointClouds);
    QvPointCloudTab& tab = m_projects.view().pointCloudTab();
    tab.closeColorSelectDialog();
    return tab;
}

bool PointCloudMenuCommands::hasClouds() const {
    return !project()->pointClouds().empty();
}

// Stricter than `hasClouds()`: with clouds in the project but none rendered, reducing stays
// enabled while merging and profiles do not.
bool PointCloudMenuCommands::hasRenderedClouds() const {
    return !project()->renderedPointClouds().empty();
}
