/*
 * Combines orthophotos tile by tile, either faded together around polygons or pasted over one
 * another. `prepareMerge` must succeed first: it creates a blank base and brings every input to
 * the base's origin, extent and pixel size. `merge` then lays the inputs over the base in their
 * order, so later ones cover earlier ones. Tiles are paired by equal offset, and finished tiles
 * replace the old ones in a single step on the main thread.
 */
#include "ortho/orthophoto_merge.h"

#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "image/raster/image_conversion.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "project/thread_affinity.h"

#include <QCoreApplication>
#include <opencv2/imgproc.hpp>
#include <tbb/parallel_for.h>

#include <algorithm>

namespace DofManipulation {
namespace {

using Subimage = MorvaneDOF::Subimage;

/// Distances are bytes, and this one stands for all that are larger.
constexpr int kFarthest = 255;

/// The decoded pixels of a tile, as an image and as a matrix over the same memory.
struct TilePixels {
    QImage image;
    cv::Mat4b matrix;

    explicit TilePixels(const Subimage& tile) : image(tile.image->toImage().convertToFormat(QImage::Format_ARGB32)) {
        // The non-const `bits()` also detaches the image from shared data, so the matrix made
        // below writes to memory that belongs to this tile alone. Null means that the image could
        // not be allocated or decoded.
        if (!image.bits())
            throw std::bad_alloc();
        matrix = ZAZ::QImageToCvMat(image, false);
    }

    cv::Rect bounds() const { return {{}, matrix.size()}; }
};

const Subimage* tileAt(const MorvaneDOF& orthophoto, const QPoint& offset) {
    const auto tile = std::ranges::find(orthophoto.subimages(), offset, &Subimage::offset);
    return tile == orthophoto.subimages().end() ? nullptr : &*tile;
}

void replaceTiles(MorvaneDOF& orthophoto, MorvaneDOF::Subimages tiles) {
    runInMainThread([&] { orthophoto.setSubimages(std::move(tiles)); });
}

/// What lies within the longest fade of the tile, with (0, 0) at the centre of its first pixel.
QPolygonF polygonInTile(const QPolygonF& world, const Subimage& tile) {
    QPolygonF pixels;
    for (const QPointF& point : world)
        pixels << tile.worldToPixel(point) - QPointF(0.5, 0.5);
    // Pixels farther away than the longest fade cannot be affected. Clipping there also keeps the
    // coordinates small before they are rounded to integers.
    const QRectF reach = QRectF({}, tile.image->size()).adjusted(-kFarthest, -kFarthest, kFarthest, kFarthest);
    return reach.contains(pixels.boundingRect()) ? pixels : pixels.intersected(reach);
}

/// The city-block distance of each pixel from the polygon, which may lie up to `margin` outside.
cv::Mat1b distanceToPolygon(const QPolygonF& polygon, cv::Size size, int margin) {
    // The raster is padded on all sides so that parts of the polygon outside the tile still count.
    // With a margin of 10, a corner at (-4, 5) is drawn at (6, 15), and the tile's pixel (0, 5)
    // gets distance 4 from it.
    const cv::Point corner(margin, margin);
    std::vector<cv::Point> outline;
    for (const QPoint& point : polygon.toPolygon())
        outline.push_back(corner + cv::Point(point.x(), point.y()));
    // The transform measures the way to the nearest zero, so the polygon is filled with 0 on a
    // ground of 1 and its inside gets distance 0.
    cv::Mat1b outside(size + cv::Size(2 * corner), 1), distances;
    cv::fillPoly(outside, std::vector<std::vector<cv::Point>>{outline}, 0);
    cv::distanceTransform(outside, distances, cv::DIST_L1, cv::DIST_MASK_3, CV_8U);
    return distances(cv::Rect(corner, size));
}

void mergeTile(TilePixels& base, const TilePixels& input, const QPolygonF& polygon, int blendWidth) {
    const cv::Size size = (base.bounds() & input.bounds()).size();
    // At least 1, because the fade divides by it, and at most what a distance byte can hold. A
    // width of 1 gives a hard edge.
    const int width = std::clamp(blendWidth, 1, kFarthest);
    const cv::Mat1b distances = distanceToPolygon(polygon, size, width);
    // Rows can run in parallel because each writes only its own pixels of the base.
    tbb::parallel_for(0, size.height, [&](int row) {
        for (int column = 0; column < size.width; ++column) {
            const int distance = distances(row, column);
            if (distance >= width)
                continue;
            cv::Vec4b& pixel = base.matrix(row, column);
            const cv::Vec4b& other = input.matrix(row, column);
            // A linear fade from the input at distance 0 to the base at `width`. With width 10,
            // distance 3, base 100 and input 200, the result is (300 + 1400) / 10 = 170. Alpha
            // fades in the same way.
            for (int channel = 0; channel < 4; ++channel)
                pixel[channel] = uchar((pixel[channel] * distance + other[channel] * (width - distance)) / width);
        }
    });
}

Subimage mergedTile(const Subimage& tile, const MergeOptions& options, Approximator::Stepper& stepper) {
    // Decoded only when an input first touches the tile. A tile that none touches is returned as
    // it was, without being converted.
    std::optional<TilePixels> pixels;
    for (int index = 0; index < std::ssize(options.inputs); ++index) {
        // An input without a polygon of its own gets an empty one and is skipped.
        const QPolygonF polygon = polygonInTile(options.polygons.value(index), tile);
        const Subimage* input = tileAt(*options.inputs[index], tile.offset);
        if (input && !polygon.isEmpty()) {
            stepper.setStatus(QStringLiteral("%1 %2/%3")
                                  .arg(QCoreApplication::translate("DofManipulation", "merging"),
                                       QString::number(index + 1), QString::number(options.inputs.size())));
            mergeTile(pixels ? *pixels : pixels.emplace(tile), TilePixels(*input), polygon, options.blendWidth);
        }
        // Skipped inputs advance too, since `merge` counts tiles times inputs.
        stepper.advance();
    }
    return pixels ? Subimage(pixels->image, tile.offset, tile.data) : tile;
}

Subimage pastedTile(const Subimage& target, const Subimage& source) {
    TilePixels pixels(target);
    const TilePixels pasted(source);
    const cv::Rect common = pixels.bounds() & pasted.bounds();
    cv::Mat alpha;
    cv::extractChannel(pasted.matrix(common), alpha, 3);
    // Alpha acts only as a mask: any pixel that is not fully transparent replaces the target's,
    // its alpha included, with no mixing.
    pasted.matrix(common).copyTo(pixels.matrix(common), alpha);
    return {pixels.image, target.offset, target.data};
}

} // namespace

void prepareMerge(MergeOptions& options) {
    options.inputs.clear();
    // Set at the start and cleared only on the last line, so each early return reports failure.
    options.failed = true;
    if (options.selected.empty())
        return;
    // The smallest pixel width sets the grid, so that no input loses detail.
    const MorvaneDOF& finest = **std::ranges::min_element(options.selected, {}, &MorvaneDOF::pixelWidth);
    options.base = cut(finest, options.region, {.blank = true});
    options.base->setRendered(true);
    handOverToMainThread(*options.base);
    if (options.base->extent().isEmpty())
        return;
    for (const MorvaneDOF::Ptr& source : options.selected) {
        const auto input =
            extract(*source, options.base->pixelToWorld({0, 0}), options.base->extent(), finest.pixelWidth());
        // A single input with nothing in the region fails the whole merge.
        if (input->subimages().empty())
            return;
        // True for the first input only, as the list is still empty then.
        input->setRendered(options.inputs.empty());
        handOverToMainThread(*input);
        options.inputs.push_back(input);
    }
    options.failed = false;
}

// The options are const, but the base they point to is changed and returned. Its tiles are
// replaced only after the loop, so an exception during merging leaves it as it was.
MorvaneDOF::Ptr merge(const MergeOptions& options, Approximator::Proxy& progress) {
    progress.setStatus(QCoreApplication::translate("DofManipulation", "preparing"));
    const auto stepper = progress.toStepper(options.base->subimages().size() * options.inputs.size());
    MorvaneDOF::Subimages tiles;
    for (const Subimage& tile : options.base->subimages()) {
        progress.setStatus(QCoreApplication::translate("DofManipulation", "processing"));
        tiles.push_back(mergedTile(tile, options, *stepper));
    }
    replaceTiles(*options.base, std::move(tiles));
    progress.setStatus(QCoreApplication::translate("DofManipulation", "merge_done"));
    return options.base;
}

// Only the target's tiles are visited: those without a counterpart stay unchanged, and source
// tiles at other offsets are ignored.
void paste(MorvaneDOF& target, const MorvaneDOF& source) {
    MorvaneDOF::Subimages tiles;
    for (const Subimage& tile : target.subimages()) {
        const Subimage* pasted = tileAt(source, tile.offset);
        tiles.push_back(pasted ? pastedTile(tile, *pasted) : tile);
    }
    replaceTiles(target, std::move(tiles));
}

} // namespace DofManipulation
