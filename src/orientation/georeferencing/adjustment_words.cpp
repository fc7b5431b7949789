/*
 * Puts the outcome of an adjustment into translated sentences without changing the scene. Small
 * helpers turn ids, distances and sights into words, the note functions join these into one text
 * per subject, and `adjustmentWarnings` gathers the notes that are not empty. The accuracies that
 * decide on a warning come from `adjustedAccuracies`, so a point for which that has no entry is
 * never reported as beyond its accuracy.
 */
#include "orientation/georeferencing/adjustment_words.h"

#include "core/text.h"
#include "orientation/georeferencing/gcp_accuracy.h"
#include "orientation/georeferencing/gcp_residuals.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

/// Thousandths of the unit shown (millimetres where it is the metre), as the summary's table and the report write a
/// point's distance and accuracy; more where a residual would otherwise read as long as its accuracy.
constexpr int kWarningDecimals = 3;
/// A mark's distance, in a list of marks and in a sentence alike, so that one mark reads the same everywhere.
constexpr int kMarkDecimals = 2;
/// How far apart two marks on one target lie, which no table shows.
constexpr int kApartDecimals = 1;

QString tr(const char* key) {
    // Qt returns the key itself where no translation is loaded.
    return QCoreApplication::translate("MorOrientation", key);
}

QString photographOf(const Bundle& scene, std::uint64_t viewId) {
    const auto view = scene.views.find(viewId);
    // Shows the file's name without its folder, or the bare id when the scene lacks the view.
    return view == scene.views.end() ? QString::number(viewId) : QFileInfo(view->second.image_path).fileName();
}

QString nameOf(const Bundle& scene, std::uint64_t gcpId) {
    const auto prior = scene.ground_control_points_prior.find(gcpId);
    // Falls back to the id like `photographOf`, so that a note can still be written for a point
    // that is no longer listed.
    return prior == scene.ground_control_points_prior.end() ? QString::number(gcpId) : prior->second.name;
}

QString pixelsText(double pixels, int decimals) {
    return numberWithUnit(pixels, decimals, "px");
}

/// The mark with its photograph and how far it lies from where that shows its point, or where the point falls.
QString leftOutMarkText(const Bundle& scene, const BundleLeftOutMark& mark) {
    const QString gcp = nameOf(scene, mark.gcp_id), photograph = photographOf(scene, mark.view_id);
    const QString pixels = plainNumber(mark.pixels, kMarkDecimals);
    // A negative id means that the mark lies near no other point's. This must be settled before
    // the id is converted to unsigned below, where it would turn into a huge number.
    if (mark.near_gcp_id < 0) {
        switch (mark.sight) {
        case PointSight::InPhotograph:
            return tr("gross_mark").arg(gcp, photograph, pixels);
        case PointSight::OutsidePhotograph:
            return tr("gross_mark_outside").arg(gcp, photograph, pixels);
        // Takes every remaining sight. The text gets no distance, since a point that is not in
        // front of the camera has no meaningful one.
        default:
            return tr("gross_mark_behind").arg(gcp, photograph);
        }
    }
    const QString apart = plainNumber(mark.near_pixels, kApartDecimals);
    const QString other = nameOf(scene, std::uint64_t(mark.near_gcp_id));
    switch (mark.sight) {
    case PointSight::InPhotograph:
        return tr("gross_mark_on_other").arg(gcp, photograph, pixels, apart, other);
    case PointSight::OutsidePhotograph:
        return tr("gross_mark_outside_on_other").arg(gcp, photograph, pixels, apart, other);
    default:
        // Leaves out the distance to the mark's own point but keeps `apart`, which does not depend
        // on where that point falls.
        return tr("gross_mark_behind_on_other").arg(gcp, photograph, apart, other);
    }
}

QString residualWords(const MarkResidual& mark) {
    switch (mark.sight) {
    case PointSight::InPhotograph:
        return pixelsText(mark.pixels, kMarkDecimals);
    case PointSight::OutsidePhotograph:
        return tr("mark_residual_outside_photograph").arg(pixelsText(mark.pixels, kMarkDecimals));
    case PointSight::BehindCamera:
        return tr("mark_residual_behind_camera");
    case PointSight::TooFewMarks:
        return tr("mark_residual_one_photograph");
    case PointSight::NotLocated:
        // Leaves the switch for the text after it, which so also covers a value that no case
        // names.
        break;
    }
    return tr("mark_residual_not_located");
}

bool isLocatedSight(PointSight sight) {
    // True also for a point behind the camera or outside the photograph: it has a position, even
    // if the photograph does not show it.
    return sight != PointSight::TooFewMarks && sight != PointSight::NotLocated;
}

// Lists the points whose residual exceeds their accuracy, for one kind of point at a time:
// validation points are those whose prior has `control` set, GCPs the others.
QStringList beyondAccuracy(const Bundle& adjusted, bool validation, double unitFactor, const QString& unitSymbol) {
    const Bundle::ById<double> accuracies = adjustedAccuracies(adjusted);
    QStringList points;
    // The residuals come sorted with the longest first, and the texts keep that order.
    for (const auto& [gcpId, residual] :
         residualsOf(adjusted.ground_control_points_prior, adjusted.ground_control_points)) {
        const BundleGroundControlPointPrior& prior = adjusted.ground_control_points_prior.at(gcpId);
        const auto accuracy = accuracies.find(gcpId);
        // Compared in the scene's own unit, before any conversion. The negated comparison also
        // passes over a residual that is not a number, which would otherwise get into the text.
        if (prior.control != validation || accuracy == accuracies.end() || !(residual.norm() > accuracy->second))
            continue;
        // With a `unitFactor` of 0.3048, a residual of 0.1524 is shown as 0.5. Both values then
        // get the same number of decimals, so that they can be compared at sight.
        const double shown[] = {residual.norm() / unitFactor, accuracy->second / unitFactor};
        const int decimals = residualDecimals(shown[0], shown[1], kWarningDecimals);
        points << tr("gcp_residual_accuracy")
                      .arg(prior.name, numberWithUnit(shown[0], decimals, unitSymbol),
                           numberWithUnit(shown[1], decimals, unitSymbol));
    }
    return points;
}

} // namespace

QString markResidualText(const MarkResidual& mark) {
    // A switched-off mark of a point left without two marks in use may be one of many that the point has.
    if (!mark.enabled && mark.sight == PointSight::TooFewMarks)
        return tr("mark_switched_off_too_few");
    const QString words = residualWords(mark);
    // The bare words are for a mark that is switched on and whose point has a position. An enabled
    // mark of a point with too few marks is therefore worded as not used too, as it had no part in
    // locating it.
    return mark.enabled && isLocatedSight(mark.sight) ? words : tr("mark_not_used").arg(words);
}

std::vector<OneMarkPoint> oneMarkPoints(const Bundle& scene, const GcpRecords& records) {
    std::vector<OneMarkPoint> points;
    for (const auto& [gcpId, point] : records)
        if (const std::vector<std::uint64_t> views = usableViews(scene, point); views.size() == 1 && !isLocated(point))
            points.push_back({gcpId, views.front()});
    return points;
}

QString oneMarkPointsNote(const Bundle& scene, std::span<const OneMarkPoint> points) {
    QStringList named;
    for (const OneMarkPoint& point : points)
        named << tr("one_mark_point").arg(nameOf(scene, point.gcpId), photographOf(scene, point.viewId));
    // Returns an empty text, not a heading without names, which is how callers tell that there is
    // nothing to report.
    return named.isEmpty() ? QString() : tr("one_mark_points").arg(named.join(", "));
}

QString leftOutMarksNote(const Bundle& scene, std::span<const BundleLeftOutMark> marks) {
    QStringList named;
    for (const BundleLeftOutMark& mark : marks)
        named << leftOutMarkText(scene, mark);
    return named.isEmpty() ? QString() : tr("gross_marks_left_out").arg(named.join("; "));
}

Bundle::ById<double> adjustedAccuracies(const Bundle& adjusted) {
    Bundle::ById<double> accuracies =
        accuraciesOf(adjusted.ground_control_points_prior, adjusted.gcp_adjustment.drawn_accuracy);
    // Drops the points that have no accuracy of their own while none was drawn. With a drawn value
    // of 0, a point listed with 0.02 stays and one listed with 0 goes. Written as a negation, the
    // test also removes a value that is not a number.
    std::erase_if(accuracies, [](const auto& entry) { return !(entry.second > 0); });
    return accuracies;
}

// The order is fixed: marks left out, points marked once, GCPs and then validation points beyond
// their accuracy, and last one warning for each camera whose focal length moved.
QStringList adjustmentWarnings(const Bundle& adjusted, double unitFactor, const QString& unitSymbol) {
    QStringList warnings;
    if (const QString marks = leftOutMarksNote(adjusted, adjusted.gcp_adjustment.left_out_marks); !marks.isEmpty())
        warnings << marks;
    const std::vector<OneMarkPoint> once = oneMarkPoints(adjusted, adjusted.ground_control_points);
    if (const QString points = oneMarkPointsNote(adjusted, once); !points.isEmpty())
        warnings << points;
    if (const QStringList gcps = beyondAccuracy(adjusted, false, unitFactor, unitSymbol); !gcps.isEmpty())
        warnings << tr("gcps_beyond_accuracy").arg(gcps.join(", "));
    if (const QStringList points = beyondAccuracy(adjusted, true, unitFactor, unitSymbol); !points.isEmpty())
        warnings << tr("validation_beyond_accuracy").arg(points.join(", "));
    // The change is given in percent of the tagged length: from 3000 to 3240 it is 100 * (1.08 -
    // 1) = 8, and a shortened one is negative. `focalLengthChanges` returns only cameras with a
    // tagged length above 0, so the division is defined.
    for (const FocalLengthChange& change : focalLengthChanges(adjusted))
        warnings << tr("focal_length_moved")
                        .arg(plainNumber(change.tagged, 0), plainNumber(change.adjusted, 0),
                             numberWithUnit(100 * (change.adjusted / change.tagged - 1), 1, "%"));
    return warnings;
}
