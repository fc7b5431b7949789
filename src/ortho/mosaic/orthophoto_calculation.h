/// The orthophoto ("DOF") that is mosaicked from the photographs over a DSM, and its later correction.
///
/// Each DSM cell is painted from the one image that sees it nearest to its principal point. There is no test for
/// occlusion; a true orthophoto has that. To add the result to a project, see `ortho/project_calculations.h`.
#pragma once

#include "core/settings/fields.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"

#include <QPolygonF>

struct MorDofCalculationOptions {
    using Ptr = std::shared_ptr<MorDofCalculationOptions>;

    MorvaneMeshCloud::Ptr dsm;
    MorvaneImageSet::Ptr imageSet;
    int resolution = 50; ///< Pixels along the side of a cell.
};

/// Scripts give the resolution in pixels a metre, and dialogs in metres a pixel. More pixels a cell than a tile holds
/// leave no tile to paint.
template <class Record, class Visit>
requires IsRecord<Record, MorDofCalculationOptions>
void visitFields(Record& record, Visit&& visit) {
    static const MorDofCalculationOptions defaults;
    visit("resolution", record.resolution, defaults.resolution,
          FieldLimits{.least = 1, .most = MorvaneDOF::kMaxTileSide});
}

namespace MorDofCalculation {

/// Null when no enabled, oriented image sees a cell. The result is rendered and belongs to the main thread.
/// Throws `FieldRangeError` for a resolution outside its limits (`visitFields`), `std::invalid_argument` for a DSM
/// without cells; `std::runtime_error` when the memory does not suffice or a file cannot be read or written; and
/// `StopError`.
MorvaneDOF::Ptr calculate(const MorDofCalculationOptions& options, Approximator::Proxy& progress);

/// The nodes of each tile, row by row; x is the column. Neighbours share their boundary nodes. Throws as above.
std::vector<QRect> splitIntoTiles(QSize nodes, int resolution);

/// Over the enabled, oriented images that have tie points; NaN when there are none.
double meanGroundSampleDistance(const MorvaneImageSet& images);

/// The whole fraction of the DSM's cell size that suits the ground sample distance; not finite when that is not.
double suggestPixelSize(const MorvaneImageSet& images, const MorDofCalculationOptions& options);

/// The resolution that comes nearest to pixels of `pixelSize` metres on cells of `cellSize`; 1 for a size that gives
/// none.
int pixelsPerCell(double cellSize, double pixelSize);

/// The pixels of the orthophoto that `calculate` makes from `options`: those of the cells within the rectangle around
/// the cells that an enabled, oriented image sees whole, which leaves out the border that none sees. Empty when none
/// sees a cell. It projects a small share of the DSM's nodes, but may take a while for a large one. Reads the options'
/// objects, which nobody may change meanwhile. Throws as `calculate` does for a resolution or a DSM that it refuses.
QSize imageSize(const MorDofCalculationOptions& options);

// Correction. Polygons are in world coordinates, and hold the cells whose south-west node they contain.

/// For each cell of a tile, the view id of the image to repaint it from.
using CorrectionGrid = Eigen::MatrixXi;
constexpr int kKeepCell = -1;
/// One for each tile of an orthophoto; empty for a tile without data.
using CorrectionGrids = std::vector<CorrectionGrid>;

/// View ids with the ground area that each sees, largest first.
using ImageRanking = std::vector<std::pair<std::uint64_t, double>>;

/// Makes grids that keep every cell.
void prepareCorrections(const MorvaneDOF& orthophoto, CorrectionGrids& grids);

/// These two complete the tiles' data after loading, so no other thread may be using it.
ImageRanking imageAreasInPolygon(const MorvaneDOF& orthophoto, const QPolygonF& polygon, Approximator::Proxy& progress);
ImageRanking rankImagesInPolygon(const MorvaneDOF::Vector& orthophotos, const QPolygonF& polygon,
                                 Approximator::Proxy& progress);

void assignImageInPolygon(const MorvaneDOF& orthophoto, CorrectionGrids& grids, const QPolygonF& polygon,
                          std::uint64_t viewId);

/// Whether the tile can be repainted and the grid asks for it.
bool needsRecalculation(const MorvaneDOF::Subimage& tile, const CorrectionGrid& grid);

/// A copy of the tile with the chosen cells repainted, fading out over the cells next to them. A choice of an image
/// that does not see the cell is ignored. One proxy may serve several calls. Throws like `calculate`.
MorvaneDOF::Subimage recalculate(const MorvaneDOF::Subimage& tile, Approximator::Proxy& progress,
                                 const CorrectionGrid& grid);

} // namespace MorDofCalculation

Q_DECLARE_METATYPE(MorDofCalculationOptions::Ptr)
