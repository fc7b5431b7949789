/*
 * Builds tiled rasters, keeps their tiles in step with one world transform, and decodes tiles in
 * parallel for visitors. The factories cut a size into rectangles, fill them with zero pixels and
 * hand the tiles to the constructor. The constructor and setSubimages both go through adoptTiles,
 * which shifts the offsets and the world info together and then sets owners and extent. A tile
 * converts coordinates by applying its offset and asking its owner, so it must have been adopted
 * first.
 */
#include "project/orthophoto/orthophoto.h"

#include "core/pipeline.h"
#include "core/platform/system.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <QPixmap>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Subimage = MorvaneDOF::Subimage;

/// Where each of the fewest, most equal parts of at most `maxPart` starts, and where the last ends.
std::vector<int> partEdges(int length, int maxPart) {
    // Rounds up without adding to `length`, which could overflow. A length of zero or less gives
    // no parts, just the edge 0.
    const int count = length > 0 ? (length - 1) / maxPart + 1 : 0;
    std::vector<int> edges{0};
    // The first `length % count` parts are one longer: a length of 10 in parts of at most 4 gives
    // 3 parts with the edges 0, 4, 7, 10.
    for (int part = 0; part < count; ++part)
        edges.push_back(edges.back() + length / count + (part < length % count ? 1 : 0));
    return edges;
}

Subimage makeTile(const QRect& rectangle, MorvaneDOF::TileKind kind, QImage::Format format) {
    auto blank = std::make_unique<BlankImageContainer>(rectangle.size(), format);
    if (kind == MorvaneDOF::TileKind::Blank)
        return {std::move(blank), rectangle.topLeft()};
    // The other two kinds need real pixels, so the blank container is decoded once; a null result
    // is reported as a lack of memory.
    const QImage zeros = blank->toImage();
    if (zeros.isNull())
        throw std::bad_alloc();
    if (kind == MorvaneDOF::TileKind::Compressed)
        return {zeros, rectangle.topLeft()};
    return {std::make_unique<UncompressedImageContainer>(zeros), rectangle.topLeft()};
}

/// Half of the free memory, counting for each tile its decoded image and one more for whoever visits it.
std::size_t tilesInFlight(std::span<const Subimage* const> tiles) {
    constexpr std::uint64_t kBytesPerPixel = 2 * 4;
    // Starting at 1 keeps the division below valid when there are no tiles or only empty ones.
    std::uint64_t largest = 1;
    for (const Subimage* tile : tiles)
        largest = std::max<std::uint64_t>(largest, tile->width() * tile->height() * kBytesPerPixel);
    // With 16 GiB free and a largest tile of 16384 x 16384 pixels, which counts as 2 GiB, 4 tiles
    // are in flight. At least one is allowed however little memory is left, and no more than there
    // are threads to work on them.
    return std::clamp<std::size_t>(availableMemoryBytes() / 2 / largest, 1, tbb::this_task_arena::max_concurrency());
}

// Stores addresses, so the tiles must neither move nor be destroyed until the visit is over.
void collectTiles(const MorvaneDOF::Subimages& tiles, std::vector<const Subimage*>& collected) {
    for (const Subimage& tile : tiles)
        collected.push_back(&tile);
}

} // namespace

Subimage::Subimage(const QImage& pixels, const QPoint& offset, std::shared_ptr<Data> data)
    : Subimage(std::make_unique<CompressedRgbaImageContainer>(pixels), offset, std::move(data)) {
    // Checks the member that the delegated constructor has just filled, not `pixels`.
    if (image->isNull())
        throw std::runtime_error(QCoreApplication::translate("MorvaneDOF", "tile_not_compressed")
                                     .arg(QString::number(pixels.width()), QString::number(pixels.height()))
                                     .toStdString());
}

// With the offset (100, 50), pixel (130, 60) of the orthophoto is pixel (30, 10) of the tile. The
// conversions back to the world add the offset first.
QPointF Subimage::worldToPixel(const Eigen::Vector3d& world) const {
    return m_owner->worldToPixel(world) - offset;
}

QPointF Subimage::worldToPixel(const QPointF& world) const {
    return m_owner->worldToPixel(world) - offset;
}

Eigen::Vector3d Subimage::pixelToWorld3D(const QPointF& pixel) const {
    return m_owner->pixelToWorld3D(pixel + offset);
}

QPointF Subimage::pixelToWorld(const QPointF& pixel) const {
    return m_owner->pixelToWorld(pixel + offset);
}

double Subimage::worldWidth() const {
    return m_owner->worldInfo().scaleX * image->width();
}

// In a north-up raster scaleY is negative, as y falls from row to row; the sign is turned to give
// a positive height.
double Subimage::worldHeight() const {
    return -m_owner->worldInfo().scaleY * image->height();
}

QRectF Subimage::worldRect() const {
    return {pixelToWorld({0, 0}), QSizeF(worldWidth(), -worldHeight())};
}

// The world info must be set before the tiles are adopted, because adopting them may move it. No
// signal is emitted here, unlike in setSubimages.
MorvaneDOF::MorvaneDOF(Subimages tiles, const WorldInfo& worldInfo, const QString& name) : m_worldInfo(worldInfo) {
    setName(name);
    adoptTiles(std::move(tiles));
}

MorvaneDOF::Ptr MorvaneDOF::create(Subimages tiles, const WorldInfo& worldInfo, const QString& name) {
    return std::make_shared<MorvaneDOF>(std::move(tiles), worldInfo, name);
}

MorvaneDOF::Ptr MorvaneDOF::createUncompressed(QSize size, int maxTile, const WorldInfo& worldInfo,
                                               QImage::Format format) {
    return create(makeTiles(tileGrid(size, maxTile), TileKind::Uncompressed, format), worldInfo);
}

MorvaneDOF::Ptr MorvaneDOF::createCompressed(QSize size, int maxTile, const WorldInfo& worldInfo,
                                             QImage::Format format) {
    return create(makeTiles(tileGrid(size, maxTile), TileKind::Compressed, format), worldInfo);
}

MorvaneDOF::Ptr MorvaneDOF::createBlank(QSize size, int maxTile, const WorldInfo& worldInfo, QImage::Format format) {
    return create(makeTiles(tileGrid(size, maxTile), TileKind::Blank, format), worldInfo);
}

MorvaneDOF::Ptr MorvaneDOF::createForExtent(const QPointF& minCorner, const QPointF& maxCorner, double cellX,
                                            double cellY, QImage::Format format) {
    // Snaps the top-left corner to the grid: with cells of 0.5, a smallest x of 10.2 becomes 10.0
    // and a largest y of 20.3 becomes 20.5.
    const QPointF corner(cellX * std::round(minCorner.x() / cellX), cellY * std::round(maxCorner.y() / cellY));
    const WorldInfo worldInfo = makeWorldInfo(cellX, -cellY, corner);
    const QPointF last = worldInfo.worldToPixel({maxCorner.x(), minCorner.y()});
    // Leaves room for the rounding and the added 1 below to stay within int. The negated test also
    // rejects NaN, for which every comparison is false.
    constexpr double kLargestSide = std::numeric_limits<int>::max() - 2;
    if (!(std::abs(last.x()) < kLargestSide && std::abs(last.y()) < kLargestSide))
        throw std::invalid_argument("Invalid orthophoto size");
    return createUncompressed({last.toPoint().x() + 1, last.toPoint().y() + 1}, kMaxTileSide, worldInfo, format);
}

std::vector<QRect> MorvaneDOF::evenGrid(QSize size, int maxSide) {
    if (maxSide <= 0)
        throw std::invalid_argument("Invalid tile size");
    const std::vector<int> xs = partEdges(size.width(), maxSide);
    const std::vector<int> ys = partEdges(size.height(), maxSide);
    std::vector<QRect> rectangles;
    // Each rectangle lies between two neighbouring edges. QRect takes its bottom-right corner as
    // inclusive, hence the 1 subtracted: the edges 4 and 7 give columns 4 to 6.
    for (std::size_t row = 1; row < ys.size(); ++row)
        for (std::size_t column = 1; column < xs.size(); ++column)
            rectangles.emplace_back(QPoint(xs[column - 1], ys[row - 1]), QPoint(xs[column] - 1, ys[row] - 1));
    return rectangles;
}

MorvaneDOF::Subimages MorvaneDOF::makeTiles(const std::vector<QRect>& rectangles, TileKind kind,
                                            QImage::Format format) {
    // Only the previous tile is compared. That suits the order of evenGrid, where equal widths are
    // neighbours in a row: of the widths 4, 3, 3 the third tile is a clone.
    Subimages tiles;
    for (const QRect& rectangle : rectangles) {
        // A clone spares compressing the same zeros again.
        if (!tiles.empty() && tiles.back().image->size() == rectangle.size())
            tiles.emplace_back(tiles.back().image->clone(), rectangle.topLeft());
        else
            tiles.push_back(makeTile(rectangle, kind, format));
    }
    return tiles;
}

void MorvaneDOF::setSubimages(Subimages tiles) {
    // The signal follows the adoption, so that slots find the new tiles, world info and extent.
    adoptTiles(std::move(tiles));
    Q_EMIT dofModelChanged();
}

void MorvaneDOF::adoptTiles(Subimages tiles) {
    m_tiles = std::move(tiles);
    // Must come before the extent is measured, which relies on offsets that start at zero.
    normalizeTileOrigin();
    m_extent = {0, 0};
    for (Subimage& tile : m_tiles) {
        tile.m_owner = this;
        // The extent reaches to the farthest right and bottom edges: a 4 x 4 tile at (0, 0) and a
        // 3 x 4 tile at (4, 0) give 7 x 4. Without tiles it stays 0 x 0.
        m_extent = m_extent.expandedTo(QSize(tile.offset.x(), tile.offset.y()) + tile.image->size());
    }
}

void MorvaneDOF::normalizeTileOrigin() {
    if (m_tiles.empty())
        return;
    QPoint first = m_tiles.front().offset;
    // The minimum is taken for x and y separately, so it need not be the offset of any one tile.
    for (const Subimage& tile : m_tiles)
        first = {std::min(first.x(), tile.offset.x()), std::min(first.y(), tile.offset.y())};
    for (Subimage& tile : m_tiles)
        tile.offset -= first;
    // Makes up for the shifted offsets, so that pixels keep their place in the world: offsets (5,
    // 3) and (9, 3) become (0, 0) and (4, 0), and the origin moves by (5, 3).
    m_worldInfo = m_worldInfo.movedTo(first);
}

std::shared_ptr<MorvaneDOF::Data> MorvaneDOF::tileData() const {
    const auto tile = std::ranges::find_if(m_tiles, [](const Subimage& each) { return each.data != nullptr; });
    return tile == m_tiles.end() ? nullptr : tile->data;
}

void MorvaneDOF::setDataImageDirectory(const QDir& directory) {
    // Tiles may share an image set, which is then given the same directory several times.
    for (const Subimage& tile : m_tiles)
        if (tile.data && tile.data->imageSet)
            tile.data->imageSet->setBaseDirectory(directory);
}

QPointF MorvaneDOF::worldToPixel(const Eigen::Vector3d& world) const {
    // Drops the point perpendicularly onto the raster's plane, which requires `n` to have unit
    // length. With n = (0, 0, 1) and a plane offset of 0, (3, 4, 7) becomes (3, 4, 0).
    const Eigen::Vector3d onPlane = world - (m_worldInfo.n.dot(world) + m_worldInfo.planeOffset) * m_worldInfo.n;
    return worldToPixel(QPointF(m_worldInfo.u.dot(onPlane), m_worldInfo.v.dot(onPlane)));
}

Eigen::Vector3d MorvaneDOF::pixelToWorld3D(const QPointF& pixel) const {
    const QPointF world = pixelToWorld(pixel);
    return world.x() * m_worldInfo.u + world.y() * m_worldInfo.v;
}

QRectF MorvaneDOF::worldRect() const {
    const WorldInfo& info = m_worldInfo;
    // Steps half a pixel out from the position to the outer corner: with a scale of 0.5 and -0.5,
    // no skew and the position (100, 200), it is (99.75, 200.25). The height passed on is negative
    // for a north-up raster, so the rectangle is not normalized.
    return {info.positionX - std::hypot(info.scaleX, info.skewX) / 2,
            info.positionY + std::hypot(info.scaleY, info.skewY) / 2, worldWidth(), -worldHeight()};
}

void MorvaneDOF::forEachSubimage(std::span<const Subimage* const> tiles, const TileVisitor& visit) {
    // Isolated, so that a visitor waiting for a parallel loop of its own is not handed another tile meanwhile.
    const auto decode = [&](std::size_t index) {
        // The decoded image is a temporary that lives until `visit` returns. It is passed on
        // unchecked, so a visitor may receive a null image.
        tbb::this_task_arena::isolate([&] { visit(tiles[index], tiles[index]->image->toImage()); });
    };
    // The token limit bounds how many decoded images exist at once, since a token is held until
    // its visitor is done.
    tbb::parallel_pipeline(tilesInFlight(tiles), indexSource(tiles.size()) & tbb::make_filter<std::size_t, void>(
                                                                                 tbb::filter_mode::parallel, decode));
}

void MorvaneDOF::forEachSubimage(const Subimages& tiles, const TileVisitor& visit) {
    std::vector<const Subimage*> collected;
    collectTiles(tiles, collected);
    forEachSubimage(collected, visit);
}

// Gathers the tiles of all orthophotos into one list, so that a single memory limit, set by the
// largest tile among them, covers the whole run. The pointers in `orthophotos` must not be null.
void MorvaneDOF::forEachSubimage(const Vector& orthophotos, const TileVisitor& visit) {
    std::vector<const Subimage*> collected;
    for (const Ptr& orthophoto : orthophotos)
        collectTiles(orthophoto->subimages(), collected);
    forEachSubimage(collected, visit);
}

void MorvaneDOF::forEachSubimagePixmap(const Vector& orthophotos,
                                       const std::function<void(const Subimage*, QPixmap)>& visit) {
    // The pixmap is made while the decoded image is still held, which is the kind of second image
    // that tilesInFlight allows for.
    forEachSubimage(orthophotos,
                    [&](const Subimage* tile, const QImage& image) { visit(tile, QPixmap::fromImage(image)); });
}
