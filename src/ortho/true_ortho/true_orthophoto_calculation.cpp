#include "ortho/true_ortho/true_orthophoto_calculation.h"

#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "ortho/size_limits.h"
#include "ortho/true_ortho/offscreen_renderer.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"

#include <QOffscreenSurface>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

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

QImage argbImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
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

/// The rows of a tile that are painted, for its compression to follow them. Thread-safe.
class PaintedRows {
public:
    void paint(int rows) {
        {
            const std::lock_guard lock(m_mutex);
            m_rows = std::max(m_rows, rows);
        }
        m_changed.notify_all();
    }

    /// No more rows will come.
    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

    /// As `RowsReady` wants it.
    int waitBeyond(int rows) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_rows > rows || m_stopped; });
        return m_rows > rows ? m_rows : rows;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_rows = 0;
    bool m_stopped = false;
};

/// Compresses a tile on threads of its own while its rows are painted, from the top down: a large tile's JPEG and PNG
/// take seconds, and each is one stream that its encoder writes in order.
class TileCompression {
public:
    TileCompression(QImage pixels, std::shared_ptr<Approximator::Stepper> steps) : m_pixels(std::move(pixels)) {
        // The encoders read the painter's pixels through an image of their own, which never detaches from them.
        const QImage painted(m_pixels.constBits(), m_pixels.width(), m_pixels.height(), m_pixels.bytesPerLine(),
                             m_pixels.format());
        m_thread = std::thread([this, painted, steps = std::move(steps)] {
            try {
                m_compressed = std::make_unique<CompressedRgbaImageContainer>();
                const auto rowsReady = [this](int read) { return m_rows.waitBeyond(read); };
                if (!m_compressed->setImageAsRowsCome(painted, rowsReady, compressionProgress(steps)))
                    m_compressed.reset();
                else
                    m_seesData = hasOpaquePixel(painted);
            } catch (...) {
                m_failure = std::current_exception();
            }
        });
    }
    ~TileCompression() {
        m_rows.stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    /// Painted by one thread, which tells `rows` as it goes.
    QImage& pixels() { return m_pixels; }
    PaintedRows& rows() { return m_rows; }

    /// Waits for the end of the compression, which all rows must have been painted for; throws what it threw.
    std::unique_ptr<CompressedRgbaImageContainer> take(bool& seesData) {
        m_thread.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
        if (!m_compressed)
            throw std::bad_alloc();
        if (m_seesData)
            seesData = true;
        return std::move(m_compressed);
    }

private:
    QImage m_pixels;
    PaintedRows m_rows;
    std::unique_ptr<CompressedRgbaImageContainer> m_compressed;
    bool m_seesData = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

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
    // The drawing of the tiles and their compression, which of a large tile takes seconds, and follows its drawing.
    const auto stages = progress.toMain(2);
    stages->setPart(0, drawingSeconds(size));
    stages->setPart(1, trueOrthophotoCompressionSeconds(size));
    const auto parts = stages->part(0).toMain(rectangles.size());
    const auto compressions = stages->part(1).toMain(rectangles.size());
    for (std::size_t index = 0; index < rectangles.size(); ++index)
        compressions->setPart(index, trueOrthophotoCompressionSeconds(rectangles[index].size()));
    std::vector<std::unique_ptr<CompressedRgbaImageContainer>> compressed(rectangles.size());
    bool seesData = false;
    // A tile is compressed as its rows are painted and while the next one is painted, so that at most two tiles'
    // pixels are held.
    std::unique_ptr<TileCompression> previous;
    for (std::size_t index = 0; index < rectangles.size(); ++index) {
        progress.checkHalt();
        const QRect& tile = rectangles[index];
        const QRect painted = tile.adjusted(-margin(), -margin(), margin(), margin()) & QRect({}, size);
        auto steps = compressions->part(index).stepper(kCompressionSteps);
        std::unique_ptr<TileCompression> current;
        if (painted == tile) {
            current = std::make_unique<TileCompression>(argbImage(tile.size()), std::move(steps));
            paint(renderer, painted, current->pixels(), parts->part(index),
                  [&rows = current->rows()](int done) { rows.paint(done); });
        } else {
            QImage pixels = argbImage(painted.size());
            paint(renderer, painted, pixels, parts->part(index), [](int) {});
            current =
                std::make_unique<TileCompression>(pixels.copy(tile.translated(-painted.topLeft())), std::move(steps));
        }
        current->rows().paint(tile.height());
        if (previous)
            compressed[index - 1] = previous->take(seesData);
        previous = std::move(current);
    }
    if (previous)
        compressed.back() = previous->take(seesData);
    MorvaneDOF::Subimages tiles;
    for (std::size_t index = 0; index < rectangles.size(); ++index)
        tiles.emplace_back(std::move(compressed[index]), rectangles[index].topLeft());
    // An orthophoto of empty space would pass for a result; the frame missed the source.
    if (!seesData)
        throw tr_exception("TrueOrthophotoCalculation", "error_no_data_in_frame");
    return tiles;
}
