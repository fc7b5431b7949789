#include "view/tabs/xray/xray_tab_commands.h"

#include "core/event_logger.h"
#include "project/project.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
#include "view/tabs/xray/xray_jobs.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/jobs/out_stream.h"

#include <QCoreApplication>

namespace {

const char* const kViewTypes[] = {"top", "front", "right", "other"};

/// The settings of a new X-ray, before the dialog.
PointCloudXray newCalculation() {
    PointCloudXray calculation;
    calculation.setCalculationParameters({.targetResolution = 0.02, .opacity = 0.3, .transparent = true});
    return calculation;
}

} // namespace

MorvanePointCloud::Ptr heldCloud(const MorvaneProject& project, const MorvanePointCloud* cloud) {
    for (const MorvanePointCloud::Ptr& candidate : project.pointClouds())
        if (cloud && candidate.get() == cloud)
            return candidate;
    return nullptr;
}

QVariantMap xrayParametersEvent(const XrayParameters& parameters) {
    return {{"target_resolution", parameters.targetResolution},
            {"color_transparency", 1 - parameters.opacity},
            {"transparent_background", parameters.transparent}};
}

MorvaneXray::Ptr calculateXray(WindowHost& host) {
    const auto project = host.project();
    PointCloudXray calculation = newCalculation();
    PointCloudXrayDialog dialog(nullptr, nullptr, host.csHandler(), *project, calculation, host.mainWindow());
    if (dialog.exec() != QDialog::Accepted || !dialog.pointCloud())
        return nullptr;
    const MorvanePointCloud::Ptr cloud = heldCloud(*project, dialog.pointCloud());
    if (!cloud)
        return nullptr;
    SQLITEEventLogger::instance().logEvent("cloudXray", xrayParametersEvent(calculation.calculationParameters()));
    const auto xray = host.run(true, [&](MorOutStream* stream) { return computeXray(calculation, *cloud, *stream); });
    if (!xray || !*xray)
        return nullptr;
    project->addXray(*xray);
    return *xray;
}

bool recalculateXrayStandardView(WindowHost& host, const MorvaneXray& xray, MorvaneXrayView& view) {
    const auto project = host.project();
    PointCloudXray calculation = newCalculation();
    calculation.setCalculationParameters(view.parameters());
    PointCloudXrayDialog dialog(xray.pointCloud(), &view, host.csHandler(), *project, calculation, host.mainWindow());
    if (dialog.exec() != QDialog::Accepted || !dialog.pointCloud())
        return false;
    QVariantMap event = xrayParametersEvent(calculation.calculationParameters());
    event["type"] = view.standardView() >= 0 && view.standardView() <= 3 ? kViewTypes[view.standardView()] : "unknown";
    SQLITEEventLogger::instance().logEvent("cloudXrayRecalculation", event);
    const MorvanePointCloud::Ptr cloud = heldCloud(*project, dialog.pointCloud());
    if (!cloud)
        return false;
    const Eigen::Matrix4d transform = xray.transform();
    const Eigen::Matrix4d box = view.viewMatrix();
    const int direction = view.standardView();
    const QString title = QCoreApplication::translate("QvXrayTab", "calculating_xray");
    const QString line = QCoreApplication::translate("QvXrayTab", "cloud_xray_process")
                             .arg(QCoreApplication::translate("QvXrayTab", view.name().toUtf8().constData()));
    auto computed = host.run(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(title);
        Q_EMIT stream->streamOut(line);
        return computeXrayView(calculation, transform, box, MorvaneXrayView::middlePlaneOffset(box), direction, {},
                               progress);
    });
    if (!computed || !*computed)
        return false;
    storeRecalculatedView(view, **computed);
    return true;
}
