/*
 * Converts between QImage and cv::Mat by laying a header of one kind over the pixel memory of the
 * other, then copying or swapping channels where the result must own its pixels or the channel
 * orders differ. The pixel format alone picks the route in both directions. Failures differ: an
 * unsupported image format throws, while an unsupported matrix type gives a null image.
 */
#include "image/raster/image_conversion.h"

#include "core/log.h"

#include <QDebug>
#include <opencv2/core/mat.hpp>

#include <stdexcept>

namespace {

// Copies nothing and does not detach the image, so writing through the matrix would also change
// other QImages that share these pixels.
cv::Mat viewOf(const QImage& image, int type) {
    return {image.height(), image.width(), type, const_cast<uchar*>(image.constBits()), size_t(image.bytesPerLine())};
}

// The const pointer selects QImage's read-only constructor, so an operation that changes the
// pixels copies them first and leaves the matrix alone.
QImage viewOf(const cv::Mat& matrix, QImage::Format format) {
    return {static_cast<const uchar*>(matrix.data), matrix.cols, matrix.rows, int(matrix.step), format};
}

} // namespace

cv::Mat ZAZ::QImageToCvMat(const QImage& image, bool cloneImageData) {
    const auto sharedOrCloned = [&](int type) {
        return cloneImageData ? viewOf(image, type).clone() : viewOf(image, type);
    };
    switch (image.format()) {
    case QImage::Format_Indexed8:
        return sharedOrCloned(CV_8UC1);
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return sharedOrCloned(CV_8UC4);
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
        // The conversion also undoes premultiplication. Its result is a temporary that dies with
        // this statement, hence the clone.
        return viewOf(image.convertToFormat(QImage::Format_ARGB32), CV_8UC4).clone();
    case QImage::Format_RGB888:
        if (!cloneImageData)
            logWarning() << "ZAZ::QImageToCvMat() - Conversion requires cloning since we use a temporary QImage";
        return viewOf(image.rgbSwapped(), CV_8UC3).clone();
    default:
        throw std::runtime_error("Unsupported image format");
    }
}

QImage ImageUtils::cvMatToQImage(const cv::Mat& matrix) {
    switch (matrix.type()) {
    case CV_8UC1: {
        // The view borrows the matrix's memory; the copy lets the image outlive it.
        QImage image = viewOf(matrix, QImage::Format_Indexed8).copy();
        image.setColorTable(greyColorTable());
        return image;
    }
    case CV_8UC3:
        return viewOf(matrix, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return viewOf(matrix, QImage::Format_ARGB32).copy();
    default:
        logWarning() << "ImageUtils::cvMatToQImage() - cv::Mat image type not handled in switch:" << matrix.type()
                     << "depth: " << matrix.depth() << "channels: " << matrix.channels();
        return {};
    }
}

const QVector<QRgb>& ImageUtils::greyColorTable() {
    static const QVector<QRgb> table = [] {
        QVector<QRgb> greys;
        for (int level = 0; level < 256; ++level)
            greys.append(qRgb(level, level, level));
        return greys;
    }();
    return table;
}
