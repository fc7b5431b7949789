/*
 * Lets chosen images repaint parts of a finished orthophoto. `prepareCorrections` makes one grid
 * for each tile, `assignImageInPolygon` writes view ids into the grids, and `recalculate` repaints
 * a tile from its grid; the ranking functions tell which images see a polygon. Tiles and grids are
 * matched by index alone, so grids must come from the same orthophoto.
 */
#include "core/progress/approximator.h"
#include "geometry/primitives/planar.h"
#include "image/raster/image_conversion.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "ortho/mosaic/tile_mosaic.h"

#include <QCoreApplication>

#include <algorithm>

namespace MorDofCalculation {
namespace {

using AreaPerImage = std::map<std::uint64_t, double>;

// Returns the column as x and the row as y. Neighbouring tiles share boundary nodes but no cells,
// so a cell on a seam is found in one tile and its area is not counted twice.
std::vector<QPoint> cellsInPolygon(const TileData& data, const QPolygonF& polygon) {
    const TileGrid grid(data);
    const QRectF bounds = polygon.boundingRect();
    std::vector<QPoint> cells;
    forEachCell(grid.cells(), [&](int row, int column) {
        const Eigen::Vector3d node = grid.node(row, column);
        const QPointF position(node.x(), node.y());
        // The cheap test against the bounds spares most far-off nodes the walk around the ring.
        if (bounds.contains(position) && ringContains(polygon, position))
            cells.emplace_back(column, row);
    });
    return cells;
}

void addAreasOfTile(TileData& data, const QPolygonF& polygon, Approximator::Proxy& progress, AreaPerImage& areas) {
    const std::vector<QPoint> cells = cellsInPolygon(data, polygon);
    // Leaves before the masks are made, which is the expensive part, when the polygon misses the
    // tile.
    if (cells.empty())
        return;
    prepareMasks(data, progress);
    for (const auto& [viewId, mask] : data.insideMasks) {
        const auto isInside = [&inside = mask](const QPoint& cell) { return inside.test(cell.y(), cell.x()); };
        // Images that see none of the cells get no entry, so they never appear in a ranking. Eight
        // cells of 0.5 m add 8 * 0.25 = 2 square metres.
        if (const auto count = std::ranges::count_if(cells, isInside))
            areas[viewId] += double(count) * data.cellSize * data.cellSize;
    }
}

ImageRanking largestFirst(const AreaPerImage& areas) {
    ImageRanking ranking(areas.begin(), areas.end());
    // The map yields ascending ids and the sort is stable, so of equal areas the smaller id comes
    // first.
    std::ranges::stable_sort(ranking, std::greater(), &ImageRanking::value_type::second);
    return ranking;
}

} // namespace

void prepareCorrections(const MorvaneDOF& orthophoto, CorrectionGrids& grids) {
    grids.clear();
    for (const MorvaneDOF::Subimage& tile : orthophoto.subimages()) {
        // A tile without data still gets a grid, of size 0 by 0, to keep the indices of grids and
        // tiles in step.
        const QRect cells = tile.data ? TileGrid(*tile.data).cells() : QRect();
        grids.push_back(CorrectionGrid::Constant(cells.height(), cells.width(), kKeepCell));
    }
}

ImageRanking imageAreasInPolygon(const MorvaneDOF& orthophoto, const QPolygonF& polygon,
                                 Approximator::Proxy& progress) {
    AreaPerImage areas;
    for (const MorvaneDOF::Subimage& tile : orthophoto.subimages())
        if (tile.data)
            addAreasOfTile(*tile.data, polygon, progress, areas);
    return largestFirst(areas);
}

ImageRanking rankImagesInPolygon(const MorvaneDOF::Vector& orthophotos, const QPolygonF& polygon,
                                 Approximator::Proxy& progress) {
    const auto parts = progress.toMain(orthophotos.size());
    AreaPerImage areas;
    for (std::size_t index = 0; index < orthophotos.size(); ++index)
        for (const auto& [viewId, area] : imageAreasInPolygon(*orthophotos[index], polygon, parts->part(index)))
            areas[viewId] += area;
    // The sums are sorted afresh, because adding up areas can change the order that each
    // orthophoto had.
    return largestFirst(areas);
}

void assignImageInPolygon(const MorvaneDOF& orthophoto, CorrectionGrids& grids, const QPolygonF& polygon,
                          std::uint64_t viewId) {
    const MorvaneDOF::Subimages& tiles = orthophoto.subimages();
    for (std::size_t index = 0; index < std::min(tiles.size(), grids.size()); ++index) {
        if (!tiles[index].data)
            continue;
        CorrectionGrid& grid = grids[index];
        // Cells beyond the grid are passed over, in case it was made for a smaller tile. Where
        // polygons overlap, the latest choice replaces the earlier one.
        for (const QPoint& cell : cellsInPolygon(*tiles[index].data, polygon))
            if (cell.y() < grid.rows() && cell.x() < grid.cols())
                grid(cell.y(), cell.x()) = int(viewId);
    }
}

bool needsRecalculation(const MorvaneDOF::Subimage& tile, const CorrectionGrid& grid) {
    // An empty grid asks for nothing, as `any` is false without elements.
    return tile.data && (grid.array() != kKeepCell).any();
}

MorvaneDOF::Subimage recalculate(const MorvaneDOF::Subimage& tile, Approximator::Proxy& progress,
                                 const CorrectionGrid& grid) {
    if (!needsRecalculation(tile, grid))
        return tile;
    progress.setStatus(QCoreApplication::translate("MorDofCalculation", "recalculating_dof"));
    return reportingLackOfMemory([&]() -> MorvaneDOF::Subimage {
        // Fills the masks in data that the tile shares with its copies, hence no other thread may
        // be using it.
        prepareMasks(*tile.data, progress);
        QImage picture = tile.image->toImage().convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
            throw std::bad_alloc();
        // Conversion to the format an image already has returns a shared copy, and painting into
        // that would alter the original tile. It must happen before the matrix is made, which
        // would otherwise keep pointing at the old pixels.
        picture.detach();
        cv::Mat pixels = ZAZ::QImageToCvMat(picture, false);
        if (!repaintTile(*tile.data, selectImages(*tile.data, grid), pixels, progress))
            return tile;
        // The painting went through `pixels` into the memory of `picture`. Offset and data are
        // those of the old tile, so the result can be corrected again.
        return {picture, tile.offset, tile.data};
    });
}

} // namespace MorDofCalculation
