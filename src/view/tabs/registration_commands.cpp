#include "view/tabs/registration_commands.h"

#include "core/event_logger.h"
#include "pointcloud/registration/automatic_multiview_registration.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "pointcloud/registration/transform_model.h"
#include "project/thread_affinity.h"
#include "view/popups/registration/automatic_multiview_registration_dialog.h"
#include "view/popups/registration/manual_pairwise_registration_dialog.h"
#include "view/popups/registration/registration_reports.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/render/render_area.h"
#include "view/render/renderers/mesh_render.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"

#include <QCoreApplication>

namespace RegistrationCommands {

namespace {

/// The caller's defaults of the automatic registration; the dialog's mode replaces the rounds and the share.
constexpr std::uint64_t kFirstPassRounds = 20;
constexpr double kFirstPassPercentage = 100.0;
/// Below this every entry of a transform counts as the identity's.
constexpr double kUnmovedTolerance = 1e-12;

void logEvent(const QString& name, const QVariantMap& data) {
    SQLITEEventLogger::instance().logEvent(name, data);
}

QString boolText(bool value) {
    return value ? "true" : "false";
}

bool isMesh(const MorvaneCloud& object) {
    return qobject_cast<const MorvaneMesh*>(&object) != nullptr;
}

AbstractRenderedObject* rendererOf(TabHost& host, const MorvaneCloud& object) {
    QvRenderArea* view = host.renderArea();
    if (!view)
        return nullptr;
    if (const auto* mesh = qobject_cast<const MorvaneMesh*>(&object))
        return view->meshRenderer(mesh);
    if (const auto* cloud = qobject_cast<const MorvanePointCloud*>(&object))
        return view->pointCloudRenderer(cloud);
    return nullptr;
}

/// The project's own pointer to an object, which keeps it alive while a popup or a job works on it.
std::shared_ptr<MorvaneCloud> heldObject(const MorvaneProject& project, const MorvaneCloud* object) {
    for (const auto& cloud : project.pointClouds())
        if (cloud.get() == object)
            return cloud;
    for (const auto& mesh : project.meshes())
        if (mesh.get() == object)
            return mesh;
    return nullptr;
}

bool isIdentity(const Eigen::Matrix4d& matrix) {
    return (matrix - Eigen::Matrix4d::Identity()).cwiseAbs().maxCoeff() <= kUnmovedTolerance;
}

/// The report, when one is asked for; a failure to write it is shown.
void writeReport(TabHost& host, const QString& path, const std::function<void()>& print) {
    if (path.isEmpty())
        return;
    try {
        print();
        QvUtils::showInExplorer(path);
    } catch (const std::exception& error) {
        QvUtils::warning(host.mainWindow(), QCoreApplication::translate("RegistrationReports", "report_error"),
                         QString::fromUtf8(error.what()), QvUtils::Ok);
    }
}

} // namespace

QvTransformBoxPopup* transform(TabHost& host, const std::shared_ptr<MorvaneCloud>& object,
                               const std::shared_ptr<MorvaneCloud>& kept) {
    const auto project = host.project();
    auto options = std::make_shared<QvTransformBoxOptions>();
    if (kept && kept != object)
        options->keptObjectName = kept->name();
    QvTransformBoxPopup* popup =
        host.openTransformBoxPopup(object->name(), rendererOf(host, *object), *options, &project->geometryData());
    // The connection holds the options and the object for as long as the popup lives; the kept object may go
    // meanwhile.
    const std::weak_ptr<MorvaneCloud> keptWhileThere = kept;
    QObject::connect(popup, &QDialog::accepted, object.get(), [options, object, project, keptWhileThere] {
        const Eigen::Affine3d matrix = options->model->matrix();
        logEvent("objectTransform", {{"target_object", isMesh(*object) ? "mesh" : "point_cloud"},
                                     {"transform_project", options->transformProject}});
        if (options->transformProject)
            project->transform(matrix, keptWhileThere.lock().get());
        else
            object->transform(matrix);
    });
    return popup;
}

bool registerAutomatically(TabHost& host, const MorvanePointCloud::Ptr& reference, QWidget* parent) {
    const auto project = host.project();
    auto job = std::make_shared<AutomaticMultiviewRegistration>();
    job->setIterations(kFirstPassRounds);
    job->setSamplingPercentage(kFirstPassPercentage);
    job->setReferenceCloud(reference.get());
    AutomaticMultiviewRegistrationDialog dialog(project, job.get(), parent);
    if (dialog.exec() != QDialog::Accepted || !job->referenceCloud())
        return false;
    const QString reportPath = dialog.reportPath();
    const std::size_t chosen = job->clouds().size();
    logEvent("automaticRegistration", {{"source_clouds_count", QString::number(int(chosen) - 1)},
                                       {"generate_report", boolText(!reportPath.isEmpty())}});

    const auto results = host.run(true, [&](MorOutStream* stream) {
        return job->run(stream->begin(QCoreApplication::translate("QvPointCloudTab", "automatic_matching_process")));
    });
    if (!results)
        return false;
    std::size_t moved = 0;
    for (const RegisteredCloud& result : *results) {
        if (isIdentity(result.transform))
            continue;
        result.cloud->transform(Eigen::Affine3d(result.transform));
        ++moved;
    }
    std::vector<RegisteredCloud> reported{{job->referenceCloud(), Eigen::Matrix4d::Identity()}};
    reported.insert(reported.end(), results->begin(), results->end());
    writeReport(host, reportPath, [&] { printAutomaticRegistrationReport(reportPath, reported, project->name()); });
    if (moved == chosen)
        return true;
    QvUtils::warning(parent, QCoreApplication::translate("AutomaticMultiviewRegistrationDialog", "title"),
                     QCoreApplication::translate("AutomaticMultiviewRegistrationDialog", "register_error"),
                     QvUtils::Ok);
    return false;
}

QvTransformBoxPopup* registerByPoints(TabHost& host, const std::shared_ptr<MorvaneCloud>& object, QWidget* parent) {
    // The points are picked in two 3D views.
    if (!QvRenderArea::isOpenGlUsable()) {
        QvUtils::warning(parent, QCoreApplication::translate("ManualPairwiseRegistrationDialog", "title"),
                         QvRenderArea::noOpenGlNotice());
        return nullptr;
    }
    const auto project = host.project();
    ManualPairwiseRegistration job;
    MaximizedDialog<ManualPairwiseRegistrationDialog> dialog(host, &job, parent);
    if (object)
        dialog.setSourceObject(object.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const std::shared_ptr<MorvaneCloud> source = heldObject(*project, dialog.sourceObject());
    if (!source)
        return nullptr;
    const QString reportPath = dialog.reportPath();
    const Eigen::Matrix4d matrix = job.transformation();
    std::vector<std::pair<int, int>> pairs;
    QStringList names;
    dialog.matchedPoints(pairs, names);

    // The reference is what the source was moved onto: a transform of the project leaves it where it is.
    QvTransformBoxPopup* popup = transform(host, source, heldObject(*project, dialog.referenceObject()));
    const Eigen::Affine3d similarity(matrix);
    const Eigen::Vector3d center = source->origin() + source->boundingBox().center();
    if (TransformModel* model = popup->model())
        model->setFromMatrix(similarity, similarity * center);
    writeReport(host, reportPath, [&] {
        printPointListRegistrationReport(reportPath, host.csHandler(), source->name(), matrix, names, job.residuals(),
                                         project->name());
    });
    logEvent("manualRegistration", {{"source_type", isMesh(*source) ? "mesh" : "point_cloud"},
                                    {"transform_project", boolText(popup->transformProject())},
                                    {"generate_report", boolText(!reportPath.isEmpty())}});
    return popup;
}

} // namespace RegistrationCommands
