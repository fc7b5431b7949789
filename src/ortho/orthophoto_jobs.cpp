/*
 * Chooses how an orthophoto is made from its source and runs the calculation. A cloud or textured
 * mesh is drawn through OpenGL by `renderTrueOrthophoto`, which `orthophotoOnPlane` shares, while
 * an untextured surface model goes to the photograph mosaic. Work runs on the calling thread,
 * apart from creating the surface and destroying the calculation, which are sent to the main
 * thread.
 */
#include "ortho/orthophoto_jobs.h"

#include "core/platform/system.h"
#include "core/tr_exception.h"
#include "io/result_copies.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "ortho/project_calculations.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/mesh/mesh_cloud.h"
#include "project/object_names.h"
#include "project/project.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <climits>
#include <cmath>

namespace {

MorvaneDOF::Ptr trueOrthophoto(MorvaneProject& project, const OrthophotoCalculationOptions& options,
                               Approximator::Proxy& progress) {
    std::unique_ptr<TrueOrthophotoCalculation> calculation;
    if (options.pointCloud)
        calculation = std::make_unique<PointCloudTrueOrthophotoCalculation>(*options.pointCloud);
    else
        calculation = std::make_unique<MeshTrueOrthophotoCalculation>(*options.mesh);
    MorvaneDOF::Ptr result = renderTrueOrthophoto(std::move(calculation), options.resolution,
                                                  newObjectName(ObjectKind::Orthophoto), progress);
    // Checked before `addDOF`, so a halt raised here leaves the project without the new
    // orthophoto.
    Approximator::HaltCheck{progress}();
    if (result)
        project.addDOF(result);
    return result;
}

MorvaneDOF::Ptr traditionalOrthophoto(MorvaneProject& project, const MorvaneMeshCloud::Ptr& dsm, double resolution,
                                      const CsHandler& handler, Approximator::Proxy& progress) {
    // The mosaic works in whole cells of the surface model, so metres a pixel are converted to
    // pixels a cell here.
    const MorDofCalculationOptions options{.dsm = dsm,
                                           .imageSet = project.imageSet(),
                                           .resolution = MorDofCalculation::pixelsPerCell(dsm->cellSize(), resolution)};
    MorvaneDOF::Ptr result = calculateDOF(project, options, progress);
    if (!result)
        throw std::runtime_error(QCoreApplication::translate("QvMorvane", "no_image_sees_dsm").toStdString());
    if (!saveOrthophotoResult(project.imageSet()->baseDirectory(), *result, handler))
        throw std::runtime_error(
            QCoreApplication::translate("QvMorvane", "result_copy_failed").arg(result->name()).toStdString());
    return result;
}

} // namespace

MorvaneDOF::Ptr renderTrueOrthophoto(std::unique_ptr<TrueOrthophotoCalculation> calculation, double resolution,
                                     const QString& name, Approximator::Proxy& progress) {
    progress.setStatus(QCoreApplication::translate("QvMorvane", "calculating_dof"));
    calculation->setPixelSize(resolution);
    // Set up before the surface is created, so the calculation is destroyed on the main thread on
    // every way out, exceptions included. After the reset the parameter is null and its own
    // destruction does nothing.
    const auto destroy = qScopeGuard([&] { runInMainThread([&] { calculation.reset(); }); });
    bool created = false;
    runInMainThread([&] { created = calculation->createSurface(); });
    if (!created)
        throw tr_exception("TrueOrthophotoCalculation",
                           QT_TRANSLATE_NOOP("TrueOrthophotoCalculation", "no_opengl_surface"));
    MorvaneDOF::Ptr orthophoto = calculation->run(&progress);
    if (orthophoto)
        orthophoto->setName(name);
    return orthophoto;
}

MorvaneDOF::Ptr calculateOrthophoto(MorvaneProject& project, const OrthophotoCalculationOptions& options,
                                    const CsHandler& handler, Approximator::Proxy& progress) {
    // Without a cloud the mesh is dereferenced at once, so one of the two must be set. A surface
    // model that has textures also takes this path.
    if (options.pointCloud || options.mesh->hasTextures())
        return trueOrthophoto(project, options, progress);
    const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(options.mesh);
    if (!dsm)
        throw std::runtime_error(QCoreApplication::translate("QvMorvane", "texture_missing_on_mesh").toStdString());
    return traditionalOrthophoto(project, dsm, options.resolution, handler, progress);
}

// The result is returned without being added to a project, unlike that of `calculateOrthophoto`.
MorvaneDOF::Ptr orthophotoOnPlane(const MorvaneMesh::Ptr& mesh, const MorvanePointCloud::Ptr& cloud,
                                  const Eigen::Matrix4d& frame, double resolution, Approximator::Proxy& progress) {
    std::unique_ptr<TrueOrthophotoCalculation> calculation;
    // Here the mesh wins over the cloud. An untextured mesh throws even when a cloud is given,
    // rather than falling back to it.
    if (mesh && !mesh->hasTextures())
        throw tr_exception("QvMorvane", QT_TRANSLATE_NOOP("QvMorvane", "texture_missing_on_mesh"));
    if (mesh)
        calculation = std::make_unique<MeshTrueOrthophotoCalculation>(*mesh);
    else if (cloud)
        calculation = std::make_unique<PointCloudTrueOrthophotoCalculation>(*cloud);
    else
        throw tr_exception("TrueOrthophotoCalculation", QT_TRANSLATE_NOOP("TrueOrthophotoCalculation", "no_source"));
    // The frame has to be set before the call below, which takes over the calculation and runs it.
    calculation->setFrame(frame);
    return renderTrueOrthophoto(std::move(calculation), resolution, newObjectName(ObjectKind::Orthophoto), progress);
}
