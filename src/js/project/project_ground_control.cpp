// Georeferencing by ground control points (GCPs), given as files or as script objects.
#include "core/text.h"
#include "io/importers/generic_gcp_importer.h"
#include "js/project/project.h"
#include "js/values/coordinate_reference_system.h"
#include "js/values/geometry_values.h"
#include "orientation/exports/gcp_observation_file.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "orientation/georeferencing/orientation.h"
#include "sfm/bundle/bundle_operations.h"

#include <QDebug>
#include <QFileInfo>
#include <QJSValueIterator>
#include <QLocale>

#include <algorithm>

namespace Morvane::js {
namespace {

using Points = std::vector<GroundControlPointInput>;

std::vector<std::pair<QString, QJSValue>> propertiesOf(const QJSValue& object) {
    std::vector<std::pair<QString, QJSValue>> properties;
    for (QJSValueIterator property(object); property.next();)
        properties.emplace_back(property.name(), property.value());
    return properties;
}

QString tr(const char* key) {
    return Project::tr(key);
}

/// A line for the script's user, on standard output beside what the script prints: through Qt's message handler with
/// its source location, which the program's handler writes on the console as well as to the log.
void tellUser(const QString& line) {
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info().noquote() << line;
}

void warnUser(const QString& warning) {
    tellUser(tr("gcp_warning").arg(warning));
}

/// A count or a line number, as the window writes them.
QString count(std::int64_t value) {
    return QLocale().toString(qlonglong(value));
}

/// Between the figures of a list: a decimal comma would make "1,5, 2,5" unclear.
QString figureSeparator() {
    return QLocale().decimalPoint() == ',' ? QStringLiteral("; ") : QStringLiteral(", ");
}

/// What a column of the list holds, as the lines that name it say.
QString columnWord(const GenericGcpImporter& importer, int column) {
    using enum GenericGcpImporter::GcpColumnType;
    constexpr std::pair<GenericGcpImporter::GcpColumnType, const char*> kWords[] = {
        {NAME, QT_TR_NOOP("gcp_column_name")},         {EASTING, QT_TR_NOOP("gcp_column_east")},
        {NORTHING, QT_TR_NOOP("gcp_column_north")},    {WESTING, QT_TR_NOOP("gcp_column_west")},
        {SOUTHING, QT_TR_NOOP("gcp_column_south")},    {ELEVATION, QT_TR_NOOP("gcp_column_height")},
        {ACCURACY, QT_TR_NOOP("gcp_column_accuracy")},
    };
    const QVariant type = importer.columnType(column);
    for (const auto& [kind, word] : kWords)
        if (type.isValid() && type == QVariant::fromValue(kind))
            return tr(word);
    return tr("gcp_column_unused");
}

QString rejectionText(const GenericGcpImporter& importer, const DsvImporter::Rejection& rejection) {
    using Reason = DsvImporter::Rejection::Reason;
    const QString field = count(rejection.column + 1), word = columnWord(importer, rejection.column);
    switch (rejection.reason) {
    case Reason::MissingField:
        return tr("gcp_list_missing_field").arg(field, word);
    case Reason::NotANumber:
        return tr("gcp_list_not_a_number").arg(field, word, rejection.field);
    case Reason::EmptyField:
        return tr("gcp_list_empty_field").arg(field, word);
    case Reason::Invalid:
        return tr("gcp_list_invalid_field").arg(field, word, rejection.field);
    case Reason::OutOfRange:
        return tr("gcp_list_out_of_range");
    case Reason::Unreadable:
        break;
    }
    return tr("gcp_list_unusable");
}

/// The lines of the list that were not read, each with its reason, and how many more there were.
QStringList rejectedLines(const GenericGcpImporter& importer) {
    const DsvImporter::RejectedLines& rejected = importer.rejectedLines();
    QStringList lines;
    for (std::size_t index = 0; index < rejected.first.size(); ++index)
        lines << tr("gcp_list_line_not_read")
                     .arg(count(rejected.first[index]), QFileInfo(importer.fileName()).fileName(),
                          rejectionText(importer, index < rejected.reasons.size() ? rejected.reasons[index]
                                                                                  : DsvImporter::Rejection()));
    if (const std::int64_t more = rejected.count - std::ssize(rejected.first); more > 0)
        lines << tr("gcp_list_more_not_read").arg(count(more));
    return lines;
}

/// A fifth column, where the file has one, is the accuracy of each point. Lines that are not read are named on the
/// console, or in the error when none is read: a point left out in silence would leave the block less held than the
/// user believes.
Points readPoints(const QString& path, const MorvaneCRS& projectCrs, GenericImporterBase::Settings settings) {
    constexpr int kAccuracyColumn = 4;
    Points points;
    GenericGcpImporter importer(points);
    importer.setDefaults(projectCrs);
    importer.setFileName(path);
    if (importer.numberOfColumns() > kAccuracyColumn)
        importer.setColumnType(kAccuracyColumn, QVariant::fromValue(GenericGcpImporter::ACCURACY));
    importer.setSettings(std::move(settings));
    const bool read = importer.canImport() && importer.import(nullptr).testFlag(DsvImporter::Success);
    const QStringList rejected = rejectedLines(importer);
    if (!read)
        throw plainError((QStringList{tr("gcp_list_read_error").arg(path)} + rejected).join('\n'));
    for (const QString& line : rejected)
        warnUser(line);
    // As the window's import says: names read in the wrong code page would match no mark.
    if (const DsvImporter::LegacyLines& legacy = importer.legacyLines(); legacy.count > 0)
        warnUser(tr("gcp_list_legacy_code_page").arg(QFileInfo(path).fileName(), count(legacy.count), legacy.codePage));
    return points;
}

Points pointsOfObject(const QJSValue& object) {
    if (!object.isObject())
        throw typeError("ground_control_points is neither a string nor an Object");
    Points points;
    for (const auto& [name, value] : propertiesOf(object)) {
        if (const auto* vector = objectOf<Vector3>(value))
            points.push_back({.position = vector->vector(), .name = name});
        else if (const auto* point = objectOf<GroundControlPoint>(value))
            points.push_back({.position = point->coordinates(),
                              .name = name,
                              .control = point->isControl(),
                              .accuracy = point->accuracy()});
        else
            throw typeError("gcp_position is neither a Vector3 nor a GroundControlPoint");
        // A coordinate read from text with a decimal comma is NaN; the adjustment would only find too few points.
        if (!points.back().position.allFinite())
            throw rangeError(
                QString("The position of the ground control point %1 is not a number in each coordinate").arg(name));
    }
    return points;
}

std::optional<std::uint64_t> viewNamed(const MorvaneImageSet& images, const QString& name) {
    for (const auto& [id, view] : images.bundle()->views)
        if (images.imageName(id) == name)
            return id;
    return {};
}

/// `projections` has a `Vector2` under the name of each image that shows the point.
void setObservations(MorOrientation& job, std::uint64_t gcpId, const QString& gcpName, const QJSValue& projections) {
    if (!projections.isObject())
        throw typeError("gcp_projections is not an object");
    for (const auto& [image, value] : propertiesOf(projections)) {
        const auto viewId = viewNamed(*job.imageSet(), image);
        if (!viewId)
            throw plainError(QString("Error parsing GCP %1. Image with name '%2' does not exist.").arg(gcpName, image));
        const auto* pixel = objectOf<Vector2>(value);
        if (!pixel)
            throw plainError(
                QString("Error parsing GCP %1. Projection for image '%2' is not Vector2.").arg(gcpName, image));
        job.setObservation(gcpId, *viewId, pixel->point());
    }
}

QString skippedMarkText(const SkippedObservationLine& skipped) {
    using Reason = SkippedObservationLine::Reason;
    switch (skipped.reason) {
    case Reason::FieldCount:
        return tr("marks_field_count").arg(skipped.name);
    case Reason::UnknownGcp:
        return tr("marks_unknown_gcp").arg(skipped.name);
    case Reason::UnknownImage:
        return tr("marks_unknown_photograph").arg(skipped.name);
    case Reason::CloseToOtherMark:
        return tr("marks_close_to_other_mark")
            .arg(skipped.name, numberWithUnit(skipped.pixels, 1, "px"), skipped.otherName, count(skipped.otherLine),
                 skipped.image);
    case Reason::Repeated:
        return tr("marks_repeated").arg(skipped.name, skipped.image, count(skipped.otherLine));
    case Reason::BadNumber:
        break;
    }
    return tr("marks_bad_number");
}

/// The lines of the file of marks that were not used, or used in doubt, as many as the window names.
QStringList skippedMarkLines(const MorOrientation& job, const QString& path) {
    constexpr std::size_t kLinesNamed = 20;
    const std::vector<SkippedObservationLine>& skipped = job.skippedObservationLines();
    QStringList lines;
    for (std::size_t index = 0; index < std::min(skipped.size(), kLinesNamed); ++index)
        lines << (skipped[index].isUsed() ? tr("marks_line_doubtful") : tr("marks_line_not_used"))
                     .arg(count(skipped[index].line), QFileInfo(path).fileName(), skippedMarkText(skipped[index]));
    if (skipped.size() > kLinesNamed)
        lines << tr("marks_more_lines").arg(count(std::int64_t(skipped.size() - kLinesNamed)));
    return lines;
}

void setDetections(MorOrientation& job, const Points& points, const QJSValue& detections) {
    if (detections.isString()) {
        const QString path = detections.toString();
        const bool loaded = job.loadObservations(path);
        const QStringList skipped = skippedMarkLines(job, path);
        if (!loaded)
            throw typeError((QStringList{tr("marks_load_error")} + skipped).join('\n'));
        for (const QString& line : skipped)
            warnUser(line);
        return;
    }
    if (!detections.isObject())
        throw typeError("detections is neither a string nor an Object");
    for (const auto& [name, projections] : propertiesOf(detections)) {
        const auto point = std::ranges::find(points, name, &GroundControlPointInput::name);
        if (point != points.end())
            setObservations(job, std::uint64_t(point - points.begin()), name, projections);
    }
}

/// Those of the list come first.
void setAccuracy(Points& points, std::optional<double> accuracy) {
    if (accuracy)
        for (GroundControlPointInput& point : points)
            if (point.accuracy == 0)
                point.accuracy = *accuracy;
}

/// What the summary page of the window shows, and its warnings. Lengths are in metres, in thousandths as the page's
/// table writes them, or with more decimals where a residual would otherwise read as long as its accuracy; the
/// components follow the axes of the project's coordinate system.
void reportResiduals(const MorOrientation& job) {
    constexpr int kDecimals = 3;
    const QString metre = QStringLiteral("m");
    // The accuracy drawn from the fit is named only where some point takes it.
    const bool drawn = std::ranges::any_of(job.groundControlPointPriors(),
                                           [](const auto& entry) { return !(entry.second.accuracy > 0); });
    tellUser(drawn ? tr("gcp_residuals_heading").arg(numberWithUnit(job.drawnAccuracy(), kDecimals, metre))
                   : tr("gcp_residuals_heading_own"));
    const std::vector<GcpDeviation> residuals = job.residuals();
    for (const auto& [gcpId, residual] : residuals) {
        const BundleGroundControlPointPrior& prior = job.groundControlPointPriors().at(gcpId);
        const double accuracy = job.accuracies().at(gcpId);
        const int decimals = residualDecimals(residual.norm(), accuracy, kDecimals);
        const QString components =
            QStringList{plainNumber(residual.x(), kDecimals), plainNumber(residual.y(), kDecimals),
                        plainNumber(residual.z(), kDecimals)}
                .join(figureSeparator());
        tellUser("  " + (prior.control ? tr("gcp_residual_validation") : tr("gcp_residual"))
                            .arg(prior.name, numberWithUnit(residual.norm(), decimals, metre), components,
                                 numberWithUnit(accuracy, decimals, metre)));
    }
    // As the summary page's table has a row for each point of the list: one that its marks do not locate, as a second
    // point of a name whose marks the first takes, would otherwise be left out of the report in silence.
    for (const auto& [gcpId, prior] : job.groundControlPointPriors())
        if (std::ranges::find(residuals, gcpId, &GcpDeviation::first) == residuals.end())
            tellUser("  " + (prior.control ? tr("gcp_not_located_validation") : tr("gcp_not_located")).arg(prior.name));
    tellUser(tr("mark_residuals_heading"));
    for (const MarkResidual& mark : job.markResiduals())
        tellUser("  " + tr("mark_residual")
                            .arg(job.groundControlPointPriors().at(mark.gcpId).name,
                                 QFileInfo(job.bundle()->views.at(mark.viewId).image_path).fileName(),
                                 markResidualText(mark)));
    for (const QString& warning : job.adjustmentWarnings())
        warnUser(warning);
}

} // namespace

QJSValue Project::georeferenceWithGroundControlPoints(const QJSValue& groundControlPoints, const QJSValue& detections,
                                                      const QJSValue& options) {
    return guarded([&] {
        const QJSValue source = Options(options).value("coordinateSystem");
        const bool local = source.isUndefined();
        if (!local && !source.isNumber() && !objectOf<CoordinateReferenceSystem>(source))
            throw typeError("'coordinateSystem' is not a CoordinateReferenceSystem or a number");
        GenericImporterBase::Settings settings = LocalCsSettings{CsHandler::metric().makeShared()};
        if (!local)
            settings = FixedOperationSettings{operationFrom(source), native().projection()};

        Points points = groundControlPoints.isString()
                            ? readPoints(groundControlPoints.toString(), native().projection(), settings)
                            : pointsOfObject(groundControlPoints);
        setAccuracy(points, Options(options).positive("accuracy"));
        MorOrientation job(native().imageSet());
        job.setGroundControlPoints(points, local);
        // As the window's import warns: a list of which the photographs' GPS covers none of the ground, as one with its
        // northing before its easting, would otherwise move the block far away, even turn it over, in silence.
        if (isPriorDataMisaligned(*job.bundle()))
            tellUser(tr("prior_data_misaligned"));
        setDetections(job, points, detections);
        if (!job.adjust())
            throw plainError(job.adjustmentError());
        reportResiduals(job);
        job.apply();
        return currentBundle();
    });
}

} // namespace Morvane::js
