/*
 * Evens out the brightness of overlapping layers and blends them into one picture with alpha.
 * `compensateExposure` and `blend` both hand a loader and a consumer to `streamLayers`. Loaders
 * run concurrently and so must not change shared state, while consumers run singly in layer order
 * and may fill vectors or feed the blender without a lock. Gains found by the first function reach
 * the second only through `Layer::gain`, which the caller sets in between.
 */
#include "ortho/mosaic/layer_blending.h"

#include "core/files/working_folder.h"
#include "core/pipeline.h"
#include "core/progress/approximator.h"
#include "multiview/image/codecs.h"
#include "multiview/image/image_io.h"

#include <QCoreApplication>
#include <QFile>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/blenders.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>

#include <cerrno>
#include <cmath>
#include <stdexcept>

namespace DofManipulation {
namespace {

constexpr double kCompensationPixels = 1e6;
/// Decoding a layer takes about as long as using it, so a few are decoded ahead.
constexpr std::size_t kLayersInFlight = 3;
/// The feathering blender truncates each weighted colour to a 16-bit integer, which bands the colours where the
/// weights are small. This many steps per grey level still leave room for eight layers in one pixel.
constexpr double kFeatherStepsPerLevel = 16;

struct LoadedLayer {
    std::size_t index = 0;
    cv::Mat image;
    cv::Mat mask;
};

template <class Pixel>
cv::Mat readLayerFile(const QString& path) {
    auto pixels = multiview::loadImage<Pixel>(path);
    if (!pixels)
        throw std::runtime_error(readFailureText(path, 0).toStdString());
    // The matrix header borrows the memory of `pixels`, which ends with this function, hence the
    // clone.
    return cv::Mat(pixels->height(), pixels->width(), CV_8UC(sizeof(Pixel)), pixels->data()).clone();
}

constexpr auto readLayerImage = readLayerFile<multiview::RGBColor>;
constexpr auto readLayerMask = readLayerFile<std::uint8_t>;

/// `load` runs for several layers at once, and `use` for one at a time, in order.
void streamLayers(std::size_t count, Approximator::Proxy& progress, const std::function<LoadedLayer(std::size_t)>& load,
                  const std::function<void(const LoadedLayer&)>& use) {
    const auto stepper = progress.toStepper(count);
    const auto loadUnlessStopped = [&](std::size_t index) {
        // Checked before each decode, so that a halted job starts no further reads.
        progress.checkHalt();
        return load(index);
    };
    const auto useAndCount = [&](const LoadedLayer& layer) {
        use(layer);
        stepper->advance();
    };
    processInOrder(count, kLayersInFlight, loadUnlessStopped, useAndCount);
}

// One scale for all layers, which brings their mean area down to `kCompensationPixels` and never
// enlarges. Four layers of 4 million pixels give sqrt(1e6 * 4 / 16e6) = 0.5.
double compensationScale(std::span<const Layer> layers) {
    double pixels = 0;
    for (const Layer& layer : layers)
        pixels += double(layer.area.width) * layer.area.height;
    return std::min(1.0, std::sqrt(kCompensationPixels * double(layers.size()) / pixels));
}

cv::Mat reduced(const cv::Mat& pixels, double scale, cv::InterpolationFlags interpolation) {
    // A thin layer may round to nothing, and OpenCV refuses to resize to an empty size: one row at
    // scale 0.4 rounds to 0 and is kept as 1.
    const cv::Size size(std::max(cvRound(pixels.cols * scale), 1), std::max(cvRound(pixels.rows * scale), 1));
    cv::Mat result;
    cv::resize(pixels, result, size, 0, 0, interpolation);
    return result;
}

cv::Ptr<cv::detail::Blender> makeBlender(double blendWidth, bool feather) {
    // The feathering blender takes a sharpness, the weight gained per pixel from the mask's edge:
    // a width of 20 gives 0.05, so full weight is reached 20 pixels inside. The multi-band blender
    // ignores the width.
    if (feather)
        return cv::makePtr<cv::detail::FeatherBlender>(float(1 / blendWidth));
    return cv::makePtr<cv::detail::MultiBandBlender>();
}

cv::Mat withAlpha(const cv::Mat& colors, const cv::Mat& alpha) {
    cv::Mat result;
    cv::merge(std::vector<cv::Mat>{colors, alpha}, result);
    return result;
}

} // namespace

void writeLayerFile(const QString& path, const cv::Mat& pixels) {
    // The encoder gets one flat span of bytes, so a view into a larger matrix, whose rows have
    // gaps between them, is copied first.
    cv::Mat packed = pixels.isContinuous() ? pixels : pixels.clone();
    if (packed.channels() == 4)
        cv::cvtColor(packed, packed, cv::COLOR_BGRA2BGR);
    const std::vector<char> bytes = multiview::codecs::encodePngQuickly(
        {packed.cols, packed.rows, packed.channels(), {packed.data, packed.total() * packed.elemSize()}});
    QFile file(path);
    // Cleared so that a failure which sets no error code is not reported with a stale one. The
    // flush belongs to the check because buffered bytes may fail only when they reach the disk.
    errno = 0;
    if (bytes.empty() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) || !file.flush())
        throw std::runtime_error(writeFailureText(path, errno).toStdString());
}

std::vector<double> compensateExposure(std::span<const Layer> layers, Approximator::Proxy& progress) {
    progress.setStatus(QCoreApplication::translate("DofManipulation", "compensating_exposure"));
    if (layers.size() < 2)
        return std::vector<double>(layers.size(), 1.0);

    const double scale = compensationScale(layers);
    const auto load = [&](std::size_t index) {
        const Layer& layer = layers[index];
        // The compensator counts mask pixels that equal the 255 given below. Nearest-neighbour
        // sampling keeps the mask's values, where linear sampling would make in-between ones that
        // drop out along the edges.
        return LoadedLayer{index, reduced(readLayerImage(layer.imageFile), scale, cv::INTER_LINEAR),
                           reduced(readLayerMask(layer.visibleMaskFile), scale, cv::INTER_NEAREST)};
    };
    std::vector<cv::Point> corners;
    std::vector<cv::UMat> images;
    std::vector<std::pair<cv::UMat, uchar>> masks;
    streamLayers(layers.size(), progress, load, [&](const LoadedLayer& layer) {
        const cv::Rect& area = layers[layer.index].area;
        // Corners shrink with the images so that overlaps still meet: at scale 0.5, an area that
        // starts at x = 401 starts at 200.
        corners.emplace_back(int(area.x * scale), int(area.y * scale));
        layer.image.copyTo(images.emplace_back());
        layer.mask.copyTo(masks.emplace_back(cv::UMat(), 255).first);
    });

    cv::detail::GainCompensator compensator;
    compensator.feed(corners, images, masks);
    return compensator.gains();
}

cv::Mat blend(std::span<const Layer> layers, const cv::Rect& bounds, double blendWidth, bool feather,
              Approximator::Proxy& progress) {
    if (layers.empty())
        return {};
    const QString blending = QCoreApplication::translate("DofManipulation", "blending_images");
    progress.setStatus(blending);
    for (const Layer& layer : layers)
        if ((layer.area & bounds) != layer.area)
            throw std::logic_error("A layer lies outside the blended area");
    auto blender = makeBlender(blendWidth, feather);
    blender->prepare(bounds);

    const auto load = [&](std::size_t index) {
        cv::Mat image = readLayerImage(layers[index].imageFile);
        // Saturates instead of wrapping: 230 at a gain of 1.2 would be 276 and becomes 255.
        if (layers[index].gain != 1)
            image.convertTo(image, CV_8U, layers[index].gain);
        // White becomes 255 * 16 = 4080, and eight such layers add up to 32640, just below the
        // 16-bit limit of 32767.
        if (feather)
            image.convertTo(image, CV_16S, kFeatherStepsPerLevel);
        return LoadedLayer{index, image, readLayerMask(layers[index].relevantMaskFile)};
    };
    cv::Mat alpha = cv::Mat::zeros(bounds.size(), CV_8U);
    streamLayers(layers.size(), progress, load, [&](const LoadedLayer& layer) {
        progress.setStatus(
            QStringLiteral("%1 %2/%3").arg(blending, QString::number(layer.index + 1), QString::number(layers.size())));
        const cv::Rect& area = layers[layer.index].area;
        blender->feed(layer.image, layer.mask, area.tl());
        // Alpha is the union of the relevant masks, not the blender's own `covered`. It starts at
        // the corner of `bounds`: with bounds at (100, 50), a layer at (130, 60) lands at (30,
        // 10).
        alpha(area - bounds.tl()).setTo(255, layer.mask);
    });

    progress.setStatus(QCoreApplication::translate("DofManipulation", "finalizing_orthophoto"));
    cv::Mat colors, covered;
    blender->blend(colors, covered);
    // Frees the blender's working buffers before the conversion and the merge allocate more.
    blender.reset();
    // Takes back the feathering factor, and clips the values beyond 0 to 255 that adding frequency
    // bands can produce.
    colors.convertTo(colors, CV_8U, feather ? 1 / kFeatherStepsPerLevel : 1);
    return withAlpha(colors, alpha);
}

} // namespace DofManipulation
