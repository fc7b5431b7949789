/*
 * Hands a mesh or a point cloud to the OpenGL renderer in batches of vertices and paints
 * rectangles of the image from them. The upload has to come before the painting, which only names
 * the pixels wanted. A mesh is finished as the renderer draws it, whereas the image of a point
 * cloud still goes through gap filling.
 */
#include "core/progress/approximator.h"
#include "ortho/true_ortho/gap_filling.h"
#include "ortho/true_ortho/offscreen_renderer.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"

namespace {

constexpr int kMeshSamples = 8;

OffscreenRenderer::PointVertex vertexOf(const PointXYZRGBL& point) {
    return {point.position(), {std::uint8_t(point.red()), std::uint8_t(point.green()), std::uint8_t(point.blue())}};
}

} // namespace

double MeshTrueOrthophotoCalculation::drawingSeconds(QSize size) const {
    // At 100 megapixels the model's pixel term is 10 s, and the 2 s of compression within it come
    // off again here.
    return trueOrthophotoSeconds(trueOrthophotoWork(m_mesh, size)) - trueOrthophotoCompressionSeconds(size);
}

void MeshTrueOrthophotoCalculation::upload(OffscreenRenderer& renderer) const {
    std::vector<OffscreenRenderer::TriangleVertex> batch;
    for (const MorvaneMesh::Texture& texture : m_mesh.textures()) {
        // A batch goes with a single image, so it is also emptied at the end of each texture, when
        // it may hold nothing.
        const auto flush = [&] {
            renderer.addTriangles(batch, *texture.image);
            batch.clear();
        };
        for (const std::int64_t triangle : texture.triangles) {
            for (int corner = 0; corner < 3; ++corner) {
                const MorvaneMesh::Uv& uv = m_mesh.uv(m_mesh.triangleUvIds(triangle)[corner]);
                batch.push_back({vertexOf(m_mesh.point(m_mesh.triangle(triangle)[corner])), {uv.u, uv.v}});
            }
            // The size grows by three between checks, so the equality is met only if kBatchSize is
            // a multiple of three.
            if (batch.size() == OffscreenRenderer::kBatchSize)
                flush();
        }
        flush();
    }
}

void MeshTrueOrthophotoCalculation::paint(OffscreenRenderer& renderer, const QRect& pixels, QImage& image,
                                          Approximator::Proxy& progress, const RowsPainted& rowsPainted) const {
    renderer.render(pixels, kMeshSamples, image, progress, rowsPainted);
}

void PointCloudTrueOrthophotoCalculation::upload(OffscreenRenderer& renderer) const {
    const PointClassFilter visible = input().editableClasses();
    std::vector<OffscreenRenderer::PointVertex> batch;
    for (const PointXYZRGBL& point : input()) {
        if (visible.accepts(point))
            batch.push_back(vertexOf(point));
        if (batch.size() == OffscreenRenderer::kBatchSize) {
            renderer.addPoints(batch);
            batch.clear();
        }
    }
    renderer.addPoints(batch);
}

void PointCloudTrueOrthophotoCalculation::paint(OffscreenRenderer& renderer, const QRect& pixels, QImage& image,
                                                Approximator::Proxy& progress, const RowsPainted& rowsPainted) const {
    const auto parts = progress.main(2);
    // The filling may still change rows that are drawn, so the renderer is not given rowsPainted;
    // all rows are reported together at the end.
    renderer.render(pixels, 0, image, parts->part(0));
    fillHoles(image, kFillRadius, parts->part(1));
    rowsPainted(image.height());
}
