/*
 * Runs the way from a menu action to an orthophoto on a plane set by a box in the 3D view. Opening
 * picks a mesh or point-cloud tab, builds the popup over the project's objects and ties it to
 * later tab changes; accepting reads the popup's choices and hands them to a job. The popup is
 * held in a guarded pointer shared by these steps, which is null once the popup is destroyed.
 */
#include "app/commands/orthoplane_commands.h"

#include "app/window/project_view.h"
#include "ortho/orthophoto_jobs.h"
#include "project/project.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QAction>
#include <QTabWidget>

OrthoplaneCommands::OrthoplaneCommands(WindowHost& host, ProjectHost& projects)
    : CommandGroup(host), m_projects(projects) {
    orthoplaneAction = makeAction(
        tr("calculate_new_orthoplane"), [this] { openOrthoplaneDialog(); },
        {.enabledWhen = [this] { return !project()->pointClouds().empty() || !project()->meshes().empty(); }});
}

void OrthoplaneCommands::openOrthoplaneDialog() {
    if (m_dialog)
        return;
    ProjectView& view = m_projects.view();
    // The plane is set with a box in the 3D view, and the orthophoto on it is drawn with OpenGL.
    if (!view.renderArea()) {
        QvUtils::warning(mainWindow(), tr("calculate_new_orthoplane"), QvRenderArea::noOpenGlNotice());
        return;
    }
    QTabWidget& tabs = view.sideTabs();
    const auto project = this->project();
    const bool onCloudTab = tabs.currentWidget() == &view.pointCloudTab();
    // The current tab decides the preferred source, so it is settled before `setPreferMesh` reads
    // it. With both kinds in the project and the orthophoto tab on show, meshes win; from the
    // cloud tab, the clouds stay.
    if (!onCloudTab && !project->meshes().empty())
        view.makeTabCurrent(ObjectTab::Meshes);
    else if (!project->pointClouds().empty())
        view.makeTabCurrent(ObjectTab::PointClouds);

    m_dialog = new QvOrthoplaneCalcOptionsPopup(view.csHandler(), project->meshes().objects(),
                                                project->pointClouds().objects(), view.renderArea(),
                                                view.cadController(), &tabs, Qt::Dialog);
    m_dialog->setPreferMesh(tabs.currentWidget() == view.meshTab());
    showBesideView(*m_dialog, *view.renderArea());
    QObject::connect(m_dialog, &QDialog::accepted, this, [this] { onOrthoplaneAccepted(); });
    followTabs();
}

void OrthoplaneCommands::followTabs() {
    ProjectView& view = m_projects.view();
    QTabWidget& tabs = view.sideTabs();
    // The popup is the connection's context object, so the lambda is no longer called once the
    // popup is destroyed.
    QObject::connect(&tabs, &QTabWidget::currentChanged, m_dialog, [this, &view, &tabs] {
        const bool meshes = tabs.currentWidget() == view.meshTab();
        if (meshes || tabs.currentWidget() == &view.pointCloudTab())
            m_dialog->setPreferMesh(meshes);
        else
            m_dialog->close();
    });
}

void OrthoplaneCommands::onOrthoplaneAccepted() {
    if (!m_dialog)
        return;
    // Read out before the job starts, so that the job works on these values and not on the popup.
    const MorvaneMesh::Ptr mesh = m_dialog->mesh();
    const MorvanePointCloud::Ptr cloud = m_dialog->pointCloud();
    const double resolution = m_dialog->resolution();
    const std::shared_ptr<Eigen::Matrix4d> plane = m_dialog->boxTransform();
    logEvent("calculateOrthoplane", {{"resolution", resolution}});
    const auto project = this->project();
    // The job captures locals by reference, so they must outlive it.
    const bool done = host().runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_dof"));
        Q_EMIT stream->streamOut(tr("calculating_dof"));
        // Checked inside the job, before the plane is dereferenced, so a missing box counts as a
        // failure of the job.
        if (!plane)
            throw std::runtime_error(tr("orthoplane_box_missing").toStdString());
        if (MorvaneDOF::Ptr orthophoto = orthophotoOnPlane(mesh, cloud, *plane, resolution, progress))
            project->addDOF(orthophoto);
    });
    if (!done)
        return;
    m_projects.view().makeTabCurrent(ObjectTab::Orthophotos);
    host().autosave();
    host().refreshCommands();
}
