/*
 * Measures each outline once, then scores its pairings by how alike the areas are and how nearly
 * the outlines touch, treating each as a disc of its mean radius.
 */
#include "orientation/targets/square/half_pairs.h"

#include <opencv2/imgproc.hpp>

namespace square_target {
namespace {

struct Half {
    // The contour must enclose some area, because the centroid divides by it.
    explicit Half(const Contour& contour) : box(cv::boundingRect(contour)), area(std::trunc(cv::contourArea(contour))) {
        const cv::Moments moments = cv::moments(contour);
        centroid = {moments.m10 / moments.m00, moments.m01 / moments.m00};
        for (const cv::Point2d point : contour)
            meanRadius += cv::norm(point - centroid) / double(contour.size());
    }

    cv::Rect box;
    double area;
    cv::Point2d centroid;
    double meanRadius = 0;
};

} // namespace

std::vector<HalfPair> pairHalves(const std::vector<Contour>& halves) {
    const std::vector<Half> measured(halves.begin(), halves.end());
    std::vector<HalfPair> pairs;
    for (std::size_t first = 0; first < measured.size(); ++first)
        for (std::size_t second = 0; second < measured.size(); ++second) {
            const Half &a = measured[first], &b = measured[second];
            // This also keeps a half from pairing with itself.
            if (!(a.box & b.box).empty())
                continue;
            const double radii = a.meanRadius + b.meanRadius;
            // Discs that overlap count like discs apart: with radii of 10 and 10, centroids 26 or
            // 14 apart both give a gap of 6 and a ratio of 0.15.
            const double gap = std::abs(cv::norm(a.centroid - b.centroid) - radii);
            pairs.push_back(
                {first, second, 1 - std::min(a.area, b.area) / std::max(a.area, b.area), gap / (2 * radii)});
        }
    return pairs;
}

} // namespace square_target
