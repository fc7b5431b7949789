#include "project/orthophoto/tile_painter.h"

#include <QTransform>
#include <opencv2/imgproc.hpp>
#include <tbb/blocked_range2d.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

namespace {

/// From this many source pixels per canvas pixel on, bicubic interpolation alone would skip some.
constexpr double kAveragingRatio = 2;
/// Grids coincide when no pixel is further off than this, in pixels.
constexpr double kCoincidence = 1e-3;
/// The coordinate maps are made for blocks of at most this many pixels a side.
constexpr int kBlockSide = 256;
/// How far the bicubic kernel reaches.
constexpr int kKernelReach = 2;
/// A map entry that `cv::remap` leaves untouched.
constexpr float kOutside = -100;

std::uint64_t pixelCount(const QRect& rectangle) {
    return std::uint64_t(rectangle.width()) * std::uint64_t(rectangle.height());
}

cv::Rect toCv(const QRect& rectangle) {
    return {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
}

cv::Mat wrap(const QImage& image, uchar* pixels) {
    return {image.height(), image.width(), CV_8UC(image.depth() / 8), pixels,
            static_cast<std::size_t>(image.bytesPerLine())};
}

/// The pixels of `bounds` that `area` touches. `area` may lie beyond the range of int.
QRect touchedPixels(const QRectF& area, const QRect& bounds) {
    return area.intersected(bounds).toAlignedRect().intersected(bounds);
}

/// From the pixel coordinates of one raster to those of another.
QTransform pixelMapping(const WorldInfo& from, const WorldInfo& to) {
    // The steps are mapped apart from the positions, whose size would swallow their last digits.
    const WorldInfo toSteps{to.scaleX, to.scaleY, to.skewX, to.skewY};
    const QPointF centre(0.5, 0.5);
    const QPointF alongRow = toSteps.worldToPixel({from.scaleX, from.skewY}) - centre;
    const QPointF downColumn = toSteps.worldToPixel({from.skewX, from.scaleY}) - centre;
    const QPointF corner = to.worldToPixel({from.positionX, from.positionY}) - (alongRow + downColumn) / 2;
    return {alongRow.x(), alongRow.y(), downColumn.x(), downColumn.y(), corner.x(), corner.y()};
}

/// A canvas as it is being painted. Threads write to `pixels`, since a QImage may not be written by several.
struct Target {
    cv::Mat pixels;
    QRect bounds;
    QTransform toSource;
    QTransform fromSource;
    std::optional<QPoint> shift; ///< Source pixel minus canvas pixel, when the grids coincide.

    Target(Canvas& canvas, const WorldInfo& source)
        : pixels(wrap(canvas.image, canvas.image.bits())),
          bounds(canvas.image.rect()),
          toSource(pixelMapping(canvas.worldInfo, source)),
          fromSource(pixelMapping(source, canvas.worldInfo)) {
        const QPointF whole(std::round(toSource.dx()), std::round(toSource.dy()));
        const QPolygonF corners{QRectF(bounds)};
        const auto staysOnGrid = [&](const QPointF& corner) {
            return (toSource.map(corner) - corner - whole).manhattanLength() < kCoincidence;
        };
        if (whole.manhattanLength() < std::numeric_limits<int>::max() / 2 && std::ranges::all_of(corners, staysOnGrid))
            shift = whole.toPoint();
    }

    QRect pixelsUnder(const QRect& tile) const {
        return shift ? tile.translated(-*shift).intersected(bounds)
                     : touchedPixels(fromSource.mapRect(QRectF(tile)), bounds);
    }

    /// Source pixels per canvas pixel, along the source's axes.
    QSizeF reduction() const {
        return {1 / std::hypot(fromSource.m11(), fromSource.m12()), 1 / std::hypot(fromSource.m21(), fromSource.m22())};
    }
};

/// A decoded tile, which may hold fewer pixels than it covers.
class TileImage {
public:
    TileImage(const QImage& decoded, const QRect& rect, const QSizeF& reduction, QImage::Format format)
        : m_rect(rect), m_image(reduced(decoded, reduction).convertToFormat(format)) {
        if (m_image.isNull())
            throw std::bad_alloc();
        m_pixels = wrap(m_image, const_cast<uchar*>(m_image.constBits()));
    }

    void paint(const Target& target, Approximator::Stepper* steps) const {
        const QRect area = target.pixelsUnder(m_rect);
        if (area.isEmpty())
            return;
        if (target.shift) {
            m_pixels(toCv(area.translated(*target.shift - m_rect.topLeft()))).copyTo(target.pixels(toCv(area)));
            if (steps)
                steps->advance((kPaintingSteps - 1) * pixelCount(area));
            return;
        }
        const tbb::blocked_range2d<int> blocks(area.top(), area.bottom() + 1, kBlockSide, area.left(), area.right() + 1,
                                               kBlockSide);
        const auto paintBlock = [&](const auto& block) {
            const QRect pixels(QPoint(block.cols().begin(), block.rows().begin()),
                               QPoint(block.cols().end() - 1, block.rows().end() - 1));
            if (steps)
                steps->checkHalt();
            interpolate(target, pixels);
            if (steps)
                steps->advance((kPaintingSteps - 1) * pixelCount(pixels));
        };
        tbb::parallel_for(blocks, paintBlock, tbb::simple_partitioner());
    }

private:
    static QImage reduced(const QImage& image, const QSizeF& reduction) {
        const auto side = [](int length, double ratio) {
            return ratio < kAveragingRatio - kCoincidence ? length : static_cast<int>(std::ceil(length / ratio));
        };
        return image.scaled(side(image.width(), reduction.width()), side(image.height(), reduction.height()),
                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    /// From the orthophoto's pixel coordinates to those of the held image.
    QPointF held(const QPointF& source) const {
        return {(source.x() - m_rect.x()) * m_image.width() / m_rect.width(),
                (source.y() - m_rect.y()) * m_image.height() / m_rect.height()};
    }

    /// Half-open, so that every point belongs to exactly one of two neighbouring tiles.
    bool covers(const QPointF& source) const {
        return source.x() >= m_rect.x() && source.x() < m_rect.x() + m_rect.width() && source.y() >= m_rect.y() &&
               source.y() < m_rect.y() + m_rect.height();
    }

    void interpolate(const Target& target, const QRect& block) const {
        const QRectF reach = target.toSource.mapRect(QRectF(block));
        const QMarginsF kernel(kKernelReach, kKernelReach, kKernelReach, kKernelReach);
        const QRect window =
            touchedPixels(QRectF(held(reach.topLeft()), held(reach.bottomRight())) + kernel, m_image.rect());
        if (window.isEmpty())
            return;

        // cv::remap counts from pixel centres, and skips what lies before the first one.
        const QPointF firstCentre = window.topLeft() + QPointF(0.5, 0.5);
        cv::Mat2f map(block.height(), block.width(), cv::Vec2f(kOutside, kOutside));
        for (int row = 0; row < map.rows; ++row) {
            for (int column = 0; column < map.cols; ++column) {
                const QPointF source = target.toSource.map(block.topLeft() + QPointF(column + 0.5, row + 0.5));
                if (!covers(source))
                    continue;
                const QPointF position = held(source) - firstCentre;
                map(row, column) = {static_cast<float>(std::clamp(position.x(), 0.0, window.width() - 1.0)),
                                    static_cast<float>(std::clamp(position.y(), 0.0, window.height() - 1.0))};
            }
        }
        cv::Mat output = target.pixels(toCv(block));
        cv::remap(m_pixels(toCv(window)), output, map, cv::noArray(), cv::INTER_CUBIC, cv::BORDER_TRANSPARENT);
    }

    QRect m_rect;
    QImage m_image;
    cv::Mat m_pixels;
};

} // namespace

QImage::Format canvasFormat(const MorvaneDOF& source) {
    const auto hasAlpha = [](const MorvaneDOF::Subimage& tile) { return tile.image->hasAlpha(); };
    const bool opaque = !source.subimages().empty() && std::ranges::none_of(source.subimages(), hasAlpha);
    return opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888;
}

Canvas makeCanvas(QSize size, QImage::Format format, const WorldInfo& worldInfo) {
    Canvas canvas{QImage(size, format), worldInfo};
    if (canvas.image.isNull())
        throw std::bad_alloc();
    canvas.image.fill(0u);
    return canvas;
}

void paintTiles(const MorvaneDOF& source, std::span<Canvas> canvases, Approximator::Stepper* steps) {
    std::vector<Target> targets;
    for (Canvas& canvas : canvases)
        targets.emplace_back(canvas, source.worldInfo());

    std::vector<const MorvaneDOF::Subimage*> needed;
    for (const MorvaneDOF::Subimage& tile : source.subimages()) {
        const QRect rect = tile.rect();
        if (std::ranges::any_of(targets, [&](const Target& target) { return !target.pixelsUnder(rect).isEmpty(); }))
            needed.push_back(&tile);
    }
    MorvaneDOF::forEachSubimage(needed, [&](const MorvaneDOF::Subimage* tile, const QImage& decoded) {
        if (steps)
            steps->checkHalt();
        const TileImage image(decoded, tile->rect(), targets.front().reduction(), canvases.front().image.format());
        if (steps)
            for (const Target& target : targets)
                steps->advance(pixelCount(target.pixelsUnder(tile->rect())));
        for (const Target& target : targets)
            image.paint(target, steps);
    });
}
