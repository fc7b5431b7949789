/*
 * Cuts an orthophoto down to the part inside boundary polygons. The polygons are first carried
 * into the source's pixel coordinates, where the pixel rectangle around the enclosed area becomes
 * the extent of the result. That rectangle is divided into a grid, and a ClippedTile for each grid
 * cell gathers its pixels from the source tiles that overlap it. Cells that receive no visible
 * pixel are dropped. ClippedTile works in source pixels, whereas finished tiles are stored at
 * offsets from the rectangle's corner.
 */
#include "core/progress/blocks.h"
#include "project/orthophoto/tile_painter.h"
#include "survey/clipping/clipping.h"
#include "survey/plan/boundary.h"

namespace {

constexpr std::size_t kRowsPerBlock = 32;

Boundary boundaryInPixels(std::span<const QPolygonF> boundary, const MorvaneDOF& source) {
    std::vector<QPolygonF> polygons(boundary.begin(), boundary.end());
    for (QPolygonF& polygon : polygons) {
        checkPolygon(polygon);
        for (QPointF& corner : polygon)
            corner = source.worldToPixel(corner);
    }
    return Boundary(polygons);
}

/// Holds all pixels of `rect` whose centres lie inside.
QRect rectInside(const Boundary& boundary, const QRectF& rect) {
    std::vector<ConvexPolygon> pieces;
    if (rect.isEmpty() || boundary.cut({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()},
                                       pieces) == Boundary::Overlap::None)
        return {};
    Eigen::AlignedBox2d box;
    for (const ConvexPolygon& piece : pieces)
        box.extend(boundsOf(piece));
    // A QRect includes its last row and column, hence the 1 taken off the far corner. A box from
    // 2.3 to 5.8 in x rounds to 2 and 6, which gives columns 2 to 5.
    return {QPoint(qRound(box.min().x()), qRound(box.min().y())),
            QPoint(qRound(box.max().x()) - 1, qRound(box.max().y()) - 1)};
}

/// A tile of the result while it is being filled. Rectangles are in the pixels of the source.
class ClippedTile {
public:
    ClippedTile(const QRect& rect, const Boundary& boundary) : m_rect(rect), m_boundary(boundary) {}

    const QImage& image() const { return m_image; }
    bool hasContent() const { return m_hasContent; }

    /// Advances by the rows that the two tiles have in common.
    void copyFrom(const MorvaneDOF::Subimage& tile, Approximator::Stepper& stepper) {
        const QRect common = tile.rect() & m_rect;
        const QRect area = rectInside(m_boundary, common);
        stepper.checkHalt();
        // Only rows outside `area` are counted here, because forEachBlock gets the same stepper
        // for the rows of `area`. Together they make up the height that clipOrthophoto added to
        // its total.
        stepper.advance(common.height() - (area.isEmpty() ? 0 : area.height()));
        if (area.isEmpty())
            return;
        const QImage source = tile.image->toImage().convertToFormat(QImage::Format_ARGB32);
        if (source.isNull())
            throw std::bad_alloc();
        if (m_image.isNull())
            m_image = makeCanvas(m_rect.size(), QImage::Format_ARGB32, {}).image;

        // Fetched once before the blocks start, since a non-const bits() may detach the image. At
        // 32 bits per pixel the rows have no padding, so plain multiples of the width address
        // them.
        auto* const pixels = reinterpret_cast<QRgb*>(m_image.bits());
        forEachBlock(area.height(), kRowsPerBlock, stepper, [&](std::size_t first, std::size_t last) {
            for (int y = area.top() + static_cast<int>(first); y < area.top() + static_cast<int>(last); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y - tile.offset.y()));
                copyRow(row + (area.left() - tile.offset.x()),
                        pixels + std::ptrdiff_t{y - m_rect.top()} * m_rect.width() + (area.left() - m_rect.left()),
                        {area.left(), y, area.width(), 1});
            }
        });
    }

private:
    void copyRow(const QRgb* from, QRgb* to, const QRect& row) {
        // The first pixel, counted from the left of the row, whose centre is at x or beyond. With
        // the row starting at 10, a crossing at 12.7 gives ceil(2.2) = 3, which is pixel 13 with
        // its centre at 13.5.
        const auto firstPixelFrom = [&](double x) {
            return static_cast<int>(std::clamp<double>(std::ceil(x - 0.5 - row.left()), 0, row.width()));
        };
        const std::vector<double> crossings = m_boundary.crossingsAt(row.top() + 0.5);
        bool copied = false;
        // Crossings pair up as entry and exit, so the stretch across a hole falls between two
        // pairs and is left out.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            for (int x = firstPixelFrom(crossings[i - 1]), end = firstPixelFrom(crossings[i]); x < end; ++x) {
                // Transparent pixels are skipped so that they do not erase what an overlapping
                // source tile has already put there.
                if (qAlpha(from[x]) != 0) {
                    to[x] = from[x];
                    copied = true;
                }
            }
        }
        if (copied)
            m_hasContent = true;
    }

    QRect m_rect;
    const Boundary& m_boundary;
    QImage m_image;
    // Atomic because the blocks of copyFrom may run at the same time.
    std::atomic<bool> m_hasContent = false;
};

} // namespace

MorvaneDOF::Ptr clipOrthophoto(std::span<const QPolygonF> boundary, const MorvaneDOF& source,
                               Approximator::Proxy* progress) {
    const Boundary inPixels = boundaryInPixels(boundary, source);
    const QRect clip = rectInside(inPixels, QRect({0, 0}, source.extent()));
    if (clip.isEmpty())
        return nullptr;

    const std::vector<QRect> grid = MorvaneDOF::tileGrid(clip.size(), MorvaneDOF::kMaxTileSide);
    std::uint64_t rows = 0;
    for (const QRect& rect : grid)
        for (const MorvaneDOF::Subimage& tile : source.subimages())
            rows += (tile.rect() & rect.translated(clip.topLeft())).height();
    const Approximator::OptionalStepper stepper(progress, rows);

    MorvaneDOF::Subimages tiles;
    for (const QRect& rect : grid) {
        ClippedTile clipped(rect.translated(clip.topLeft()), inPixels);
        for (const MorvaneDOF::Subimage& tile : source.subimages())
            clipped.copyFrom(tile, *stepper);
        if (clipped.hasContent())
            tiles.emplace_back(clipped.image(), rect.topLeft());
    }
    if (tiles.empty())
        return nullptr;
    // The transform is taken at the clip's corner because that source pixel becomes pixel (0, 0)
    // of the result.
    return MorvaneDOF::create(std::move(tiles), source.transformAtPixel(clip.topLeft()), source.name());
}
