/// Between Qt's images and OpenCV's matrices, whose colours are in the order blue, green, red, alpha.
#pragma once

#include <QImage>
#include <QVector>

namespace cv {
class Mat;
}

namespace ZAZ {

/// Takes `Format_Indexed8` (the indices, not the colours), `RGB32` and `ARGB32`, whose pixels the matrix shares unless
/// `cloneImageData` is set, and `ARGB32_Premultiplied`, `RGBA8888` and `RGB888`, which are always copied. A sharing
/// matrix is valid while the image lives unchanged. Throws `std::runtime_error` for any other format.
cv::Mat QImageToCvMat(const QImage& image, bool cloneImageData = true);

} // namespace ZAZ

namespace ImageUtils {

/// A copy of an 8-bit matrix of one, three or four channels, as a grey `Format_Indexed8`, `RGB888` or `ARGB32`.
/// Null, after a warning, for any other type.
QImage cvMatToQImage(const cv::Mat& matrix);

/// The 256 opaque greys, in rising order.
const QVector<QRgb>& greyColorTable();

} // namespace ImageUtils
