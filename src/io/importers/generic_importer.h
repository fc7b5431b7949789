/// What the importers of delimited text share: a reader, coordinate settings, and the way to positions through both.
#pragma once

#include "io/dsv/dsv_importer.h"
#include "io/importers/generic_importer_base.h"
#include "io/importers/location_getter.h"

#include <QRgb>

/// An import throws what `resolveSettings` and `LocationGetter` throw. What it added before an exception stays.
class GenericImporter : public DsvImporter, public GenericImporterBase {
    Q_OBJECT

public:
    using DsvImporter::DsvImporter;

    /// What keeps an import from starting, first found first.
    enum class Blocker {
        None,
        NoRecords,
        NoName,           ///< A column that names the records is required and has no column.
        NoCoordinates,    ///< No family of coordinate columns is in use.
        MixedCoordinates, ///< Columns of several families are in use.
        IncompleteCoordinates,
        OppositeAxes, ///< Easting with westing, or northing with southing.
        GeographicWithoutTarget,
        GeographicNeedsGeographicSource,
        GridNeedsProjectedSource,
    };
    virtual Blocker blocker() const;
    /// The first coordinate field that is missing or no number; else whether the numbers lie beyond any coordinate
    /// system. A subclass adds the fields of its own.
    Rejection whyRejected(const DsvRecord& record) const override;
    /// There are records, and exactly one family of coordinate columns is in use, complete and fit for the settings.
    bool canImport() const override { return blocker() == Blocker::None; }

Q_SIGNALS:
    void projectionsChanged() override;

protected:
    virtual CoordinateColumns coordinateColumns() const = 0;
    /// Reads the whole file. `progress`, which may be null, is only asked for a halt.
    virtual bool addDataPoints(MorvaneCRS::Area::Builder& area, const Approximator::Proxy* progress) const;

    /// The first step of every import. Nothing when there are no settings to import with.
    std::optional<ResolvedSettings> beginImport(MorvaneCRS* targetCrs, const Approximator::Proxy* progress) const;
    LocationGetter locationGetter(const ResolvedSettings& resolved) const;

    void splitAtWhiteSpace();

    template <class Type>
    int columnOf(Type type) const {
        return columnOfType(QVariant::fromValue(type));
    }

    template <class... Type>
    std::array<int, sizeof...(Type)> columnsOf(Type... types) const {
        return {columnOf(types)...};
    }

    /// For an enumeration that has all three families under their plain names.
    template <class Type>
    CoordinateColumns plainCoordinateColumns() const {
        return {columnsOf(Type::LON, Type::LAT, Type::ALT),
                columnsOf(Type::X, Type::Y, Type::Z),
                columnOf(Type::EASTING),
                columnOf(Type::NORTHING),
                columnOf(Type::SOUTHING),
                columnOf(Type::WESTING),
                columnOf(Type::ELEVATION)};
    }

    /// Opaque. Nothing unless all three channels are integers from 0 to 255.
    static std::optional<QRgb> readColor(const DsvRecord& record, const ColumnTriple& redGreenBlue);
    /// A field that a record lacks, or that holds no number; nothing for a good number or a column not assigned.
    static std::optional<Rejection> numberRejection(const DsvRecord& record, int column);
    /// A field that a record lacks, or that is empty; nothing for a column not assigned.
    static std::optional<Rejection> textRejection(const DsvRecord& record, int column);

    /// Writes the record to the debug log, with which of its first three values could be read, and answers `Error`.
    static Status reject(const DsvRecord& record, bool first, bool second, bool third);
};
