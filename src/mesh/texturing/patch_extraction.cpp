/*
 * Cuts patches out of their photographs: the triangles of a patch are copied pixel by pixel, with
 * colour offsets interpolated between the corners, and the empty texels near them then take the
 * colour of the nearest copied one. Alpha links the two steps, as a copied texel has 255 and an
 * untouched one 0. Patches of one photograph are worked on in parallel, each painted serially into
 * its own image before its rows are bled in parallel.
 */
#include "mesh/texturing/patch_extraction.h"

#include "core/progress/approximator.h"
#include "mesh/texturing/projected_triangle.h"

#include <tbb/parallel_for_each.h>

namespace {

/// The rows of an ARGB32 image, which several threads may write.
class Texels {
public:
    // `bits()` detaches the image from shared copies, so it is called once, before threads write
    // through the pointer. The image must keep its buffer meanwhile.
    explicit Texels(QImage& image)
        : m_data(reinterpret_cast<QRgb*>(image.bits())), m_stride(image.bytesPerLine() / 4) {}

    QRgb& operator()(int row, int column) const { return m_data[row * m_stride + column]; }
    bool isOpaque(int row, int column) const { return qAlpha((*this)(row, column)) == 255; }

private:
    QRgb* m_data;
    std::ptrdiff_t m_stride;
};

/// Copies triangles from a photograph into the image of a rectangle of it.
class PatchPainter {
public:
    /// The columns are the colour offsets of the corners.
    using CornerOffsets = Eigen::Matrix3f;

    PatchPainter(const multiview::RgbImage& photograph, const QRect& rectangle, QImage& image)
        : m_photograph(photograph),
          m_bounds(0, 0, photograph.width(), photograph.height()),
          m_corner(rectangle.topLeft()),
          m_texels(image) {}

    void paint(const ProjectedTriangle& triangle, const CornerOffsets& offsets) const {
        triangle.scan(m_bounds, [&](int row, int column, const Eigen::Array3f& edgeValues) {
            // Mixed signs put the pixel's centre outside. Either uniform sign passes, so triangles
            // seen from behind are painted too, and a zero counts as inside, which leaves no gap
            // along shared edges.
            if (edgeValues.maxCoeff() > 0 && edgeValues.minCoeff() < 0)
                return;
            // Dividing by the sum cancels the sign: edge values of -2, -3 and -1 give the weights
            // 1/3, 1/2 and 1/6. Here the sum is 0 only when all three are.
            const float total = edgeValues.sum();
            const Eigen::Vector3f weights =
                total == 0 ? Eigen::Vector3f::Constant(1.0f / 3) : Eigen::Vector3f(edgeValues / total);
            copyPixel({column, row}, offsets * weights);
        });
        for (int corner = 0; corner < 3; ++corner)
            traceIfThin(triangle, offsets, corner, (corner + 1) % 3);
    }

private:
    /// A triangle thinner than a pixel can pass between the pixel centres, and would leave nothing to bleed from.
    void traceIfThin(const ProjectedTriangle& triangle, const CornerOffsets& offsets, int from, int to) const {
        const Eigen::Vector2f edge = triangle.corners[to] - triangle.corners[from];
        // Twice the area over an edge's length is the height above it: an area of 4 over an edge
        // of 10 gives 0.8, which is traced. A triangle shrunk to a point goes on as well, since 0
        // > 0 is false.
        if (2 * std::abs(triangle.area()) > edge.norm())
            return;
        const int steps = int(edge.norm()) + 1;
        for (int step = 0; step <= steps; ++step) {
            const float share = float(step) / float(steps);
            // Rounding can step past the last pixel: x = 99.6 in a photograph 100 wide gives 100,
            // which is brought back to 99.
            const QPoint pixel = toPixel(triangle.corners[from] + share * edge);
            copyPixel({std::min(pixel.x(), m_bounds.right()), std::min(pixel.y(), m_bounds.bottom())},
                      (1 - share) * offsets.col(from) + share * offsets.col(to));
        }
    }

    void copyPixel(const QPoint& pixel, const Eigen::Vector3f& offset) const {
        const multiview::RGBColor& color = m_photograph(pixel.y(), pixel.x());
        const auto corrected = [&](int channel) {
            return int(std::clamp(color[channel] + offset[channel], 0.0f, 255.0f));
        };
        m_texels(pixel.y() - m_corner.y(), pixel.x() - m_corner.x()) = qRgb(corrected(0), corrected(1), corrected(2));
    }

    const multiview::RgbImage& m_photograph;
    QRect m_bounds;
    QPoint m_corner;
    Texels m_texels;
};

/// For each texel, how many rows down the nearest opaque texel of its column is; more than `radius` when none is
/// that near.
multiview::Image<std::int8_t> rowsToOpaque(const Texels& texels, const QSize& size, int radius) {
    // The start value means that no source is near; a radius of 126 makes it 127, the most that
    // fits.
    multiview::Image<std::int8_t> rows(size.width(), size.height(), std::int8_t(radius + 1));
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            if (texels.isOpaque(row, column))
                rows(row, column) = 0;
            else if (row > 0 && std::abs(rows(row - 1, column)) < radius)
                rows(row, column) = std::int8_t(rows(row - 1, column) - 1);
        }
    }
    // The first pass left sources above as negative counts. One below replaces them only if
    // strictly nearer, so ties stay with the upper. With opaque rows 0 and 4 and a radius of 3,
    // the column 0, -1, -2, -3, 0 becomes 0, -1, -2, 1, 0.
    for (int row = size.height() - 2; row >= 0; --row)
        for (int column = 0; column < size.width(); ++column)
            if (const int below = rows(row + 1, column); below >= 0 && below + 1 < std::abs(rows(row, column)))
                rows(row, column) = std::int8_t(below + 1);
    return rows;
}

} // namespace

void bleedTexturePadding(QImage& image, int radius) {
    const Texels texels(image);
    const multiview::Image<std::int8_t> rows = rowsToOpaque(texels, image.size(), radius);
    // Rows can run in parallel because a task writes only texels of its own row that were not
    // opaque, and copies only from texels that were.
    tbb::parallel_for(0, rows.height(), [&](int row) {
        const std::int8_t* const down = rows.row(row);
        // The squared distance and the row offset of each texel's best source so far.
        std::vector<std::pair<int, int>> best(rows.width(), {radius * radius, radius + 1});
        for (int source = 0; source < rows.width(); ++source) {
            if (down[source] > radius)
                continue;
            // Among equally high texels of a run, only the run's end can be the nearest to anything beside it.
            const bool leftEnd = source == 0 || down[source - 1] != down[source];
            const bool rightEnd = source + 1 == rows.width() || down[source + 1] != down[source];
            // With a radius of 3 and a run in columns 4 to 7, column 4 offers to 1 to 4 and column
            // 7 to 7 to 10, while 5 and 6 offer only to themselves.
            const int last = rightEnd ? std::min(source + radius, rows.width() - 1) : source;
            for (int column = leftEnd ? std::max(source - radius, 0) : source; column <= last; ++column) {
                // Pairs compare by squared distance, then by row offset, so the upper source wins
                // a tie. With a radius of 5, 3 down and 4 across give (25, 3), which beats the
                // initial (25, 6), while 4 and 4 give 32 and lose.
                const std::pair<int, int> offer(down[source] * down[source] + (column - source) * (column - source),
                                                down[source]);
                if (down[column] != 0 && offer < best[column]) {
                    best[column] = offer;
                    texels(row, column) = texels(row + down[source], source);
                }
            }
        }
    });
}

TexturePatchImage extractTexturePatch(const TexturePatch& patch, std::span<const Eigen::Vector2f> projected,
                                      const multiview::RgbImage& photograph, const VertexOffsets* offsets) {
    const QRect rectangle = patchRectangle(projected);
    TexturePatchImage result{QImage(rectangle.size(), QImage::Format_ARGB32)};
    if (result.image.isNull())
        throw std::bad_alloc();
    result.image.fill(Qt::transparent);
    for (const Eigen::Vector2f& pixel : projected)
        result.uvs.push_back({(pixel.x() + 0.5f - float(rectangle.left())) / float(rectangle.width()),
                              1 - (pixel.y() + 0.5f - float(rectangle.top())) / float(rectangle.height())});

    const PatchPainter painter(photograph, rectangle, result.image);
    for (const TriangleIndices& corners : patch.corners) {
        PatchPainter::CornerOffsets cornerOffsets = PatchPainter::CornerOffsets::Zero();
        for (int i = 0; offsets && i < 3; ++i)
            cornerOffsets.col(i) = offsets->at(patch.vertices[corners[i]]).cast<float>();
        painter.paint({{projected[corners[0]], projected[corners[1]], projected[corners[2]]}}, cornerOffsets);
    }
    // Has to wait for the last triangle: bled texels are opaque too, and a later bleeding would
    // take them for sources.
    bleedTexturePadding(result.image, patchBorder);
    return result;
}

std::vector<TexturePatchImage> extractTexturePatches(const TexturingScene& scene, std::span<const TexturePatch> patches,
                                                     const ColorAdjustments* adjustments,
                                                     Approximator::Proxy& progress) {
    const PatchesByLabel patchesByLabel(patches);
    // Sized before the pass, so that tasks can fill separate elements without the vector ever
    // growing.
    std::vector<TexturePatchImage> images(patches.size());
    PhotographPass pass = patchesByLabel.photographPass();
    pass.concurrentWorkers = true;
    pass.run(scene.imageSet, scene.views, progress, [&](const Photograph& photograph) {
        const VertexOffsets* const offsets = adjustments ? &(*adjustments)[photograph.view] : nullptr;
        tbb::parallel_for_each(patchesByLabel.at(ViewLabel(photograph.view)), [&](std::size_t index) {
            progress.checkHalt();
            images[index] =
                extractTexturePatch(patches[index], projectPatch(scene, patches[index]), photograph.colors, offsets);
        });
    });
    return images;
}
