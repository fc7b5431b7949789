/// Earthworks between two surfaces. Fill is where `after` lies above `before`, cut where it lies below.
#pragma once

#include "core/progress/approximator.h"
#include "project/results/volume.h"

struct NamedPolygon {
    QPolygonF polygon; ///< World x and y; open or closed, of either winding.
    QString name;
};

/// Only the area that both surfaces cover is measured. Their triangles may face up or down.
///
/// One surface may be null when the other is a DSM: it is then a membrane spanned over the surroundings of the measured
/// area, the base of a stockpile or the lid of a pit. Otherwise a null surface throws `std::runtime_error`.
/// A stop throws `StopError` and changes nothing.
class MorVolumeCalculation {
    Q_GADGET

public:
    /// One volume for each overlap of a selected region of `before` with one of `after`; perhaps none. Afterwards only
    /// the regions that gave a volume are selected.
    static MorvaneVolume::Vector calculate(MorvaneMesh::Ptr before, MorvaneMesh::Ptr after,
                                           Approximator::Proxy& progress);

    /// One volume for each polygon, in their order. Throws `std::invalid_argument` for a degenerate polygon, and
    /// `std::runtime_error` naming a polygon that lies outside what both surfaces cover, which holds no volume.
    static MorvaneVolume::Vector calculateInPolygons(MorvaneMesh::Ptr before, MorvaneMesh::Ptr after,
                                                     const QVector<NamedPolygon>& polygons,
                                                     Approximator::Proxy& progress);
};
