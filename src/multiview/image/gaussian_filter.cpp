/*
 * Blurs through OpenCV matrix headers laid over the pixel buffers of the source and the result, so
 * that no pixels are copied in between.
 */
#include "multiview/image/gaussian_filter.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <type_traits>

namespace multiview {

template <class Pixel>
Image<Pixel> gaussianFilter(const Image<Pixel>& image, double sigma, int kernelSize) {
    Image<Pixel> result(image.width(), image.height());
    if (image.empty())
        return result;
    const int type = std::is_same_v<Pixel, float> ? CV_32FC1 : CV_8UC(int(sizeof(Pixel)));
    // Odd by construction: a sigma of 1.6 gives ceil(4.8) = 5 and so a kernel of 11.
    const int size = kernelSize > 0 ? kernelSize : 2 * int(std::ceil(3 * sigma)) + 1;
    const cv::Mat source(image.height(), image.width(), type, const_cast<Pixel*>(image.data()));
    // Size and type already fit, so OpenCV writes into `result` instead of allocating a new
    // buffer.
    cv::Mat target(image.height(), image.width(), type, result.data());
    cv::GaussianBlur(source, target, {size, size}, sigma, sigma, cv::BORDER_REPLICATE);
    return result;
}

template GreyImage gaussianFilter(const GreyImage&, double, int);
template FloatImage gaussianFilter(const FloatImage&, double, int);
template RgbImage gaussianFilter(const RgbImage&, double, int);
template RgbaImage gaussianFilter(const RgbaImage&, double, int);

} // namespace multiview
