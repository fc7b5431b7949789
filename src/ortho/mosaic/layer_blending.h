/// Exposure compensation and blending of overlapping layers, which wait in files so that few are in memory at a time.
/// A file that cannot be read or written is a `std::runtime_error` that names it.
#pragma once

#include <QString>
#include <opencv2/core.hpp>

#include <span>
#include <vector>

namespace Approximator {
class Proxy;
}

namespace DofManipulation {

struct Layer {
    QString imageFile;
    QString visibleMaskFile;  ///< Not zero where the image is valid.
    QString relevantMaskFile; ///< Not zero where it is to be used.
    cv::Rect area;            ///< In a pixel frame that all layers share.
    double gain = 1;
};

/// As a scratch PNG, with the channels in the order of the matrix and without alpha.
void writeLayerFile(const QString& path, const cv::Mat& pixels);

/// For each layer, the gain with which it meets its neighbours in brightness.
std::vector<double> compensateExposure(std::span<const Layer> layers, Approximator::Proxy& progress);

/// The layers, times their gains, over `bounds`, which holds them all (else `std::logic_error`): blue, green, red, and
/// an alpha that is opaque where any is relevant. With `feather` they fade over `blendWidth` pixels, else they are
/// blended in several frequency bands. Empty without layers.
cv::Mat blend(std::span<const Layer> layers, const cv::Rect& bounds, double blendWidth, bool feather,
              Approximator::Proxy& progress);

} // namespace DofManipulation
