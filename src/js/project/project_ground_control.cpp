// Georeferencing by ground control points (GCPs), given as files or as script objects.
#include "io/importers/generic_gcp_importer.h"
#include "js/project/project.h"
#include "js/values/coordinate_reference_system.h"
#include "js/values/geometry_values.h"
#include "orientation/exports/gcp_observation_file.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "orientation/georeferencing/orientation.h"

#include <QDebug>
#include <QFileInfo>
#include <QJSValueIterator>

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

/// A line for the script's user, on standard output beside what the script prints: through Qt's message handler with
/// its source location, which the program's handler writes on the console as well as to the log.
void tellUser(const QString& line) {
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info().noquote() << line;
}

/// What a column of the list holds, as the lines that name it say.
QString columnWord(const GenericGcpImporter& importer, int column) {
    using enum GenericGcpImporter::GcpColumnType;
    constexpr std::pair<GenericGcpImporter::GcpColumnType, const char*> kWords[] = {
        {NAME, "name"},      {EASTING, "east"},     {NORTHING, "north"},    {WESTING, "west"},
        {SOUTHING, "south"}, {ELEVATION, "height"}, {ACCURACY, "accuracy"},
    };
    const QVariant type = importer.columnType(column);
    for (const auto& [kind, word] : kWords)
        if (type.isValid() && type == QVariant::fromValue(kind))
            return word;
    return "unused";
}

QString rejectionText(const GenericGcpImporter& importer, const DsvImporter::Rejection& rejection) {
    using Reason = DsvImporter::Rejection::Reason;
    const QString field =
        QString("field %1 (%2)").arg(rejection.column + 1).arg(columnWord(importer, rejection.column));
    switch (rejection.reason) {
    case Reason::MissingField:
        return QString("it has no %1").arg(field);
    case Reason::NotANumber:
        return QString("%1, \"%2\", is not a number").arg(field, rejection.field);
    case Reason::EmptyField:
        return QString("%1 is empty").arg(field);
    case Reason::Invalid:
        return QString("%1, \"%2\", cannot be taken").arg(field, rejection.field);
    case Reason::OutOfRange:
        return "its coordinates lie beyond the coordinate system";
    case Reason::Unreadable:
        break;
    }
    return "it cannot be used";
}

/// The lines of the list that were not read, each with its reason, and how many more there were.
QStringList rejectedLines(const GenericGcpImporter& importer) {
    const DsvImporter::RejectedLines& rejected = importer.rejectedLines();
    QStringList lines;
    for (std::size_t index = 0; index < rejected.first.size(); ++index)
        lines << QString("line %1 of %2 was not read: %3")
                     .arg(rejected.first[index])
                     .arg(QFileInfo(importer.fileName()).fileName(),
                          rejectionText(importer, index < rejected.reasons.size() ? rejected.reasons[index]
                                                                                  : DsvImporter::Rejection()));
    if (const std::int64_t more = rejected.count - std::ssize(rejected.first); more > 0)
        lines << QString("and %1 more lines were not read").arg(more);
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
        throw plainError(
            (QStringList{QString("Error reading ground control file '%1'").arg(path)} + rejected).join('\n'));
    for (const QString& line : rejected)
        tellUser("Warning: " + line);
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
        return QString("it does not have the five fields name;image;x;y;enabled: \"%1\"").arg(skipped.name);
    case Reason::UnknownGcp:
        return QString("no ground control point is named %1").arg(skipped.name);
    case Reason::UnknownImage:
        return QString("no photograph is named %1").arg(skipped.name);
    case Reason::CloseToOtherMark:
        return QString("its mark of %1 lies %2 px from the mark of %3 of line %4 in %5; both are kept")
            .arg(skipped.name)
            .arg(skipped.pixels, 0, 'f', 1)
            .arg(skipped.otherName)
            .arg(skipped.otherLine)
            .arg(skipped.image);
    case Reason::Repeated:
        return QString("it marks %1 in %2 again, in place of line %3")
            .arg(skipped.name, skipped.image)
            .arg(skipped.otherLine);
    case Reason::BadNumber:
        break;
    }
    return "a pixel coordinate is not a number with a decimal point";
}

/// The lines of the file of marks that were not used, or used in doubt, as many as the window names.
QStringList skippedMarkLines(const MorOrientation& job, const QString& path) {
    constexpr std::size_t kLinesNamed = 20;
    const std::vector<SkippedObservationLine>& skipped = job.skippedObservationLines();
    QStringList lines;
    for (std::size_t index = 0; index < std::min(skipped.size(), kLinesNamed); ++index)
        lines << QString("line %1 of %2 %3: %4")
                     .arg(skipped[index].line)
                     .arg(QFileInfo(path).fileName(), skipped[index].isUsed() ? "is doubtful" : "was not used",
                          skippedMarkText(skipped[index]));
    if (skipped.size() > kLinesNamed)
        lines << QString("and %1 more lines were not used or are doubtful").arg(skipped.size() - kLinesNamed);
    return lines;
}

void setDetections(MorOrientation& job, const Points& points, const QJSValue& detections) {
    if (detections.isString()) {
        const QString path = detections.toString();
        const bool loaded = job.loadObservations(path);
        const QStringList skipped = skippedMarkLines(job, path);
        if (!loaded)
            throw typeError((QStringList{"Failed loading gcp image positions from file"} + skipped).join('\n'));
        for (const QString& line : skipped)
            tellUser("Warning: " + line);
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

/// What the summary page of the window shows, and its warnings.
void reportResiduals(const MorOrientation& job) {
    tellUser(QString("Residuals of the ground control points, surveyed minus adjusted, worst first (accuracy %1 m "
                     "where the list gives none):")
                 .arg(job.drawnAccuracy(), 0, 'f', 3));
    for (const auto& [gcpId, residual] : job.residuals()) {
        const BundleGroundControlPointPrior& prior = job.groundControlPointPriors().at(gcpId);
        const double accuracy = job.accuracies().at(gcpId);
        const int decimals = residualDecimals(residual.norm(), accuracy, 3);
        tellUser(QString("  %1%2: %3 m (%4, %5, %6), accuracy %7 m")
                     .arg(prior.name, prior.control ? " (validation)" : "")
                     .arg(residual.norm(), 0, 'f', decimals)
                     .arg(residual.x(), 0, 'f', 3)
                     .arg(residual.y(), 0, 'f', 3)
                     .arg(residual.z(), 0, 'f', 3)
                     .arg(accuracy, 0, 'f', decimals));
    }
    tellUser("Residuals of the marks, from each to where its photograph shows the adjusted point, worst first:");
    for (const MarkResidual& mark : job.markResiduals())
        tellUser(QString("  %1 in %2: %3")
                     .arg(job.groundControlPointPriors().at(mark.gcpId).name,
                          QFileInfo(job.bundle()->views.at(mark.viewId).image_path).fileName(),
                          markResidualText(mark)));
    for (const QString& warning : job.adjustmentWarnings())
        tellUser("Warning: " + warning);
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
        setDetections(job, points, detections);
        if (!job.adjust())
            throw plainError(job.adjustmentError());
        reportResiduals(job);
        job.apply();
        return currentBundle();
    });
}

} // namespace Morvane::js
