#include "ortho/true_ortho/gap_filling.h"

#include "core/progress/approximator.h"
#include "image/raster/image_conversion.h"

#include <opencv2/imgproc.hpp>
#include <tbb/parallel_for.h>

#include <cmath>

namespace {

constexpr int kLeastNeighbours = 4;
constexpr int kRowsPerBand = 128;

struct Neighbour {
    cv::Point offset;
    double weight;
};

std::vector<Neighbour> disc(int radius) {
    std::vector<Neighbour> neighbours;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (const int squared = x * x + y * y; squared > 0 && squared <= radius * radius)
                neighbours.push_back({{x, y}, 1.0 / squared});
    return neighbours;
}

/// OpenCV does this on one thread. It looks beyond a band into the matrix around, so bands leave no seams.
cv::Mat1b morphed(const cv::Mat1b& mask, cv::MorphTypes operation, const cv::Mat& element) {
    cv::Mat1b result(mask.size());
    tbb::parallel_for(tbb::blocked_range<int>(0, mask.rows, kRowsPerBand), [&](const auto& band) {
        const cv::Range rows(band.begin(), band.end());
        cv::morphologyEx(mask.rowRange(rows), result.rowRange(rows), operation, element);
    });
    return result;
}

cv::Mat1b coverageOf(cv::Mat1b mask, int radius, const Approximator::Base& progress) {
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * radius + 1, 2 * radius + 1});
    for (const cv::MorphTypes step : {cv::MORPH_DILATE, cv::MORPH_ERODE, cv::MORPH_ERODE, cv::MORPH_DILATE}) {
        progress.checkHalt();
        mask = morphed(mask, step, element);
    }
    return mask;
}

/// The mean is quadratic, which keeps the brightness of mixed colours.
cv::Vec4b interpolated(const cv::Mat4b& pixels, const cv::Mat1b& hits, cv::Point gap,
                       const std::vector<Neighbour>& disc) {
    const cv::Rect bounds({}, hits.size());
    cv::Vec3d squares;
    double weights = 0;
    int count = 0;
    for (const auto& [offset, weight] : disc) {
        const cv::Point neighbour = gap + offset;
        if (!bounds.contains(neighbour) || !hits(neighbour))
            continue;
        const cv::Vec4b& color = pixels(neighbour);
        for (int channel = 0; channel < 3; ++channel)
            squares[channel] += weight * (color[channel] * color[channel]);
        weights += weight;
        ++count;
    }
    if (count < kLeastNeighbours)
        return {};
    const auto level = [&](int channel) { return uchar(std::lround(std::sqrt(squares[channel] / weights))); };
    return {level(0), level(1), level(2), 255};
}

} // namespace

void fillHoles(QImage& image, int radius, Approximator::Proxy& progress) {
    image.detach();
    cv::Mat4b pixels = ZAZ::QImageToCvMat(image, false);
    cv::Mat1b hits;
    cv::extractChannel(pixels, hits, 3);
    const cv::Mat1b covered = coverageOf(hits, radius, progress);
    const std::vector<Neighbour> neighbours = disc(radius);

    // Where the opening leaves nothing of what was drawn, the whole picture is narrower than the disc (a small object
    // in a large frame): those are not specks of something larger, and they stay as drawn.
    const bool dropSpecks = cv::countNonZero(covered) > 0;

    // In place: only the colours of drawn pixels are read, and those are never written.
    const auto stepper = progress.toStepper(pixels.rows);
    tbb::parallel_for(0, pixels.rows, [&](int row) {
        progress.checkHalt();
        for (int column = 0; column < pixels.cols; ++column) {
            if (!covered(row, column)) {
                if (dropSpecks)
                    pixels(row, column)[3] = 0;
            } else if (!hits(row, column)) {
                pixels(row, column) = interpolated(pixels, hits, {column, row}, neighbours);
            }
        }
        stepper->advance();
    });
}
