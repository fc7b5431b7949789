/*
 * Prepares an image for line detection: reduces it to one channel, derives a threshold from a
 * histogram and thins what is brighter to lines. The thinning repeats rounds of two halves; in
 * each half, peel asks canPeel about the inner foreground pixels and clears those it names. The
 * rounds share only the image they work on and end with the first that clears nothing.
 */
#include "survey/line_detection/skeleton.h"

#include "image/raster/image_conversion.h"

#include <opencv2/imgproc.hpp>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

namespace {

struct Moments {
    double count = 0;
    double sum = 0;
    double squares = 0;

    Moments(const GreyHistogram& histogram, std::size_t first, std::size_t last) {
        for (std::size_t value = first; value < last; ++value) {
            count += static_cast<double>(histogram[value]);
            sum += static_cast<double>(histogram[value] * value);
            squares += static_cast<double>(histogram[value] * value * value);
        }
    }

    /// The sum of the squared distances from the mean.
    double scatter() const { return count > 0 ? std::max(0.0, squares - sum * sum / count) : 0; }
};

/// Whether the pixel lies on the side of a shape that this half of a round peels off, and the shape stays connected.
bool canPeel(const std::uint8_t* pixel, std::ptrdiff_t stride, int half) {
    enum { North = 0, East = 2, South = 4, West = 6 };
    const std::array<bool, 8> ring = {pixel[-stride] != 0,    pixel[1 - stride] != 0, pixel[1] != 0,
                                      pixel[stride + 1] != 0, pixel[stride] != 0,     pixel[stride - 1] != 0,
                                      pixel[-1] != 0,         pixel[-stride - 1] != 0};
    // A run is an unbroken arc of set neighbours. With a single run the pixel joins no separate
    // parts; inside a thin line it has two and stays. The lower limit of two neighbours keeps the
    // ends of lines from being eaten away.
    int neighbours = 0, runs = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        neighbours += ring[i];
        runs += !ring[i] && ring[(i + 1) % ring.size()];
    }
    // A horizontal bar two pixels thick loses its lower row in half 0, where the upper row is
    // shielded by east, south and west. In half 1 the upper row has two runs and stays. Without
    // the halves both rows would go at once.
    const bool isShielded = half == 0 ? ring[East] && ring[South] && (ring[North] || ring[West])
                                      : ring[North] && ring[West] && (ring[East] || ring[South]);
    return runs == 1 && neighbours >= 2 && neighbours <= 6 && !isShielded;
}

/// Returns whether any pixel went.
bool peel(cv::Mat& image, int half) {
    // Pixels are collected per row and cleared afterwards, so canPeel judges all of them by the
    // same state and no thread writes what another reads.
    std::vector<std::vector<std::uint8_t*>> peeled(image.rows);
    // The outermost rows and columns are left out because canPeel reads all eight neighbours.
    tbb::parallel_for(1, std::max(1, image.rows - 1), [&](int y) {
        std::uint8_t* const row = image.ptr(y);
        for (int x = 1; x + 1 < image.cols; ++x)
            if (row[x] && canPeel(row + x, static_cast<std::ptrdiff_t>(image.step[0]), half))
                peeled[y].push_back(row + x);
    });
    for (const auto& row : peeled)
        for (std::uint8_t* pixel : row)
            *pixel = 0;
    return !std::ranges::all_of(peeled, [](const auto& row) { return row.empty(); });
}

} // namespace

cv::Mat toGrey(const QImage& image) {
    cv::Mat grey;
    if (image.isNull())
        return grey;
    const cv::Mat matrix = ZAZ::QImageToCvMat(image);
    if (matrix.channels() == 3)
        cv::cvtColor(matrix, grey, cv::COLOR_BGR2GRAY);
    else
        cv::extractChannel(matrix, grey, matrix.channels() - 1);
    return grey;
}

double brightGroupThreshold(const GreyHistogram& histogram) {
    Moments bright(histogram, 0, histogram.size());
    if (bright.count < 2)
        return 0;
    double leastScatter = bright.scatter();
    // Pixels of 10, 10, 100 and 200 split best below 100, with a scatter of 5000. The bright group
    // then has mean 150 and deviation 50, which gives 125. A split that leaves nothing above is no
    // better than the whole, so the bright group is never empty.
    for (std::size_t split = 1; split < histogram.size(); ++split) {
        const Moments below(histogram, 0, split), above(histogram, split, histogram.size());
        if (const double scatter = below.scatter() + above.scatter(); scatter < leastScatter) {
            leastScatter = scatter;
            bright = above;
        }
    }
    return std::max(0.0, std::round(bright.sum / bright.count - std::sqrt(bright.scatter() / bright.count) / 2));
}

cv::Mat skeletonize(const cv::Mat& grey, double threshold, const Approximator::Base& progress) {
    cv::Mat image;
    cv::threshold(grey, image, threshold, 255, cv::THRESH_BINARY);
    for (bool changed = true; changed;) {
        progress.checkHalt();
        changed = peel(image, 0);
        changed |= peel(image, 1);
    }
    return image;
}
