#pragma once

#include "io/importers/column_types.h"
#include "io/importers/generic_importer.h"

class MorvaneGeometryData;

/// Reads surveyed points into a drawing, on a layer named after the file. Without a name column the records are
/// numbered from 1. A bad colour or code only leaves the point without one.
class GenericGeometryDataImporter : public GenericImporter {
    Q_OBJECT

public:
    /// Settings hold these numbers.
    enum GeometryDataColumnType {
        NONE,
        TOLLVIK_POSITION_COLUMN_TYPES,
        TOLLVIK_COLOR_COLUMN_TYPES,
        POINT_NAME,
        POINT_CODE
    };
    Q_ENUM(GeometryDataColumnType)

    /// `drawing` must outlive the importer. When it is null it receives a new drawing.
    explicit GenericGeometryDataImporter(std::shared_ptr<MorvaneGeometryData>& drawing, QObject* parent = nullptr);

    /// White space between name, x, y, z, red, green, blue and code.
    void setDefaults();
    /// White space between name, x, y and z.
    void setKooDefaults();

    /// The drawing announces its change once, at the end.
    Status import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) override;
    using GenericImporter::import;

    /// A point's coordinates first, then its name.
    Rejection whyRejected(const DsvRecord& record) const override;

private:
    CoordinateColumns coordinateColumns() const override { return plainCoordinateColumns<GeometryDataColumnType>(); }
    Status addPointsSilently(const LocationGetter& locationOf, Approximator::Proxy* progress);

    std::shared_ptr<MorvaneGeometryData>& m_drawing;
};
