/*
 * Runs the X-ray calculations that start from a modal dialog, and words the warning about images
 * on which hardly any pixel shows a point. A calculation takes its settings from the dialog, swaps
 * the chosen cloud for a shared pointer held by the project, logs an event, runs the job on the
 * host, and stores the result before it warns. The cloud lookup, the event parameters and the
 * warning are also used by the X-ray tab for its own calculations. The texts share the tab's
 * translation context.
 */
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
#include <QLocale>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// Event names, indexed by a view's standard view number from 0 to 3.
const char* const kViewTypes[] = {"top", "front", "right", "other"};

/// The settings of a new X-ray, before the dialog.
PointCloudXray newCalculation() {
    // A recalculation replaces these values with those of its view before the dialog opens.
    PointCloudXray calculation;
    calculation.setCalculationParameters({.targetResolution = 0.02, .opacity = 0.3, .transparent = true});
    return calculation;
}

QString tabText(const char* key) {
    return QCoreApplication::translate("QvXrayTab", key);
}

QString pixelSizeText(const CsHandler& handler, double metres) {
    // The factor is the unit's length in metres: with centimetres, 0.02 becomes 0.02 / 0.01, shown
    // as "2.00 cm/px".
    const UnitSpecification unit = xrayResolutionUnit(handler);
    return numberWithUnit(metres / unit.factor, 2, unit.symbol + "/px");
}

/// `value` with `digits` significant digits written out in decimals, as the interface's language writes numbers:
/// "0.0017", never "1.7e-05".
QString decimalFigure(double value, int digits) {
    constexpr int kMostDecimals = 12;
    // Zero has no logarithm, and non-finite values have no digits to show; both are written as 0.
    if (!std::isfinite(value) || value == 0)
        return plainNumber(0, 0);
    // The power of ten of the first digit decides the decimals. For 0.0017 it is -3, so two digits
    // need 2 - 1 + 3 = 4 decimals. Large numbers get none and keep all their whole digits: 320
    // stays 320.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    int decimals = std::clamp(digits - 1 - magnitude, 0, kMostDecimals);
    const double scale = std::pow(10.0, decimals);
    if (std::abs(std::round(value * scale) / scale) >= std::pow(10.0, magnitude + 1) && decimals > 0)
        --decimals; // 0.0996 rounds to 0.10, not 0.100.
    return plainNumber(value, decimals);
}

// Takes a fraction, not a percentage: 0.000017 gives "0.0017%".
QString percentText(double share) {
    return numberWithUnit(decimalFigure(100 * share, 2), "%");
}

QString countText(std::int64_t count) {
    return QLocale().toString(static_cast<qlonglong>(count));
}

/// What coarser pixels the dialog can be given would do, where it can be given one that helps.
QString fillingAdvice(const CsHandler& handler, const XrayCoverage& coverage) {
    // No point is drawn. If the box does hold points of the cloud, they are all faded, which has
    // its own text; an empty box gets no advice.
    if (coverage.points == 0)
        return coverage.cloudPoints > 0 ? tabText("nearly_empty_faded_only") : QString();
    const double filling = coverage.fillingPixelSize();
    if (filling <= 0)
        return {};
    const bool faded = coverage.fadedPoints() > 0;
    // The dialog cannot go as coarse as needed, so the text says what its coarsest pixel would
    // give. Points per pixel grow with the pixel's area: from 2 cm to 10 cm is a ratio of 5, so
    // 0.002 points a pixel become 0.05.
    if (const double coarsest = xrayCoarsestPixel(handler); filling > coarsest) {
        const double perPixel = coverage.pointsPerPixel() * std::pow(coarsest / coverage.pixelSize, 2);
        return tabText("nearly_empty_coarsest").arg(pixelSizeText(handler, coarsest), decimalFigure(perPixel, 2));
    }
    return tabText(faded ? "nearly_empty_filling_drawn" : "nearly_empty_filling").arg(pixelSizeText(handler, filling));
}

/// "“Top” shows a point on 0.0017% of its pixels at 2.00 cm/px. Its box holds 32,201 of the cloud's points, on 0.13%
/// of the pixels: 0.0013 points a pixel. 318 of them are drawn (0.99%): ..."
QString nearlyEmptyText(const CsHandler& handler, const QString& name, const XrayCoverage& coverage) {
    constexpr int kDigits = 2;
    // Each arg call takes all its values at once, so a view name that itself contains "%2" is not
    // filled in again.
    QStringList sentences{
        tabText("nearly_empty_image")
            .arg(name, percentText(coverage.shownShare()), pixelSizeText(handler, coverage.pixelSize)),
        tabText("nearly_empty_cloud")
            .arg(countText(coverage.cloudPoints), percentText(coverage.occupiedShare()),
                 decimalFigure(coverage.cloudPointsPerPixel(), kDigits))};
    // Without faded points all of the box's points are drawn, and this sentence would only repeat
    // the count.
    if (coverage.fadedPoints() > 0)
        sentences << tabText("nearly_empty_faded").arg(countText(coverage.points), percentText(coverage.drawnShare()));
    if (const QString advice = fillingAdvice(handler, coverage); !advice.isEmpty())
        sentences << advice;
    return sentences.join(' ');
}

} // namespace

// Finds the project's shared pointer for a raw one, so that a job can keep the cloud alive. The
// raw pointer is only compared, never dereferenced; null or a cloud the project does not hold
// gives null.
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

// Creates a new X-ray from the dialog's settings and adds it to the project. Returns null if the
// dialog is cancelled, the cloud is not found or the job gives no X-ray.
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
    // Two checks: the job may have ended without a result, or its result may be a null pointer.
    if (!xray || !*xray)
        return nullptr;
    // Added before the warning, so the X-ray is already in the project while the message box is
    // open.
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
    // Numbers outside the table are logged as "unknown" instead of being used as an index.
    event["type"] = view.standardView() >= 0 && view.standardView() <= 3 ? kViewTypes[view.standardView()] : "unknown";
    SQLITEEventLogger::instance().logEvent("cloudXrayRecalculation", event);
    const MorvanePointCloud::Ptr cloud = heldCloud(*project, dialog.pointCloud());
    if (!cloud)
        return false;
    // The transform, the box and the direction are copied before the job starts. The view keeps
    // its box; only the cloud and the settings can differ.
    const Eigen::Matrix4d transform = xray.transform();
    const Eigen::Matrix4d box = view.viewMatrix();
    const int direction = view.standardView();
    const QString title = QCoreApplication::translate("QvXrayTab", "calculating_xray");
    // The name of a standard view serves as a translation key, here and for the warning below.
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
    // The view is changed only here, after a complete result, so every earlier return leaves it as
    // it was.
    storeRecalculatedView(view, **computed);
    coverages.front().first = tabText(view.name().toUtf8().constData());
    warnOfNearlyEmptyImages(host, title, coverages);
    return true;
}

// Shows one message box with a paragraph for each nearly empty image, and returns whether there
// was any. Without one the status bar is left alone.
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
