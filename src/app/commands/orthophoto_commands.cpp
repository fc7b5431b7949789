/*
 * Computes an orthophoto from a mesh or a point cloud. The interactive method fills the options
 * through a popup and passes them to the overload, which runs the job and, after success alone,
 * shows the tab, autosaves and refreshes the commands.
 */
#include "app/commands/orthophoto_commands.h"

#include "app/window/project_view.h"
#include "project/mesh/mesh_cloud.h"
#include "project/project.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"

#include <QAction>

OrthophotoCommands::OrthophotoCommands(WindowHost& host, ProjectHost& projects)
    : CommandGroup(host), m_projects(projects) {
    calculateDofAction = makeAction(tr("calculate_new_dof"), [this] { calculateDof(); }, {.enabledWhen = [this] {
                                        return !project()->pointClouds().empty() || !project()->meshes().empty();
                                    }});
}

void OrthophotoCommands::calculateDof() {
    OrthophotoCalculationOptions options;
    if (QvDofCalcOptionsPopup(host(), options).exec() != QDialog::Accepted)
        return;
    // For the log only: a regular grid mesh without a point cloud is "traditional". The same mesh
    // with a cloud, or another kind of mesh, is logged as "true".
    const bool traditional = std::dynamic_pointer_cast<MorvaneMeshCloud>(options.mesh) && !options.pointCloud;
    logEvent("calculateDof", {{"resolution", options.resolution}, {"type", traditional ? "traditional" : "true"}});
    calculateDof(options);
}

MorvaneDOF::Ptr OrthophotoCommands::calculateDof(const OrthophotoCalculationOptions& options) {
    // Without any source no job is started.
    if (!options.mesh && !options.pointCloud)
        return nullptr;
    const auto project = this->project();
    const CsHandler& handler = host().csHandler();
    const auto orthophoto = host().run<MorvaneDOF::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_dof"));
        Q_EMIT stream->streamOut(tr("calculating_dof"));
        return calculateOrthophoto(*project, options, handler, progress);
    });
    // The job can fail, or end without an orthophoto; both give null and leave tab and autosave
    // alone.
    if (!orthophoto || !*orthophoto)
        return nullptr;
    m_projects.view().makeTabCurrent(ObjectTab::Orthophotos);
    host().autosave();
    host().refreshCommands();
    return *orthophoto;
}
