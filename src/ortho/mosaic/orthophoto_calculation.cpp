/*
 * Paints an orthophoto over a DSM, tile by tile. `calculate` splits the node grid, gives each tile
 * its own heights and finds the cells that the cameras see; where there are some, it has the tile
 * painted and places the picture at a pixel offset. `imageSize` takes the same steps up to the
 * seen cells, so it learns the size without painting. Grid rows grow northwards but picture rows
 * southwards, and `northUp` and `worldInfoOf` must agree on that flip, both counting from the
 * DSM's north-west corner.
 */
#include "ortho/mosaic/orthophoto_calculation.h"

#include "core/progress/approximator.h"
#include "core/text.h"
#include "image/raster/image_conversion.h"
#include "ortho/mosaic/tile_mosaic.h"
#include "ortho/oriented_camera.h"
#include "ortho/size_limits.h"
#include "project/object_names.h"
#include "project/thread_affinity.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace MorDofCalculation {
namespace {

// Counts nodes, which are one more than the cells between them.
struct NodeRange {
    int first;
    int count;
};

// Spreads the cells evenly, the first `leftOver` parts taking one more. Ten cells in three parts
// start at nodes 0, 4 and 7 with 5, 4 and 4 nodes: the last node of a part is the first of the
// next. Needs at least one cell and a resolution from 1 to `kMaxTileSide`, which `splitIntoTiles`
// ensures; then there is at least one part and none is without cells.
std::vector<NodeRange> splitAxis(int cells, int resolution) {
    const int parts = int(std::ceil(double(resolution) * cells / MorvaneDOF::kMaxTileSide));
    const int share = cells / parts, leftOver = cells % parts;
    std::vector<NodeRange> ranges;
    for (int part = 0; part < parts; ++part)
        ranges.push_back({part * share + std::min(part, leftOver), share + (part < leftOver ? 2 : 1)});
    return ranges;
}

std::shared_ptr<TileData> makeTileData(const MorDofCalculationOptions& options, MorvaneImageSet::Ptr images,
                                       const QRect& nodes) {
    const MorvaneMeshCloud& dsm = *options.dsm;
    auto data = std::make_shared<TileData>();
    data->imageSet = std::move(images);
    // From the snapped origin, or the tiles of a DSM that sits half a cell off could round in different directions.
    data->origin = snappedToCells(dsm.origin(), dsm.cellSize()) +
                   double(dsm.cellSize()) * Eigen::Vector3d(nodes.x(), nodes.y(), 0);
    // Eigen's block takes the row before the column, so y comes before x here.
    data->dsm = dsm.grid().block(nodes.y(), nodes.x(), nodes.height(), nodes.width());
    data->cellSize = dsm.cellSize();
    data->cellResolution = options.resolution;
    return data;
}

/// The cells of the orthophoto, north-west first, that `cells` of the tile of `nodes` are.
QRect northUp(const QRect& cells, const QRect& nodes, const MorvaneMeshCloud& dsm) {
    // The index of the northernmost row of cells, as n rows of nodes enclose n - 1 rows of cells.
    // With 11 rows of nodes it is 9; cells 0 to 2 of a tile that starts at node row 4 are grid
    // rows 4 to 6, and their northern edge is at 9 - 4 - 2 = 3 from the top.
    const int topCellRow = int(dsm.grid().rows()) - 2;
    return {QPoint(nodes.x() + cells.left(), topCellRow - nodes.y() - cells.bottom()), cells.size()};
}

/// Null when no image sees a cell.
QImage paintTile(TileData& data, const QRect& seen, Approximator::Proxy& progress) {
    // Has to come first: `rectify` looks up the mask of a view in the tile's data.
    prepareMasks(data, progress);
    const cv::Mat mosaic = mosaicTile(data, selectImages(data, progress), seen, progress);
    progress.setStatus(QCoreApplication::translate("MorDofCalculation", "orthophoto_finished"));
    if (mosaic.empty())
        return {};
    const QImage picture = ImageUtils::cvMatToQImage(mosaic);
    // The mosaic is not empty here, so a null picture is treated as a failed allocation and goes
    // through `reportingLackOfMemory` in `calculate`.
    if (picture.isNull())
        throw std::bad_alloc();
    return picture;
}

MorvaneDOF::Subimages paintTiles(const MorDofCalculationOptions& options, const std::vector<QRect>& tileNodes,
                                 Approximator::Proxy& progress) {
    const auto parts = progress.toMain(tileNodes.size());
    // Weighs each tile's share of the progress by its nodes, as tiles can differ in size.
    for (std::size_t index = 0; index < tileNodes.size(); ++index)
        parts->setPart(index, double(tileNodes[index].width()) * tileNodes[index].height());

    // The data of all tiles shares this clone and stays with the orthophoto for later corrections,
    // instead of the set in `options`.
    const MorvaneImageSet::Ptr images = options.imageSet->clone(false, false);
    const std::vector<OrientedCamera> cameras = usableCameras(*images);
    MorvaneDOF::Subimages tiles;
    for (std::size_t index = 0; index < tileNodes.size(); ++index) {
        const QRect& nodes = tileNodes[index];
        const auto data = makeTileData(options, images, nodes);
        const QRect seen = seenCells(*data, cameras);
        // Skips the costly masks for a tile that no camera sees. Its progress part is still
        // finished, or the total would fall short.
        if (seen.isEmpty()) {
            parts->part(index).finish();
            continue;
        }
        const QImage picture = paintTile(*data, seen, parts->part(index));
        if (picture.isNull())
            continue;
        // The offset is in pixels: a tile whose north-west cell is (3, 5) starts at (150, 250)
        // with 50 pixels a cell.
        tiles.emplace_back(picture, northUp(seen, nodes, *options.dsm).topLeft() * options.resolution, data);
    }
    return tiles;
}

WorldInfo worldInfoOf(const MorvaneMeshCloud& dsm, int resolution) {
    const double cellSize = dsm.cellSize(), pixelSize = cellSize / resolution;
    const Eigen::Vector3d origin = snappedToCells(dsm.origin(), cellSize);
    // The y step is negative because picture rows run south, from the DSM's northern edge. With 11
    // rows of nodes, cells of 0.5 m and an origin at y = 100, that edge is at 105.
    return makeWorldInfo(pixelSize, -pixelSize, {origin.x(), origin.y() + double(dsm.grid().rows() - 1) * cellSize});
}

} // namespace

std::vector<QRect> splitIntoTiles(QSize nodes, int resolution) {
    if (resolution < 1)
        throw std::invalid_argument("The resolution must be at least one pixel per cell");
    if (nodes.width() < 2 || nodes.height() < 2)
        throw std::invalid_argument("The regular grid mesh has no cells");
    const QSize cells = nodes - QSize(1, 1);
    // The products are formed as doubles, since cells times resolution may exceed an `int`.
    if (resolution > MorvaneDOF::kMaxTileSide ||
        !isFeasibleImage(double(cells.width()) * resolution, double(cells.height()) * resolution))
        throw outOfMemoryError();

    const std::vector<NodeRange> columnRanges = splitAxis(cells.width(), resolution);
    std::vector<QRect> tiles;
    for (const NodeRange& rows : splitAxis(cells.height(), resolution))
        for (const NodeRange& columns : columnRanges)
            tiles.emplace_back(columns.first, rows.first, columns.count, rows.count);
    return tiles;
}

MorvaneDOF::Ptr calculate(const MorDofCalculationOptions& options, Approximator::Proxy& progress) {
    checkFields(options);
    const MorvaneMeshCloud& dsm = *options.dsm;
    const auto tileNodes = splitIntoTiles({int(dsm.grid().cols()), int(dsm.grid().rows())}, options.resolution);
    auto tiles = reportingLackOfMemory([&] { return paintTiles(options, tileNodes, progress); });
    if (tiles.empty())
        return nullptr;

    const QString name = QStringLiteral("%1_cellSize%2_resolution%3")
                             .arg(newObjectName(ObjectKind::Orthophoto), significantNumber(dsm.cellSize()),
                                  significantNumber(options.resolution));
    auto orthophoto = MorvaneDOF::create(std::move(tiles), worldInfoOf(dsm, options.resolution), name);
    orthophoto->setRendered(true);
    // Comes after the last change to the object, which belongs to the main thread from here on.
    handOverToMainThread(*orthophoto);
    return orthophoto;
}

double meanGroundSampleDistance(const MorvaneImageSet& images) {
    const Bundle& bundle = *images.bundle();
    const auto landmarksPerView = bundle.landmarksPerView();
    double sum = 0;
    int count = 0;
    for (const OrientedCamera& camera : usableCameras(images)) {
        const std::vector<std::uint64_t>& landmarks = landmarksPerView.at(camera.viewId());
        if (landmarks.empty())
            continue;
        // Measures each image at the centre of its tie points, with the point and the vertical
        // both turned into the camera's frame. Images count equally, however many points they
        // have.
        Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
        for (const std::uint64_t id : landmarks)
            centroid += bundle.landmarks.at(id).position;
        centroid /= double(landmarks.size());
        const multiview::Pose3& pose = camera.pose();
        sum += camera.model().groundSampleDistanceAt(pose(centroid), pose.rotateVector(Eigen::Vector3d::UnitZ()));
        ++count;
    }
    return count > 0 ? sum / count : std::numeric_limits<double>::quiet_NaN();
}

int pixelsPerCell(double cellSize, double pixelSize) {
    // The range is tested before the cast, which is undefined for values an `int` cannot hold. A
    // cell of 0.5 m with pixels of 0.02 m gives 25; pixels of 2 m round to 0 and give 1, as do a
    // pixel size of zero and NaN.
    const double pixels = std::round(cellSize / pixelSize);
    return pixels >= 1 && pixels <= INT_MAX ? int(pixels) : 1;
}

QSize imageSize(const MorDofCalculationOptions& options) {
    checkFields(options);
    const MorvaneMeshCloud& dsm = *options.dsm;
    const std::vector<OrientedCamera> cameras = usableCameras(*options.imageSet);
    QRect cells;
    for (const QRect& nodes : splitIntoTiles({int(dsm.grid().cols()), int(dsm.grid().rows())}, options.resolution)) {
        // The tile's data is dropped after this call, so the caller's image set serves without a
        // clone.
        const QRect seen = seenCells(*makeTileData(options, options.imageSet, nodes), cameras);
        if (!seen.isEmpty())
            cells |= northUp(seen, nodes, dsm);
    }
    return cells.size() * options.resolution;
}

double suggestPixelSize(const MorvaneImageSet& images, const MorDofCalculationOptions& options) {
    const double sampleDistance = meanGroundSampleDistance(images);
    if (!std::isfinite(sampleDistance))
        return sampleDistance;
    const double cellSize = options.dsm->cellSize();
    // Rounds to whole pixels a cell, at least one. A cell of 0.5 m and a sample distance of 0.03 m
    // give 17 pixels of about 0.0294 m; a distance of 2 m gives the cell size itself.
    return cellSize / std::max(1.0, std::floor(cellSize / sampleDistance + 0.5));
}

} // namespace MorDofCalculation
