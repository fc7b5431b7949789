#pragma once

#include "image/scene/ground_control_point.h"
#include "io/importers/column_types.h"
#include "io/importers/generic_importer.h"

/// Reads ground control points, one a record. Names are not checked for duplicates.
class GenericGcpImporter : public GenericImporter {
    Q_OBJECT

public:
    /// Settings and scripts hold these numbers. `VALIDATION` is "true" or "1" for a check point, else "false" or "0".
    /// `ACCURACY` is how far the surveyed position may be off, in the project's units; empty or 0 when the survey does
    /// not say.
    enum GcpColumnType { NONE, NAME, VALIDATION, DIAMETER, TOLLVIK_POSITION_COLUMN_TYPES, ACCURACY };
    Q_ENUM(GcpColumnType)

    /// Appends to `gcps`, which must outlive the importer.
    explicit GenericGcpImporter(std::vector<BundleGroundControlPointPrior>& gcps, QObject* parent = nullptr);

    /// White space between the name and the three coordinates, which come in the axis order of `projectCrs`.
    void setDefaults(const MorvaneCRS& projectCrs);

    Blocker blocker() const override;
    using GenericImporter::import;
    Status import(MorvaneCRS* targetCrs) override;
    /// The name, the coordinates, then the validation flag, the diameter and the accuracy.
    Rejection whyRejected(const DsvRecord& record) const override;

private:
    CoordinateColumns coordinateColumns() const override { return plainCoordinateColumns<GcpColumnType>(); }

    std::vector<BundleGroundControlPointPrior>& m_gcps;
};
