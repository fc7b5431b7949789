#include "view/tabs/xray/xray_tab_commands.h"

#include "core/event_logger.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
#include "view/popups/xray/xray_calculation_rows.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/jobs/out_stream.h"

#include <QCoreApplication>
#include <QStatusBar>

namespace {

const char* const kViewTypes[] = {"top", "front", "right", "other"};

/// The settings of a new X-ray, before the dialog.
PointCloudXray newCalculation() {
    PointCloudXray calculation;
    calculation.setCalculationParameters({.targetResolution = 0.02, .opacity = 0.3, .transparent = true});
    return calculation;
}

QString tabText(const char* key) {
    return QCoreApplication::translate("QvXrayTab", key);
}

QString pixelSizeText(const CsHandler& handler, double metres) {
    const UnitSpecification unit = xrayResolutionUnit(handler);
    return numberWithUnit(metres / unit.factor, 2, unit.symbol + "/px");
}

/// "“Top” shows a point on 0.05% of its pixels, 0.031 points a pixel at 2.00 cm/px. ..."
QString nearlyEmptyText(const CsHandler& handler, const QString& name, const XrayCoverage& coverage) {
    constexpr int kDigits = 2;
    QString text =
        tabText("nearly_empty_image")
            .arg(name, numberWithUnit(significantNumber(100 * coverage.shownShare(), kDigits), "%"),
                 significantNumber(coverage.pointsPerPixel(), kDigits), pixelSizeText(handler, coverage.pixelSize));
    if (const double filling = coverage.fillingPixelSize(); filling > 0)
        text += ' ' + tabText("nearly_empty_filling").arg(pixelSizeText(handler, filling));
    return text;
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
    XrayCoverages coverages;
    const auto xray =
        host.run(true, [&](MorOutStream* stream) { return computeXray(calculation, *cloud, *stream, &coverages); });
    if (!xray || !*xray)
        return nullptr;
    project->addXray(*xray);
    warnOfNearlyEmptyImages(host, tabText("calculating_xray"), coverages);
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
    XrayCoverages coverages;
    auto computed = host.run(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(title);
        Q_EMIT stream->streamOut(line);
        return computeXrayView(calculation, transform, box, MorvaneXrayView::middlePlaneOffset(box), direction, {},
                               progress, &coverages);
    });
    if (!computed || !*computed)
        return false;
    storeRecalculatedView(view, **computed);
    coverages.front().first = tabText(view.name().toUtf8().constData());
    warnOfNearlyEmptyImages(host, title, coverages);
    return true;
}

bool warnOfNearlyEmptyImages(WindowHost& host, const QString& title, const XrayCoverages& coverages) {
    QStringList paragraphs;
    for (const auto& [name, coverage] : coverages)
        if (coverage.isNearlyEmpty())
            paragraphs << nearlyEmptyText(host.csHandler(), name, coverage);
    if (paragraphs.isEmpty())
        return false;
    const QString heading = tabText("nearly_empty_title");
    // The job ran to its end, but the status bar must not go on saying that it simply finished.
    host.statusBar()->showMessage(QString("%1 (%2)").arg(title, heading));
    QvUtils::warning(host.mainWindow(), heading, paragraphs.join("\n\n"));
    return true;
}
