// Filling the project, and storing it.
#include "core/log.h"
#include "core/progress/approximator.h"
#include "io/importers/exif_telemetry_importer.h"
#include "io/importers/generic_telemetry_importer.h"
#include "io/orthophoto_files.h"
#include "js/enums.h"
#include "js/project/project.h"
#include "js/values/coordinate_reference_system.h"

#include <QCoreApplication>

namespace Morvane::js {
namespace {

constexpr int kWgs84 = 4326;

using ColumnType = GenericTelemetryImporter::TelemetryColumnType;

/// A failure of the importer shows in the status, and as a line on standard error.
int statusOf(const std::function<DsvImporter::Status()>& import) {
    // Covers only the import itself. What is thrown while an importer is being set up, such as the
    // type error of columnTypesOf(), passes on to guarded() in loadTelemetry().
    try {
        return int(import());
    } catch (const std::exception& error) {
        logError(exceptionText(error));
        return DsvImporter::Error;
    }
}

std::vector<ColumnType> columnTypesOf(const QJSValue& columns) {
    std::vector<ColumnType> types;
    const std::vector<QJSValue> elements = elementsOf(columns);
    // The type test comes before toInt(), which would make 0 of null or undefined. Numeric strings
    // are accepted, so "2" counts as 2.
    for (const QJSValue& element : elements)
        if ((element.isNumber() || element.isString() || element.isBool()) && hasKeyFor<ColumnType>(element.toInt()))
            types.push_back(ColumnType(element.toInt()));
    // One bad element rejects the whole array, as skipping it would shift the later columns: three
    // elements with one unknown type leave two types, and 2 is not 3. An empty array is rejected
    // too.
    if (types.empty() || types.size() != elements.size())
        throw typeError("'columns' is not an Array of ColumnTypes");
    return types;
}

int importExifTelemetry(const MorvaneProject& project, const MorvaneCRS::Operation& operation) {
    ExifTelemetryImporter importer(project.imageSet().get());
    importer.setFixedOperation(operation, project.projection());
    return statusOf([&] { return importer.import(nullptr, nullptr); });
}

int importTextTelemetry(const MorvaneProject& project, const MorvaneCRS::Operation& operation, const Options& given) {
    const QJSValue path = given.value("path");
    const QJSValue delimiter = given.value("delimiter");
    const QJSValue columns = given.value("columns");
    const QJSValue mergeRuns = given.value("consecutiveDelimitersAsOne");
    // A missing or wrongly typed option gives the error status without a message. `columns` need
    // only be an object here; its elements are checked by columnTypesOf(), which throws instead.
    if (!path.isString() || !delimiter.isString() || !columns.isObject() ||
        !(mergeRuns.isUndefined() || mergeRuns.isBool()))
        return DsvImporter::Error;

    GenericTelemetryImporter importer(project.imageSet().get());
    // Position decides the column: the first element describes column 0, the second column 1.
    for (int column = 0; const ColumnType type : columnTypesOf(columns))
        importer.setColumnType(column++, QVariant::fromValue(type));
    importer.setDelimiterString(delimiter.toString());
    // Undefined converts to false, so runs of delimiters are merged only on request.
    importer.setConsecutiveDelimitersAsOne(mergeRuns.toBool());
    importer.setFixedOperation(operation, project.projection());
    if (!importer.setFileName(path.toString()))
        return DsvImporter::Error;
    return statusOf([&] { return importer.import(nullptr); });
}

} // namespace

void Project::loadImages(const QJSValue& dir) {
    guarded([&] {
        // A script finds what it writes beside the photographs by relative paths: loading them enters their folder,
        // on the script's own thread, which the project's paths do not depend on.
        const QDir folder(QDir(textOf(engine(), dir)).absolutePath());
        native().rebasePaths(folder, true);
        // `folder` was made absolute while the former current folder still held. A relative
        // "photos" read after this line would mean "photos/photos".
        QDir::setCurrent(folder.path());
        Approximator::Root progress;
        native().imageSet()->loadImages(folder, progress);
    });
}

MorvaneCRS::Operation Project::operationFrom(const QJSValue& coordinateSystem) const {
    // The option is checked before the project, so where both are missing the script hears of the
    // option first.
    const MorvaneCRS source = crsOf(coordinateSystem);
    if (!source.isValid())
        throw plainError("'coordinateSystem' did not provide a valid coordinate reference system");
    if (!native().projection().isValid())
        throw plainError("Project coordinate system is not set");
    return MorvaneCRS::Operation::best(source, native().projection());
}

int Project::loadTelemetry(int format, const QJSValue& options) {
    return guarded([&]() -> int {
        const Options given(options);
        const QJSValue source = given.value("coordinateSystem");
        // Without the option, the positions are taken as WGS 84, EPSG code 4326. Only undefined
        // selects this default; null goes to crsOf() like any other value. The operation is made
        // before the format is looked at, so the project's CRS must be set before telemetry of
        // either format is loaded.
        const MorvaneCRS::Operation operation = operationFrom(source.isUndefined() ? kWgs84 : source);
        // The cast accepts any integer. A format other than 0 or 3 matches no case and falls
        // through to the error status.
        switch (TelemetryFormat(format)) {
        case TelemetryFormat::Exif:
            return importExifTelemetry(native(), operation);
        case TelemetryFormat::Custom:
            return importTextTelemetry(native(), operation, given);
        }
        return DsvImporter::Error;
    });
}

QJSValue Project::loadOrthophoto(const QJSValue& path) {
    return guarded([&] {
        const QString file = textOf(engine(), path);
        Approximator::Root progress;
        QStringList notes;
        // m_csHandler carries the axes and units of the project's current CRS, so a CRS set later
        // does not affect an orthophoto already read.
        const auto orthophoto = loadDOF(*dofFormatForExtension(file), file, progress, m_csHandler, &notes);
        tellNotes(notes);
        // A load that returns no orthophoto without throwing gives the script undefined, and
        // nothing is added.
        return orthophoto ? add(orthophoto) : QJSValue();
    });
}

QJSValue Project::getCoordinateSystem() const {
    return guarded([&] { return create<CoordinateReferenceSystem>(native().projection()); });
}

void Project::setCoordinateSystem(const QJSValue& crs) {
    guarded([&] {
        const MorvaneCRS chosen = crsOf(crs);
        // A number that leads to no CRS gets a message with its code; any other unusable value
        // gets the type error below.
        if (!chosen.isValid() && crs.isNumber())
            throw plainError(QString("Could not find coordinate reference system with code: %1").arg(crs.toString()));
        if (!chosen.isValid())
            throw typeError("Undefined coordinate reference system");
        if (!chosen.isProjected())
            throw plainError("Coordinate reference system is not projected type");
        // The CRS can be set only once: a second call throws even with the same one. This test
        // comes last, so a bad argument is reported before it.
        if (native().projection().isValid())
            throw plainError("Project coordinate system already set");
        // m_csHandler is not touched here; it follows through projectionChanged, which follow()
        // has connected.
        native().setProjection(chosen);
    });
}

QJSValue Project::getWorkingDirectory() const {
    // This is the current folder of the process, which loadImages() changes, and not a value
    // stored in the project. The program's own folder counts as none chosen and gives undefined.
    const QString folder = QDir::currentPath();
    return folder == QCoreApplication::applicationDirPath() ? QJSValue() : QJSValue(folder);
}

QJSValue Project::getProjectPath() const {
    // A project that has no file yet gives undefined rather than an empty string.
    return guarded([&] { return native().hasFilePath() ? QJSValue(native().filePath()) : QJSValue(); });
}

void Project::save() {
    guarded([&] { native().save(); });
}

void Project::save(const QJSValue& path) {
    guarded([&] { native().setFilePath(textOf(engine(), path)); });
}

} // namespace Morvane::js
