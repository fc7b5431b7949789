/*
 * Selects the points that appear inside a polygon drawn on the window, and returns their indices
 * in ascending order. A SelectionTest is built once per call from the camera and the polygon: it
 * projects a point, looks its pixel up in a mask, and checks the clip box if that is clipping.
 * indicesWhere() runs the test in parallel, so the test must stay free of writes once it is built.
 * Points are passed as offsets from an origin that is already worked into the matrices.
 */
#include "view/camera/polygon_selection.h"

#include "core/platform/huge_pages.h"
#include "project/cloud/cloud.h"
#include "view/camera/clip_box.h"
#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"

#include <tbb/parallel_for.h>

#include <bit>

namespace RenderUtility {
namespace {

/// The polygon as one byte for each pixel, so that only points in a pixel on its outline need the exact test.
class PolygonMask {
public:
    PolygonMask(const QPolygon& polygon, const QSize& window)
        : m_polygon(polygon),
          m_columns(std::max(window.width(), 0)),
          m_rows(std::max(window.height(), 0)),
          m_pixels(std::size_t(m_columns) * m_rows, Outside) {
        for (int row = 0; row < m_rows; ++row)
            rasteriseRow(row);
    }

    bool contains(double x, double y) const {
        // The negation also rejects NaN. The bounds keep the index below within the mask.
        if (!(x >= 0 && y >= 0 && x < m_columns - 0.5 && y < m_rows - 0.5))
            return false;
        const Pixel pixel = m_pixels[std::size_t(y) * m_columns + std::size_t(x)];
        return pixel == Border ? m_polygon.containsPoint({x, y}, Qt::OddEvenFill) : pixel == Inside;
    }

private:
    enum Pixel : std::uint8_t { Inside, Outside, Border };

    /// The corners lie between pixels, so an edge crosses a row of them wholly or not at all.
    void rasteriseRow(int row) {
        // A polygon without corners yields no crossings, and the row stays Outside.
        std::vector<std::pair<double, double>> crossings; // Their x at the top and at the bottom of the row.
        for (int index = 0; index < m_polygon.size(); ++index) {
            const QPointF& a = m_polygon.at(index);
            const QPointF& b = m_polygon.at((index + 1) % m_polygon.size());
            const auto xAt = [&](double y) { return std::lerp(a.x(), b.x(), (y - a.y()) / (b.y() - a.y())); };
            // True only for edges that reach from the top of this row to its bottom or beyond.
            // Horizontal edges drop out, so xAt() never divides by zero.
            if ((a.y() <= row) != (b.y() <= row))
                crossings.emplace_back(xAt(row), xAt(row + 1));
        }
        // In order from the left, each pair of crossings encloses a stretch of the inside, which
        // is the odd-even rule that the exact test uses too.
        std::ranges::sort(crossings);
        for (std::size_t index = 0; index + 1 < crossings.size(); index += 2)
            fill(row, crossings[index].first, crossings[index + 1].first, Inside);
        // Comes after the inside, because it must overwrite the pixels that an edge runs through.
        // A square from x = 2 to x = 6 first gets columns 2 to 6 as Inside, then 2 and 6 as
        // Border, which leaves 3 to 5.
        for (const auto& [top, bottom] : crossings)
            fill(row, std::min(top, bottom), std::max(top, bottom), Border);
    }

    void fill(int row, double left, double right, Pixel value) {
        // Clamping to the number of columns gives the end of the row at most, so a polygon that
        // leaves the window does not spill into the next row.
        const auto columnAt = [&](double x) {
            return m_pixels.begin() + std::ptrdiff_t(row) * m_columns + int(std::clamp<double>(x, 0, m_columns));
        };
        // The end is exclusive, hence the 1: an edge from 2.3 to 4.6 marks columns 2, 3 and 4.
        std::fill(columnAt(left), columnAt(right + 1), value);
    }

    QPolygonF m_polygon;
    int m_columns;
    int m_rows;
    std::vector<Pixel> m_pixels;
};

/// The test for offsets from one origin.
class SelectionTest {
public:
    SelectionTest(const Eigen::Vector3d& origin, const QvRenderAreaCamera& camera, const QPolygon& polygon)
        : m_mask(polygon, camera.viewport().size()),
          m_toWindow(toEigen(camera.viewportMatrix()) * camera.modelViewProjection(origin)),
          m_toClipBox(camera.clipBoxMatrix(origin)),
          m_clipping(camera.clipBox().isClipping()) {}

    bool accepts(double x, double y, double z) const {
        const Eigen::Vector4d point(x, y, z, 1);
        const Eigen::Vector4d window = m_toWindow * point;
        // The depth is compared before the division by w. 0 < z < w can hold only for a positive
        // w, so points behind the eye are dropped and the division cannot meet a zero.
        return window.z() > 0 && window.z() < window.w() &&
               m_mask.contains(window.x() / window.w(), window.y() / window.w()) && (!m_clipping || isInBox(point));
    }

private:
    bool isInBox(const Eigen::Vector4d& point) const {
        const Eigen::Array3d unit = (m_toClipBox * point).head<3>();
        // Half open: a point on a lower face of the box is in, one on an upper face is out.
        return (unit >= 0).all() && (unit < 1).all();
    }

    PolygonMask m_mask;
    Eigen::Matrix4d m_toWindow;
    Eigen::Matrix4d m_toClipBox;
    bool m_clipping;
};

/// Goes through one bit for each index, so that the result is allocated once and filled in parallel.
template <class Predicate>
std::vector<std::size_t> indicesWhere(std::size_t count, const Predicate& predicate) {
    constexpr std::size_t kBits = 64;
    // Rounded up: 130 indices take 3 words, the last with 2 bits in use.
    std::vector<std::uint64_t> words((count + kBits - 1) / kBits);
    // Each task writes a word of its own, so no locking is needed.
    tbb::parallel_for(std::size_t{0}, words.size(), [&](std::size_t word) {
        std::uint64_t bits = 0;
        for (std::size_t index = word * kBits; index < std::min(count, (word + 1) * kBits); ++index)
            bits |= std::uint64_t{predicate(index)} << index % kBits;
        words[word] = bits;
    });

    // Where each word's indices begin in the result: words with 3, 0 and 2 bits set give 0, 3, 3
    // and 5, the last being the total. This lets the second pass write without overlap.
    std::vector<std::size_t> starts(words.size() + 1);
    for (std::size_t word = 0; word < words.size(); ++word)
        starts[word + 1] = starts[word] + std::popcount(words[word]);

    std::vector<std::size_t> indices;
    indices.reserve(starts.back());
    // Has to come between reserve() and resize(): the memory exists by then, but resize() is the
    // first to write to it.
    preferHugePages(indices.data(), starts.back());
    indices.resize(starts.back());
    tbb::parallel_for(std::size_t{0}, words.size(), [&](std::size_t word) {
        std::size_t next = starts[word];
        // Each round takes the lowest set bit and then clears it, so the cost follows the number
        // of hits.
        for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1)
            indices[next++] = word * kBits + std::countr_zero(bits);
    });
    return indices;
}

} // namespace

std::vector<std::size_t> selectPointsInPolygon(const MorvaneCloud& cloud, const QvRenderAreaCamera& camera,
                                               const QPolygon& polygon) {
    const SelectionTest test(cloud.origin(), camera, polygon);
    const PointClassFilter classes = cloud.editableClasses();
    const std::span<const PointXYZRGBL> points = cloud.shownPoints();
    // The class filter comes first and spares the projection for points that may not be edited.
    // The indices count within shownPoints().
    return indicesWhere(points.size(), [&](std::size_t index) {
        const PointXYZRGBL& point = points[index];
        return classes.accepts(point) && test.accepts(point.x, point.y, point.z);
    });
}

std::vector<std::size_t> selectPositionsInPolygon(std::span<const QVector3D> positions, const Eigen::Vector3d& origin,
                                                  const QvRenderAreaCamera& camera, const QPolygon& polygon) {
    const SelectionTest test(origin, camera, polygon);
    return indicesWhere(positions.size(), [&](std::size_t index) {
        return test.accepts(positions[index].x(), positions[index].y(), positions[index].z());
    });
}

} // namespace RenderUtility
