/*
 * Joins neighbouring pixels of a depth map into triangles and derives a normal, a confidence and a
 * scale for each pixel that has one. The triangles of each 2 x 2 block are first added to the fans
 * and normals of their corners. Once all blocks are done, the samples are finished and the border
 * pixels collected, from which lower confidence then spreads inwards. Each pass reads what the one
 * before completed, so they cannot be merged or swapped.
 */
#include "dense/mve/depth_surface.h"

#include <array>
#include <bit>

namespace dense {
namespace {

using Pixel = Eigen::Vector2i;
/// In the order that makes its normal face the camera.
using Triangle = std::array<Pixel, 3>;

constexpr float kMaxJumpInFootprints = 5;
constexpr int kStepsToFullConfidence = 4;
constexpr float kScalePerEdgeLength = 2.5f;

/// The triangles around one pixel.
struct Fan {
    /// Bit 3 (dy + 1) + (dx + 1) stands for the edge to that neighbour.
    std::uint16_t edges = 0;
    std::uint8_t triangles = 0;

    // A step of (1, 0) sets bit 5 and (-1, -1) sets bit 0. An edge shared by two triangles is
    // added twice but remains one bit, on which the test for the border depends.
    void addEdge(const Pixel& step) { edges |= 1 << (3 * (step.y() + 1) + step.x() + 1); }

    template <class Visit>
    void forEachNeighbour(const Pixel& centre, Visit visit) const {
        // Undoes the numbering of `addEdge`: bit 5 gives 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0, the
        // neighbour to the right.
        for (int bit = 0; bit < 9; ++bit)
            if (edges >> bit & 1)
                visit(Pixel(centre.x() + bit % 3 - 1, centre.y() + bit / 3 - 1));
    }

    /// A closed fan has as many edges as triangles, and an open one more.
    bool isOnBorder() const { return std::popcount(edges) > triangles; }
};

class GridSurface {
public:
    explicit GridSurface(const stereo::View& view)
        : m_view(view), m_fans(view.width, view.height), m_samples(view.width, view.height) {}

    // Callable on an expiring object only, because it moves the samples out.
    stereo::Image<SurfaceSample> sample() && {
        for (int y = 0; y + 1 < m_view.height; ++y)
            for (int x = 0; x + 1 < m_view.width; ++x)
                triangulateBlock(x, y);
        std::vector<Pixel> border;
        for (int y = 0; y < m_view.height; ++y) {
            for (int x = 0; x < m_view.width; ++x) {
                if (m_fans(y, x).triangles > 0)
                    finishSample({x, y});
                // A single triangle has two edges at each corner and makes it a border pixel. A
                // pixel without triangles has no edges either and does not count as one.
                if (m_fans(y, x).isOnBorder())
                    border.emplace_back(x, y);
            }
        }
        lowerConfidenceNear(std::move(border));
        return std::move(m_samples);
    }

private:
    float depthAt(const Pixel& pixel) const { return m_view.depth(pixel.y(), pixel.x()); }
    Eigen::Vector3f pointAt(const Pixel& pixel) const { return m_view.unprojectPixel(pixel.x(), pixel.y()); }
    Fan& fanAt(const Pixel& pixel) { return m_fans(pixel.y(), pixel.x()); }
    SurfaceSample& sampleAt(const Pixel& pixel) { return m_samples(pixel.y(), pixel.x()); }

    /// Infinite where an end has no depth.
    float depthDifference(const Pixel& a, const Pixel& b) const {
        return depthAt(a) > 0 && depthAt(b) > 0 ? std::abs(depthAt(a) - depthAt(b)) : INFINITY;
    }

    bool isJoined(const Pixel& a, const Pixel& b) const {
        // The footprint at the nearer end sets the limit. If it is 0.01, straight neighbours may
        // differ by 0.05 in depth and diagonal ones by about 0.07. A missing depth makes the
        // difference infinite, so the test fails.
        const Pixel& nearer = depthAt(a) < depthAt(b) ? a : b;
        const float length = (a - b).cast<float>().norm();
        return depthDifference(a, b) <= kMaxJumpInFootprints * length * footprintAt(m_view, nearer.x(), nearer.y());
    }

    void triangulateBlock(int x, int y) {
        const Pixel topLeft(x, y), topRight(x + 1, y), bottomLeft(x, y + 1), bottomRight(x + 1, y + 1);
        // Cuts along the diagonal with the smaller jump. If only the top-left depth is missing,
        // its diagonal is infinite, the other one is chosen, and the triangle of the three
        // remaining corners survives.
        if (depthDifference(topLeft, bottomRight) < depthDifference(topRight, bottomLeft)) {
            addIfJoined({topLeft, bottomRight, topRight});
            addIfJoined({topLeft, bottomLeft, bottomRight});
        } else {
            addIfJoined({topLeft, bottomLeft, topRight});
            addIfJoined({topRight, bottomLeft, bottomRight});
        }
    }

    void addIfJoined(const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        if (!isJoined(a, b) || !isJoined(b, c) || !isJoined(c, a))
            return;
        // The length of the cross product is twice the triangle's area, so larger triangles weigh
        // more in the sum that `finishSample` normalizes.
        const Eigen::Vector3f areaNormal = (pointAt(b) - pointAt(a)).cross(pointAt(c) - pointAt(a));
        for (int i = 0; i < 3; ++i) {
            Fan& fan = fanAt(triangle[i]);
            ++fan.triangles;
            fan.addEdge(triangle[(i + 1) % 3] - triangle[i]);
            fan.addEdge(triangle[(i + 2) % 3] - triangle[i]);
            sampleAt(triangle[i]).normal += areaNormal;
        }
    }

    void finishSample(const Pixel& pixel) {
        const Fan& fan = fanAt(pixel);
        const Eigen::Vector3f point = pointAt(pixel);
        float lengths = 0;
        fan.forEachNeighbour(pixel, [&](const Pixel& other) { lengths += (pointAt(other) - point).norm(); });
        SurfaceSample& sample = sampleAt(pixel);
        sample.normal.normalize();
        sample.confidence = fan.isOnBorder() ? 0 : 1;
        // The mean edge length times the factor: edges of 0.01 on average give 0.025. The divisor
        // is not zero, as only pixels with a triangle get here.
        sample.scale = kScalePerEdgeLength * lengths / float(std::popcount(fan.edges));
    }

    void lowerConfidenceNear(std::vector<Pixel> front) {
        // Pixels one, two and three edges from the border get 0.25, 0.5 and 0.75; those further in
        // keep 1.
        for (int steps = 1; steps < kStepsToFullConfidence; ++steps) {
            std::vector<Pixel> next;
            for (const Pixel& pixel : front) {
                fanAt(pixel).forEachNeighbour(pixel, [&](const Pixel& other) {
                    // Only untouched pixels are lowered, so each keeps the value of its shortest
                    // way to the border and enters the front once. The way follows the edges and
                    // therefore does not cross a depth jump.
                    if (sampleAt(other).confidence == 1) {
                        sampleAt(other).confidence = float(steps) / kStepsToFullConfidence;
                        next.push_back(other);
                    }
                });
            }
            front = std::move(next);
        }
    }

    // Only a reference, so the view has to outlive this object.
    const stereo::View& m_view;
    stereo::Image<Fan> m_fans;
    stereo::Image<SurfaceSample> m_samples;
};

} // namespace

stereo::Image<SurfaceSample> sampleSurface(const stereo::View& view) {
    return GridSurface(view).sample();
}

} // namespace dense
