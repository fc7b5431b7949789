#include "ortho/true_ortho/true_orthophoto_calculation.h"

#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "ortho/size_limits.h"
#include "ortho/true_ortho/offscreen_renderer.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"

#include <QOffscreenSurface>
#include <QThread>

#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace {

using Frame = TrueOrthophotoCalculation::Frame;

/// The default frame reaches this share of the input's height, and at least the length below, above and under it.
constexpr double kDepthPaddingShare = 0.01;
constexpr double kLeastDepthPadding = 0.01;
/// A frame of a whole number of pixels must not lose one to rounding.
constexpr double kPixelCountTolerance = 1e-4;
/// A JPEG and a PNG of any size cost this much.
constexpr double kLeastBytesPerTile = 2048;
/// Of a point cloud's drawing, with its gaps filled, and a mesh's least.
constexpr double kDrawingSecondsPerMegapixel = 0.08;
constexpr double kLeastDrawingSeconds = 1;
/// The steps of a tile's compression on the bar.
constexpr std::uint64_t kCompressionSteps = 1000;

Eigen::Vector3d topLeftCorner(const Frame& frame) {
    return (frame.col(3) - frame.col(0) + frame.col(1)).head<3>();
}

/// The frame of an input that is thinner than a pixel has no length along that axis.
Eigen::Vector3d directionOf(const Frame& frame, int axis) {
    const Eigen::Vector3d column = frame.col(axis).head<3>();
    return column.isZero(0) ? Eigen::Vector3d(Eigen::Vector3d::Unit(axis)) : column.normalized();
}

/// From offsets to `origin` to the column, the row and the depth w.
Eigen::Affine3d offsetToImage(const Frame& frame, double pixelSize, const Eigen::Vector3d& origin) {
    Eigen::Affine3d fromImage = Eigen::Affine3d::Identity();
    fromImage.linear() << pixelSize * directionOf(frame, 0), -pixelSize * directionOf(frame, 1), frame.col(2).head<3>();
    fromImage.translation() = topLeftCorner(frame) - origin;
    const Eigen::Affine3d toImage = fromImage.inverse();
    if (!toImage.matrix().allFinite())
        throw std::invalid_argument("Invalid orthophoto frame");
    return toImage;
}

void requireTileSize(QSize image, double side) {
    if (side < 1 || std::ceil(image.width() / side) * std::ceil(image.height() / side) * kLeastBytesPerTile >
                        double(physicalMemoryBytes()))
        throw std::invalid_argument("Invalid tile size");
}

/// Whether any pixel holds data: the renderer clears to transparent black, and draws only what the source covers.
bool hasOpaquePixel(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < rgba.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(rgba.constScanLine(row));
        for (int column = 0; column < rgba.width(); ++column)
            if (qAlpha(line[column]) != 0)
                return true;
    }
    return false;
}

/// Moves `steps` as `fraction` of the compression is done; the container calls it one call at a time.
EncodingProgress compressionProgress(std::shared_ptr<Approximator::Stepper> steps) {
    return [steps = std::move(steps), advanced = std::uint64_t(0)](double fraction) mutable {
        const auto due = std::min(kCompressionSteps, std::uint64_t(fraction * double(kCompressionSteps)));
        if (due > advanced)
            steps->advance(due - advanced);
        advanced = std::max(advanced, due);
    };
}

} // namespace

TrueOrthophotoCalculation::TrueOrthophotoCalculation(const MorvaneCloud& input) : m_input(input) {}

TrueOrthophotoCalculation::~TrueOrthophotoCalculation() {
    if (m_surface && m_surface->thread() != QThread::currentThread())
        m_surface.release()->deleteLater();
}

bool TrueOrthophotoCalculation::createSurface() {
    runInMainThread([this] { m_surface = OffscreenRenderer::createSurface(); });
    return m_surface != nullptr;
}

MorvaneDOF::Ptr TrueOrthophotoCalculation::run(Approximator::Proxy* progress) {
    if (m_input.size() == 0)
        return nullptr;
    const Frame frame = m_frame ? *m_frame : wholeInputFrame(m_input, m_pixelSize);
    const QSize size = imageSize(frame, m_pixelSize);
    requireTileSize(size, double(m_maxTileSize));
    m_frame = frame;

    Approximator::Root unobserved;
    try {
        return MorvaneDOF::create(paintTiles(size, progress ? *progress : unobserved),
                                  georeference(frame, m_pixelSize));
    } catch (const std::bad_alloc&) {
        throw tr_exception("QvUtils", "exception_bad_alloc");
    }
}

double TrueOrthophotoCalculation::drawingSeconds(QSize size) const {
    return kLeastDrawingSeconds + kDrawingSecondsPerMegapixel * double(size.width()) * double(size.height()) / 1e6;
}

QSize TrueOrthophotoCalculation::imageSize(const Frame& frame, double pixelSize) {
    requirePixelSize(pixelSize);
    const auto side = [&](int axis) {
        return std::floor(2 * frame.col(axis).norm() / pixelSize + kPixelCountTolerance) + 1;
    };
    return checkedImageSize(side(0), side(1));
}

WorldInfo TrueOrthophotoCalculation::georeference(const Frame& frame, double pixelSize) {
    const Eigen::Vector3d firstCentre =
        topLeftCorner(frame) + (directionOf(frame, 0) - directionOf(frame, 1)) * pixelSize / 2;
    return {.scaleX = pixelSize, .scaleY = -pixelSize, .positionX = firstCentre.x(), .positionY = firstCentre.y()};
}

QSize TrueOrthophotoCalculation::imageSize(const MorvaneCloud& input, double pixelSize) {
    requirePixelSize(pixelSize);
    return imageSize(wholeInputFrame(input, pixelSize), pixelSize);
}

TrueOrthophotoCalculation::Frame TrueOrthophotoCalculation::wholeInputFrame(const MorvaneCloud& input,
                                                                            double pixelSize) {
    Eigen::AlignedBox3d box = input.boundingBox().translated(input.origin());
    for (Eigen::Vector3d* corner : {&box.min(), &box.max()})
        corner->head<2>() = (corner->head<2>() / pixelSize).array().round() * pixelSize;
    const double padding = std::max(kDepthPaddingShare * box.sizes().z(), kLeastDepthPadding);

    Frame frame = Frame::Zero();
    frame.diagonal().head<3>() << box.sizes().x() / 2, box.sizes().y() / 2, -(box.sizes().z() + 2 * padding);
    frame.col(3) << box.center().x(), box.center().y(), box.max().z() + padding, 1;
    return frame;
}

MorvaneDOF::Subimages TrueOrthophotoCalculation::paintTiles(QSize size, Approximator::Proxy& progress) const {
    OffscreenRenderer renderer(m_surface.get(), offsetToImage(*m_frame, m_pixelSize, m_input.origin()));
    const int tileSide = std::min(int(m_maxTileSize), renderer.largestImageSide() - 2 * margin());
    upload(renderer);

    const std::vector<QRect> rectangles = MorvaneDOF::tileGrid(size, tileSide);
    // The drawing of the tiles, then their compression, which of a large tile takes seconds.
    const auto stages = progress.toMain(2);
    stages->setPart(0, drawingSeconds(size));
    stages->setPart(1, trueOrthophotoCompressionSeconds(size));
    const auto parts = stages->part(0).toMain(rectangles.size());
    const auto compressions = stages->part(1).toMain(rectangles.size());
    for (std::size_t index = 0; index < rectangles.size(); ++index)
        compressions->setPart(index, trueOrthophotoCompressionSeconds(rectangles[index].size()));
    std::vector<std::unique_ptr<CompressedRgbaImageContainer>> compressed(rectangles.size());
    std::atomic<bool> seesData = false;
    // Each tile is compressed while the next one is drawn, so that at most two tiles' pixels are held.
    tbb::task_group compressing;
    for (std::size_t index = 0; index < rectangles.size(); ++index) {
        progress.checkHalt();
        const QRect& tile = rectangles[index];
        const QRect painted = tile.adjusted(-margin(), -margin(), margin(), margin()) & QRect({}, size);
        QImage pixels = paint(renderer, painted, parts->part(index));
        QImage kept = painted == tile ? std::move(pixels) : pixels.copy(tile.translated(-painted.topLeft()));
        compressing.wait();
        auto steps = compressions->part(index).stepper(kCompressionSteps);
        compressing.run([&compressed, &seesData, index, kept = std::move(kept), steps = std::move(steps)] {
            if (hasOpaquePixel(kept))
                seesData = true;
            compressed[index] = std::make_unique<CompressedRgbaImageContainer>(kept, compressionProgress(steps));
            if (compressed[index]->isNull())
                throw std::bad_alloc();
        });
    }
    compressing.wait();
    MorvaneDOF::Subimages tiles;
    for (std::size_t index = 0; index < rectangles.size(); ++index)
        tiles.emplace_back(std::move(compressed[index]), rectangles[index].topLeft());
    // An orthophoto of empty space would pass for a result; the frame missed the source.
    if (!seesData)
        throw tr_exception("TrueOrthophotoCalculation", "error_no_data_in_frame");
    return tiles;
}
