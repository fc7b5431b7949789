/*
 * Turns each record of delimited text into a ground control point and appends it to the list given
 * at construction. The coordinate settings are resolved first; then each record gives a name, a
 * converted position and the optional flag, diameter and accuracy, and one unreadable value
 * rejects the whole record. `whyRejected` repeats these checks field by field, so a change to what
 * `import` accepts belongs in both.
 */
#include "io/importers/generic_gcp_importer.h"

#include <stdexcept>

namespace {

// An axis in any other direction, such as up, gives `NONE`, and its column is then not read as a
// coordinate.
GenericGcpImporter::GcpColumnType typeAlong(const MorvaneCRS::Axis& axis) {
    using Direction = MorvaneCRS::Axis::Direction;
    constexpr std::pair<Direction, GenericGcpImporter::GcpColumnType> kTypes[] = {
        {Direction::North, GenericGcpImporter::NORTHING},
        {Direction::South, GenericGcpImporter::SOUTHING},
        {Direction::East, GenericGcpImporter::EASTING},
        {Direction::West, GenericGcpImporter::WESTING},
    };
    for (const auto& [direction, type] : kTypes)
        if (axis.direction() == direction)
            return type;
    return GenericGcpImporter::NONE;
}

// Case and surrounding blanks do not matter: " TRUE " reads as true. An empty field or any other
// word, such as "yes", gives nothing, which is not the same as false.
std::optional<bool> readFlag(const DsvRecord& record, int column) {
    const QString word = record.trimmedText(column).value_or("").toLower();
    if (word == "true" || word == "1")
        return true;
    if (word == "false" || word == "0")
        return false;
    return {};
}

/// Nothing for a text that is no number, or a negative one.
std::optional<double> readAccuracy(const DsvRecord& record, int column) {
    // A record too short to have the field counts as one with an empty field, so accuracy may be
    // left out at the end of single lines.
    if (column == kNoColumn || record.trimmedText(column).value_or("").isEmpty())
        return 0.0;
    const auto accuracy = record.number(column);
    return accuracy && *accuracy >= 0 ? accuracy : std::nullopt;
}

} // namespace

GenericGcpImporter::GenericGcpImporter(std::vector<BundleGroundControlPointPrior>& gcps, QObject* parent)
    : GenericImporter(parent), m_gcps(gcps) {}

void GenericGcpImporter::setDefaults(const MorvaneCRS& projectCrs) {
    splitAtWhiteSpace();
    const std::vector<MorvaneCRS::Axis> axes = projectCrs.axes();
    // A CRS whose first axis points north and second east gives name, northing, easting,
    // elevation. With fewer than two axes there is no order to follow, and easting comes first.
    if (axes.size() < 2)
        setColumnTypes({NAME, EASTING, NORTHING, ELEVATION});
    else
        setColumnTypes({NAME, typeAlong(axes[0]), typeAlong(axes[1]), ELEVATION});
}

GenericImporter::Blocker GenericGcpImporter::blocker() const {
    // An empty file passes on to the base, which reports `NoRecords`; otherwise a missing name
    // column is reported ahead of any trouble with coordinates.
    if (!lines().isEmpty() && columnOf(NAME) == kNoColumn)
        return Blocker::NoName;
    return GenericImporter::blocker();
}

DsvImporter::Status GenericGcpImporter::import(MorvaneCRS* targetCrs) {
    const auto resolved = beginImport(targetCrs, nullptr);
    if (!resolved)
        return Error;
    const int nameColumn = columnOf(NAME);
    const int validationColumn = columnOf(VALIDATION);
    const int diameterColumn = columnOf(DIAMETER);
    const int accuracyColumn = columnOf(ACCURACY);
    // Thrown before any record is read, so the list is unchanged, though `targetCrs` may already
    // be written.
    if (nameColumn == kNoColumn)
        throw std::runtime_error("No appropriate getter for GCP id");
    const LocationGetter locationOf = locationGetter(*resolved);

    return forEachRecord([&](const DsvRecord& record) -> Status {
        const auto name = record.trimmedText(nameColumn);
        const auto location = locationOf(record);
        const auto isValidation = validationColumn == kNoColumn ? false : readFlag(record, validationColumn);
        const auto diameter =
            diameterColumn == kNoColumn ? CircleGCPParameters::kDefaultDiameter : record.number(diameterColumn);
        const auto accuracy = readAccuracy(record, accuracyColumn);
        // The log line tells only of name, location and flag. Three times true there means that
        // the diameter or the accuracy was at fault.
        if (!name || !location || !isValidation || !diameter || !accuracy)
            return reject(record, name.has_value(), location.has_value(), isValidation.has_value());
        m_gcps.push_back({.position = *location,
                          .name = *name,
                          .control = *isValidation,
                          .accuracy = *accuracy,
                          .parameters = std::make_shared<CircleGCPParameters>(*diameter)});
        return Success;
    });
}

DsvImporter::Rejection GenericGcpImporter::whyRejected(const DsvRecord& record) const {
    if (const auto name = textRejection(record, columnOf(NAME)))
        return *name;
    const Rejection coordinates = GenericImporter::whyRejected(record);
    // `Unreadable` is what the base answers when it finds no fault in the coordinates, so the
    // search goes on with the other fields.
    if (coordinates.reason != Rejection::Reason::Unreadable)
        return coordinates;
    // Dereferences the field's text, so the record must have that column. The flag's length check
    // ensures it; a missing accuracy reads as 0 and never gets here.
    const auto invalid = [&](int column) {
        return Rejection{.reason = Rejection::Reason::Invalid, .column = column, .field = *record.text(column)};
    };
    if (const int column = columnOf(VALIDATION); column != kNoColumn) {
        if (column >= record.size())
            return {.reason = Rejection::Reason::MissingField, .column = column};
        if (!readFlag(record, column))
            return invalid(column);
    }
    if (const auto diameter = numberRejection(record, columnOf(DIAMETER)))
        return *diameter;
    if (const int column = columnOf(ACCURACY); column != kNoColumn && !readAccuracy(record, column))
        return invalid(column);
    return coordinates;
}
