/*
 * Checks whether column types and coordinate settings fit together, and prepares the conversion
 * that subclasses apply to each record. An import calls `beginImport` first, because
 * `locationGetter` needs the operation and handler that it resolves. When the operation must be
 * detected, the file is read once for its area before the import itself reads it. The rejection
 * helpers look at a single field, so that subclasses can chain them in the order they want faults
 * reported.
 */
#include "io/importers/generic_importer.h"

#include "core/log.h"
#include "core/progress/approximator.h"

#include <QDebug>
#include <QRegularExpression>

GenericImporter::Blocker GenericImporter::blocker() const {
    const CoordinateColumns columns = coordinateColumns();
    const std::array grid = {columns.easting, columns.northing, columns.southing, columns.westing, columns.elevation};
    // One assigned column puts its family in use: X together with EASTING counts two and is
    // reported as mixed, though neither family is complete.
    const int familiesInUse =
        !noneAssigned(columns.geographic) + !noneAssigned(columns.cartesian) + !noneAssigned(grid);
    if (lines().isEmpty())
        return Blocker::NoRecords;
    if (familiesInUse == 0)
        return Blocker::NoCoordinates;
    if (familiesInUse > 1)
        return Blocker::MixedCoordinates;
    if (allAssigned(columns.geographic)) {
        if (!hasTargetCrs())
            return Blocker::GeographicWithoutTarget;
        return isSourceGeographic() ? Blocker::None : Blocker::GeographicNeedsGeographicSource;
    }
    // Tested before completeness, since easting with westing and no northing would otherwise be
    // reported as merely incomplete.
    if (allAssigned(std::array{columns.easting, columns.westing}) ||
        allAssigned(std::array{columns.northing, columns.southing}))
        return Blocker::OppositeAxes;
    if (!columns.hasCompleteFamily())
        return Blocker::IncompleteCoordinates;
    // Complete x, y and z columns get here as well as grid columns, so they too need a projected
    // source if there is one. Local settings have no source and pass.
    return !hasSourceCrs() || isSourceProjected() ? Blocker::None : Blocker::GridNeedsProjectedSource;
}

DsvImporter::Rejection GenericImporter::whyRejected(const DsvRecord& record) const {
    const CoordinateColumns columns = coordinateColumns();
    // Without a complete family no single field can be blamed.
    if (!columns.hasCompleteFamily())
        return {};
    const ColumnTriple used = allAssigned(columns.cartesian)    ? columns.cartesian
                              : allAssigned(columns.geographic) ? columns.geographic
                                                                : columns.mapGrid();
    for (const int column : used)
        if (const auto rejection = numberRejection(record, column))
            return *rejection;
    // The conversion of a point that the file's own numbers give may fail too; the base cannot tell.
    return LocationGetter(columns)(record) ? Rejection() : Rejection{.reason = Rejection::Reason::OutOfRange};
}

std::optional<DsvImporter::Rejection> GenericImporter::numberRejection(const DsvRecord& record, int column) {
    if (column == kNoColumn)
        return {};
    // Columns count from 0: a record of three fields lacks column 3. The check must come first, as
    // the text is dereferenced further down.
    if (column >= record.size())
        return Rejection{.reason = Rejection::Reason::MissingField, .column = column};
    if (record.number(column))
        return {};
    return Rejection{.reason = Rejection::Reason::NotANumber, .column = column, .field = *record.text(column)};
}

std::optional<DsvImporter::Rejection> GenericImporter::textRejection(const DsvRecord& record, int column) {
    if (column == kNoColumn)
        return {};
    if (column >= record.size())
        return Rejection{.reason = Rejection::Reason::MissingField, .column = column};
    if (!record.trimmedText(column)->isEmpty())
        return {};
    return Rejection{.reason = Rejection::Reason::EmptyField, .column = column};
}

bool GenericImporter::addDataPoints(MorvaneCRS::Area::Builder& area, const Approximator::Proxy* progress) const {
    const LocationGetter rawLocation(coordinateColumns());
    const Status status = forEachRecord([&](const DsvRecord& record) {
        if (progress)
            progress->checkHalt();
        // The file's own numbers, unconverted: the area is needed to choose the operation, so
        // there is none to apply yet.
        const auto point = rawLocation(record);
        if (point)
            area.add({point->x(), point->y(), point->z(), 0});
        return point ? Success : Error;
    });
    return status.testFlag(Success);
}

std::optional<GenericImporter::ResolvedSettings>
GenericImporter::beginImport(MorvaneCRS* targetCrs, const Approximator::Proxy* progress) const {
    const ResolvedSettings resolved =
        resolveSettings([&](MorvaneCRS::Area::Builder& area) { return addDataPoints(area, progress); });
    // Local settings resolve to a handler without operation or target, so they are not geolocated
    // and need the second test to pass.
    if (!resolved.isGeolocated() && !isLocalCs())
        return {};
    // For local settings this writes an empty CRS over whatever the caller had there.
    if (targetCrs)
        *targetCrs = resolved.targetCrs;
    return resolved;
}

LocationGetter GenericImporter::locationGetter(const ResolvedSettings& resolved) const {
    return {coordinateColumns(), resolved.operation, resolved.handler};
}

void GenericImporter::splitAtWhiteSpace() {
    // The pattern matches one character, so runs must be merged: "P1", two blanks and "10" would
    // otherwise give an empty field in between and shift the columns after it.
    setDelimiterRegex(QRegularExpression("\\s"));
    setConsecutiveDelimitersAsOne(true);
}

std::optional<QRgb> GenericImporter::readColor(const DsvRecord& record, const ColumnTriple& redGreenBlue) {
    const auto channel = [&](int index) { return record.integer(redGreenBlue[index], UINT8_MAX); };
    const auto red = channel(0), green = channel(1), blue = channel(2);
    // All or nothing: 255, 128 and 300 give no colour, not a clamped one.
    return red && green && blue ? std::optional(qRgb(*red, *green, *blue)) : std::nullopt;
}

DsvImporter::Status GenericImporter::reject(const DsvRecord& record, bool first, bool second, bool third) {
    logNote() << "Line:" << record.toStringList();
    logNote() << "Error" << first << second << third;
    return Error;
}
