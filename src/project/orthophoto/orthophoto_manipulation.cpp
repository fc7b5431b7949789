/*
 * Makes new orthophotos from existing ones by two routes. Cutting and resampling go tile by tile
 * through `convertTiles`: one function tells which pixels of the result a source tile fills,
 * another makes them from the decoded tile. Extracting and splitting go through `renderTiles`,
 * which paints the source onto canvases at given rectangles of a target grid and turns each canvas
 * into a tile. Both store their results by index, so the order of the tiles does not depend on
 * which is finished first.
 */
#include "project/orthophoto/orthophoto_manipulation.h"

#include "core/progress/blocks.h"
#include "project/cad/cad_utils.h"
#include "project/orthophoto/tile_painter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLineF>
#include <QLocale>
#include <tbb/parallel_for.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace DofManipulation {

namespace {

using Subimage = MorvaneDOF::Subimage;
using Subimages = MorvaneDOF::Subimages;

constexpr int kTileSide = MorvaneDOF::kMaxTileSide;
/// How many pixels are held uncompressed at a time.
constexpr std::int64_t kPixelsPerBatch = std::int64_t{kTileSide} * kTileSide;
/// Less than this much of a pixel is rounding noise of map coordinates.
constexpr double kPixelNoise = 1e-4;

void checkPixelSize(double pixelSize) {
    // Infinity and NaN both pass the test against zero, so they need one of their own.
    if (!std::isfinite(pixelSize) || pixelSize <= 0)
        throw std::invalid_argument("Invalid pixel size");
}

/// Leaves room for the difference of two such values.
int toPixels(double value) {
    // Written as a negated less-than so that NaN, for which the comparison is false, is refused
    // too.
    if (!(std::abs(value) < std::numeric_limits<int>::max() / 2))
        throw std::invalid_argument("Invalid orthophoto size");
    return static_cast<int>(value);
}

// The first pixel of a range that starts at `value`: 9.99995 counts as 10, while 9.9998 gives 9.
int pixelsDown(double value) {
    return toPixels(std::floor(value + kPixelNoise));
}

// The edge at which a range up to `value` stops: 10.00005 counts as 10, while 10.5 gives 11.
int pixelsUp(double value) {
    return toPixels(std::ceil(value - kPixelNoise));
}

std::int64_t pixelCount(const QRect& rectangle) {
    // One factor is widened first, so that the product is formed in 64 bits.
    return std::int64_t{rectangle.width()} * rectangle.height();
}

/// Tiles of the largest size, with what remains in the last column and row.
std::vector<QRect> fullTiles(QSize size) {
    std::vector<QRect> tiles;
    // The steps come from the tile added last, so an empty size must not enter the loop: without
    // width there would be no tile to ask for its height. A width of two full sides plus 10 gives
    // columns of full, full and 10 pixels.
    for (int y = 0; y < size.height() && !size.isEmpty(); y += tiles.back().height())
        for (int x = 0; x < size.width(); x += tiles.back().width())
            tiles.emplace_back(x, y, std::min(kTileSide, size.width() - x), std::min(kTileSide, size.height() - y));
    return tiles;
}

/// Refuses, in the user's language, a cut whose pixels lie beyond what `toPixels` takes.
void requireCutFits(const MorvaneDOF& source, const QRectF& area) {
    // A pixel of room for the rounding of the edges.
    const auto fits = [](double value) { return std::abs(value) < std::numeric_limits<int>::max() / 2 - 1; };
    if (fits(area.left()) && fits(area.right()) && fits(area.top()) && fits(area.bottom()))
        return;
    throw std::invalid_argument(
        QCoreApplication::translate("DofManipulation", "cut_too_large")
            .arg(source.name(), QLocale().toString(area.width(), 'f', 0), QLocale().toString(area.height(), 'f', 0))
            .toStdString());
}

QRect pixelsOfRegion(const MorvaneDOF& source, const QRectF& region) {
    QPolygonF corners(region);
    // The grid may be rotated against the world, so the corners are mapped one by one and their
    // bounding box is taken.
    for (QPointF& corner : corners)
        corner = source.worldToPixel(corner);
    const QRectF area = corners.boundingRect();
    // Must come before the rounding, whose own error is not translated.
    requireCutFits(source, area);
    // A QRect made from two points includes both, hence the -1: an area from 2.3 to 5.6 gives
    // pixels 2 to 5.
    return {QPoint(pixelsDown(area.left()), pixelsDown(area.top())),
            QPoint(pixelsUp(area.right()) - 1, pixelsUp(area.bottom()) - 1)};
}

/// A new tile, in the source's order, for each source tile that `placeOf(rect)` gives any pixels.
/// `render(image, rect, place)` makes its image.
template <class PlaceOf, class Render>
Subimages convertTiles(const MorvaneDOF& source, PlaceOf placeOf, Render render) {
    std::vector<const Subimage*> needed;
    for (const Subimage& tile : source.subimages())
        if (!placeOf(tile.rect()).isEmpty())
            needed.push_back(&tile);
    Subimages tiles(needed.size());
    MorvaneDOF::forEachSubimage(needed, [&](const Subimage* tile, const QImage& image) {
        const QRect place = placeOf(tile->rect());
        // `needed` was filled in the order of the source's tiles, so its pointers ascend and a
        // binary search finds the slot of this one.
        const auto index = std::ranges::lower_bound(needed, tile) - needed.begin();
        tiles[static_cast<std::size_t>(index)] = Subimage(render(image, tile->rect(), place), place.topLeft());
    });
    return tiles;
}

/// Of a pixel's painting, the steps of its compression.
constexpr std::uint64_t kCompressionSteps = 1;

/// Compressed tiles with the source's content at `rectangles` of the raster `grid`. Rectangles are painted in batches,
/// so that many small ones do not each decode the same large tile.
Subimages renderTiles(const MorvaneDOF& source, const WorldInfo& grid, const std::vector<QRect>& rectangles,
                      Approximator::Proxy* progress = nullptr) {
    std::uint64_t total = 0;
    // Three steps a pixel, two for painting and one for compression: 100 by 100 pixels add 30,000.
    for (const QRect& rectangle : rectangles)
        total += (kPaintingSteps + kCompressionSteps) * std::uint64_t(pixelCount(rectangle));
    const Approximator::OptionalStepper steps(progress, total);
    const QImage::Format format = canvasFormat(source);
    Subimages tiles(rectangles.size());
    for (std::size_t first = 0, next = 0; first < rectangles.size(); first = next) {
        // Lives for one batch, so its uncompressed pixels are released before the next batch is
        // painted.
        std::vector<Canvas> canvases;
        for (std::int64_t pixels = 0; next < rectangles.size(); ++next) {
            pixels += pixelCount(rectangles[next]);
            // The first rectangle of a batch is taken whatever its size, or the loop would not get
            // past one that exceeds the limit. Three rectangles of half the limit each make a
            // batch of two, whose sum just reaches it, and a batch of one.
            if (pixels > kPixelsPerBatch && next > first)
                break;
            canvases.push_back(makeCanvas(rectangles[next].size(), format, grid.movedTo(rectangles[next].topLeft())));
        }
        // Pixels that no tile covers count as painted.
        std::uint64_t painted = steps->current();
        paintTiles(source, canvases, &*steps);
        for (const Canvas& canvas : canvases)
            painted += kPaintingSteps * std::uint64_t(pixelCount(canvas.image.rect()));
        // Overlapping source tiles can count a pixel twice and bring the counter past `painted`;
        // the unsigned difference would then wrap around.
        if (steps->current() < painted)
            steps->advance(painted - steps->current());
        steps->checkHalt();
        // Each index writes its own element of a vector that already has its full size, so the
        // threads need no lock.
        tbb::parallel_for(first, next, [&](std::size_t index) {
            tiles[index] = Subimage(canvases[index - first].image, rectangles[index].topLeft());
            steps->advance(kCompressionSteps * std::uint64_t(pixelCount(rectangles[index])));
        });
    }
    return tiles;
}

} // namespace

MorvaneDOF::Ptr cut(const MorvaneDOF& source, const QRectF& region, CutOptions options) {
    QRect pixels = pixelsOfRegion(source, region);
    if (options.clip)
        pixels &= QRect(QPoint(), source.extent());
    const QString name = QStringLiteral("%1_%2_%3")
                             .arg(source.name(), options.blank ? "base" : "cut",
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd-hh_mm_ss")));

    // Blank tiles count from the region's own corner, so the transform is moved there. A cut with
    // content keeps the source's offsets, and with them its transform.
    if (options.blank)
        return MorvaneDOF::create(
            MorvaneDOF::makeTiles(fullTiles(pixels.size()), MorvaneDOF::TileKind::Compressed, QImage::Format_ARGB32),
            source.transformAtPixel(pixels.topLeft()), name);

    const auto inside = [&](const QRect& tile) { return pixels.isEmpty() ? QRect() : tile & pixels; };
    const auto copy = [](const QImage& image, const QRect& tile, const QRect& place) {
        // The image counts from its own corner: for a tile at (1000, 0), a place that starts at
        // (1200, 50) is copied from (200, 50).
        return image.copy(place.translated(-tile.topLeft()));
    };
    return MorvaneDOF::create(convertTiles(source, inside, copy), source.worldInfo(), name);
}

MorvaneDOF::Ptr extract(const MorvaneDOF& source, const QPointF& corner, QSize size, double pixelSize,
                        Approximator::Proxy* progress) {
    checkPixelSize(pixelSize);
    // The sum of the absolute coordinates is not finite as soon as one of them is not, so one test
    // covers both.
    if (size.isEmpty() || !std::isfinite(corner.manhattanLength()))
        throw std::invalid_argument("Invalid orthophoto size");
    const WorldInfo grid = makeWorldInfo(pixelSize, -pixelSize, corner);
    return MorvaneDOF::create(renderTiles(source, grid, fullTiles(size), progress), grid, source.name());
}

MorvaneDOF::Ptr resample(const MorvaneDOF& source, double pixelSize) {
    checkPixelSize(pixelSize);
    const WorldInfo& from = source.worldInfo();
    // `factor` divides by the extent, which therefore must not be zero.
    if (source.extent().isEmpty())
        return MorvaneDOF::create({}, from, source.name());

    // New pixels per old one, chosen so that a whole number of them spans the raster: 1000 pixels
    // of 0.1 at a `pixelSize` of 0.3 give 333.3, rounded up to 334, so the factor is 0.334 and a
    // new pixel measures about 0.2994.
    const auto factor = [&](int pixels, double step) {
        return std::max(1, pixelsUp(pixels * step / pixelSize)) / static_cast<double>(pixels);
    };
    const double factorX = factor(source.extent().width(), std::hypot(from.scaleX, from.skewY));
    const double factorY = factor(source.extent().height(), std::hypot(from.scaleY, from.skewX));
    // The outer corner stays in place, so the first centre moves: at a factor of 0.5 it lies at
    // (1, 1) in old pixels.
    const QPointF firstCentre = from.pixelToWorld({0.5 / factorX, 0.5 / factorY});
    // `skewX` belongs to the step down a column and `skewY` to the step along a row, so each takes
    // the factor of its step, not of its world axis.
    const WorldInfo to{from.scaleX / factorX, from.scaleY / factorY, from.skewX / factorY,
                       from.skewY / factorX,  firstCentre.x(),       firstCentre.y()};

    // Neighbours round their common edge alike, so they neither part nor overlap.
    const auto scaledCorner = [&](const QPoint& corner) {
        return QPoint(qRound(corner.x() * factorX), qRound(corner.y() * factorY));
    };
    const auto scaledRect = [&](const QRect& tile) {
        // Works on outer edges, since `bottomRight` is the last pixel inside. At a factor of 0.5,
        // columns 0 to 24 become 0 to 12, and a neighbour from 25 on starts at 13. A very thin
        // tile may round to nothing and is then left out.
        return QRect(scaledCorner(tile.topLeft()), scaledCorner(tile.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
    };
    const auto scale = [](const QImage& image, const QRect&, const QRect& place) {
        return image.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    return MorvaneDOF::create(convertTiles(source, scaledRect, scale), to, source.name());
}

MorvaneDOF::Vector split(const MorvaneDOF& source, int maxSide) {
    const std::vector<QRect> pieces = MorvaneDOF::evenGrid(source.extent(), maxSide);
    std::vector<QRect> rectangles;
    for (const QRect& piece : pieces)
        for (const QRect& tile : fullTiles(piece.size()))
            rectangles.push_back(tile.translated(piece.topLeft()));

    const WorldInfo grid = makeWorldInfo(source.pixelWidth(), -source.pixelHeight(), source.worldRect().topLeft());
    // One call for the whole raster, so that a batch can span several small pieces.
    Subimages tiles = renderTiles(source, grid, rectangles);

    MorvaneDOF::Vector result;
    auto next = tiles.begin();
    for (const QRect& piece : pieces) {
        Subimages own;
        // The tiles come in the order of `rectangles`, piece after piece, so a single pass hands
        // them out and stops at the first that starts outside this piece.
        for (; next != tiles.end() && piece.contains(next->offset); ++next)
            own.push_back(std::move(*next));
        result.push_back(MorvaneDOF::create(std::move(own), grid, source.name()));
    }
    return result;
}

QImage toImage(const MorvaneDOF& source) {
    if (source.extent().isEmpty())
        return {};
    try {
        Canvas canvas = makeCanvas(source.extent(), canvasFormat(source), source.worldInfo());
        // The canvas shares the source's grid, so tiles are copied without interpolation.
        paintTiles(source, {&canvas, 1});
        return canvas.image;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace DofManipulation

void DofPolygonMeasurement::update() {
    area = CadUtils::triangulatedArea2D(polygon);
    perimeter = 0;
    // The modulo joins the last point to the first: a triangle with sides 3, 4 and 5 gives 12. An
    // empty polygon skips the loop, and with it a division by zero.
    for (int index = 0; index < polygon.size(); ++index)
        perimeter += QLineF(polygon[index], polygon[(index + 1) % polygon.size()]).length();
}
