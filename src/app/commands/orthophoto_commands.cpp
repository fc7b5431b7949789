#include "app/commands/orthophoto_commands.h"

#include "core/platform/system.h"
#include "io/result_copies.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "ortho/project_calculations.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/mesh/mesh_cloud.h"
#include "project/project.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"

#include <QAction>
#include <QScopeGuard>

// The calculation owns an OpenGL context and its surface, which belong to the main thread.
MorvaneDOF::Ptr OrthophotoCommands::renderTrueOrthophoto(std::unique_ptr<TrueOrthophotoCalculation> calculation,
                                                         double resolution, const QString& name,
                                                         Approximator::Proxy& progress) {
    calculation->setPixelSize(resolution);
    const auto destroy = qScopeGuard([&] { runInMainThread([&] { calculation.reset(); }); });
    bool created = false;
    runInMainThread([&] { created = calculation->createSurface(); });
    if (!created)
        throw std::runtime_error("Failed to initialize an OpenGL surface");
    MorvaneDOF::Ptr orthophoto = calculation->run(&progress);
    if (orthophoto)
        orthophoto->setName(name);
    return orthophoto;
}

OrthophotoCommands::OrthophotoCommands(WindowHost& host) : CommandGroup(host) {
    calculateDofAction = makeAction(tr("calculate_new_dof"), [this] { calculateDof(); }, {.enabledWhen = [this] {
                                        return !project()->pointClouds().empty() || !project()->meshes().empty();
                                    }});
}

void OrthophotoCommands::calculateDof() {
    QvDofCalcOptionsPopup popup(host());
    if (popup.exec() != QDialog::Accepted)
        return;
    const bool traditional = std::dynamic_pointer_cast<MorvaneMeshCloud>(popup.mesh()) && !popup.pointCloud();
    logEvent("calculateDof", {{"resolution", popup.resolution()}, {"type", traditional ? "traditional" : "true"}});
    calculateDof(popup.mesh(), popup.resolution(), popup.pointCloud());
}

MorvaneDOF::Ptr OrthophotoCommands::calculateDof(const MorvaneMesh::Ptr& mesh, double resolution,
                                                 const MorvanePointCloud::Ptr& cloud) {
    if (!mesh && !cloud)
        return nullptr;
    const auto project = this->project();
    const CsHandler& handler = host().csHandler();
    const auto orthophoto = host().run<MorvaneDOF::Ptr>(true, [&](MorOutStream* stream) -> MorvaneDOF::Ptr {
        Approximator::Proxy& progress = stream->begin(tr("calculating_dof"));
        Q_EMIT stream->streamOut(tr("calculating_dof"));
        if (cloud || mesh->hasTextures()) {
            std::unique_ptr<TrueOrthophotoCalculation> calculation;
            if (cloud)
                calculation = std::make_unique<PointCloudTrueOrthophotoCalculation>(*cloud);
            else
                calculation = std::make_unique<MeshTrueOrthophotoCalculation>(*mesh);
            MorvaneDOF::Ptr result = renderTrueOrthophoto(std::move(calculation), resolution,
                                                          cloud ? cloud->name() : mesh->name(), progress);
            Approximator::HaltCheck{progress}();
            if (result)
                project->addDOF(result);
            return result;
        }
        const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh);
        if (!dsm)
            throw std::runtime_error(tr("texture_missing_on_mesh").toStdString());
        const MorDofCalculationOptions options{.dsm = dsm,
                                               .imageSet = project->imageSet(),
                                               .resolution =
                                                   MorDofCalculation::pixelsPerCell(dsm->cellSize(), resolution)};
        MorvaneDOF::Ptr result = calculateDOF(*project, options, progress);
        if (!result)
            throw std::runtime_error(tr("no_image_sees_dsm").toStdString());
        if (!saveOrthophotoResult(project->imageSet()->baseDirectory(), *result, handler))
            throw std::runtime_error(tr("result_copy_failed").arg(result->name()).toStdString());
        return result;
    });
    if (!orthophoto || !*orthophoto)
        return nullptr;
    host().autosave();
    host().refreshCommands();
    return *orthophoto;
}
