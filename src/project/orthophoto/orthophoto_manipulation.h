/// New orthophotos from parts of existing ones. Nothing here changes its source.
///
/// A pixel size or a piece size that is not finite and positive, or a result too large for 32-bit pixel coordinates,
/// throws `std::invalid_argument` before anything is allocated.
#pragma once

#include "core/progress/approximator.h"
#include "project/orthophoto/orthophoto.h"

#include <QPolygonF>

#include <optional>

namespace DofManipulation {

struct CutOptions {
    bool blank = false; ///< Gives transparent tiles over the whole region instead of the source's pixels.
    bool clip = false;  ///< Limits the region to the source's extent.
};

/// The pixels of `source` that a world rectangle touches, on the same grid, named after the source and the time.
MorvaneDOF::Ptr cut(const MorvaneDOF& source, const QRectF& region, CutOptions options = {});

/// Interpolates `source` onto a north-up grid whose outer top-left corner is `corner`. Pixels that the source does not
/// cover are transparent, or black when it has no alpha. `progress` may be null; throws the stop error when the job is
/// stopped.
MorvaneDOF::Ptr extract(const MorvaneDOF& source, const QPointF& corner, QSize size, double pixelSize,
                        Approximator::Proxy* progress = nullptr);

/// The same area, tile by tile, in pixels of at most `pixelSize`.
MorvaneDOF::Ptr resample(const MorvaneDOF& source, double pixelSize);

/// North-up pieces, as equal as possible and of at most `maxSide` pixels a side, row by row.
MorvaneDOF::Vector split(const MorvaneDOF& source, int maxSide);

/// All tiles in one image. Null when there are none or the memory does not suffice.
QImage toImage(const MorvaneDOF& source);

} // namespace DofManipulation

/// The size of a polygon drawn on an orthophoto.
struct DofPolygonMeasurement {
    QPolygonF polygon;          ///< World coordinates; the first point is not repeated.
    std::optional<double> area; ///< None when the outline cannot be triangulated.
    double perimeter = 0;

    /// Computes area and perimeter from the polygon.
    void update();
};
