/*
 * Fills a drawing with named points while its signals are blocked, then announces the change once.
 * Positions are computed in double precision and stored as floats relative to the first readable
 * one, which serves as the origin of the whole import.
 */
#include "io/importers/generic_geometry_data_importer.h"

#include "io/formats/cad_kit.h"

#include <QSignalBlocker>

GenericGeometryDataImporter::GenericGeometryDataImporter(MorvaneGeometryData::Ptr& drawing, QObject* parent)
    : GenericImporter(parent), m_drawing(drawing) {
    // `m_drawing` refers to the caller's pointer, so the caller sees the new drawing too.
    if (!m_drawing)
        m_drawing = std::make_shared<MorvaneGeometryData>();
}

void GenericGeometryDataImporter::setDefaults() {
    splitAtWhiteSpace();
    setColumnTypes({POINT_NAME, X, Y, Z, RED, GREEN, BLUE, POINT_CODE});
}

void GenericGeometryDataImporter::setKooDefaults() {
    splitAtWhiteSpace();
    setColumnTypes({POINT_NAME, X, Y, Z});
}

DsvImporter::Status GenericGeometryDataImporter::import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) {
    const auto resolved = beginImport(targetCrs, progress);
    if (!resolved)
        return Error;
    const Status status = addPointsSilently(locationGetter(*resolved), progress);
    // The blocker in `addPointsSilently` is gone by now; were it to live in this method, this
    // signal would be lost. It is sent even when records were rejected.
    Q_EMIT m_drawing->geomDataModelChanged(false);
    if (!m_drawing->isRendered()) {
        m_drawing->setRendered(true);
        m_drawing->notifyRenderChanged();
    }
    return status;
}

DsvImporter::Rejection GenericGeometryDataImporter::whyRejected(const DsvRecord& record) const {
    const Rejection coordinates = GenericImporter::whyRejected(record);
    if (coordinates.reason != Rejection::Reason::Unreadable)
        return coordinates;
    return textRejection(record, columnOf(POINT_NAME)).value_or(coordinates);
}

DsvImporter::Status GenericGeometryDataImporter::addPointsSilently(const LocationGetter& locationOf,
                                                                   Approximator::Proxy* progress) {
    const int nameColumn = columnOf(POINT_NAME);
    const int codeColumn = columnOf(POINT_CODE);
    const ColumnTriple colorColumns = columnsOf(RED, GREEN, BLUE);
    // Set before the layer is looked up, so that adding a layer is silent as well.
    const QSignalBlocker blocker(*m_drawing);
    const int layerId = io::layerNamedAfter(fileName()).findOrAdd(*m_drawing);
    std::optional<Eigen::Vector3d> origin;
    std::int64_t recordNumber = 0;

    const auto addPoint = [&](const DsvRecord& record) {
        // Counted before any check, so numbers follow the file: if the second of three records is
        // unreadable, the points are named "1" and "3".
        ++recordNumber;
        const auto location = locationOf(record);
        if (!location)
            return Error;
        // Keeps the first location. Floats near 5400000 are 0.5 apart, so 5400000.25 could not be
        // held; less an origin of 5400000 it is 0.25, which is exact.
        origin = origin.value_or(*location);

        MorvaneGeometryData::Point point;
        point.name = nameColumn == kNoColumn ? QString::number(recordNumber) : record.text(nameColumn).value_or("");
        // Only an assigned name column can lead here, since a record number is never empty.
        if (point.name.isEmpty())
            return Error;
        point.layerId = layerId;
        point.location = (*location - *origin).cast<float>();
        point.color = readColor(record, colorColumns);
        point.code = record.text(codeColumn).value_or(QString());
        m_drawing->addPoint(point, *origin);
        return Success;
    };
    return forEachRecordWithProgress(addPoint, progress);
}
