#include "ortho/true_ortho/true_orthophoto_cost.h"

#include "ortho/true_ortho/offscreen_renderer.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"

namespace {

// Fitted to `bench_ortho` on 8 cores of a machine whose other work kept a load of 24 to 34 on its 15: a rendered
// fixed-wing flight of 168 photographs at Low (130,000 triangles, 202 megatexels, 108 megapixels at 2 cm in 9 blocks:
// 14.2 to 15.9 s), beach at Medium (159,000 triangles, 24 megatexels, 17 megapixels in 2 blocks: 3.2 to 3.3 s) and a
// terrain of 2 million triangles in four atlases of 8192 texels a side (268 megatexels, 120 megapixels in 9
// blocks: 16.7 to 19.4 s). Each block passes only the triangles that may show in it, so the triangles weigh little; on
// an idle machine the drawing is faster, and the shares of the three amounts are what a weight needs.
constexpr double kSecondsPerGigatexel = 11.5;
constexpr double kSecondsPerMillionTrianglesInABlock = 0.12;
constexpr double kSecondsPerMegapixel = 0.1;
/// Of those, the compression of the flight's one tile of 108 megapixels: its colours and its transparency are encoded
/// at once, and the slower, the transparency, took 1.4 to 1.6 s on a core of the same machine, its colours 0.74 s.
constexpr double kCompressionSecondsPerMegapixel = 0.02;
constexpr double kLeastSeconds = 1;

} // namespace

TrueOrthophotoWork trueOrthophotoWork(const MorvaneMesh& mesh, double pixelSize) {
    return trueOrthophotoWork(mesh, TrueOrthophotoCalculation::imageSize(mesh, pixelSize));
}

TrueOrthophotoWork trueOrthophotoWork(const MorvaneMesh& mesh, QSize image) {
    TrueOrthophotoWork work{.triangles = double(mesh.triangleCount()), .image = image};
    for (const MorvaneMesh::Texture& texture : mesh.textures())
        work.texels += double(texture.image->width()) * double(texture.image->height());
    return work;
}

std::int64_t trueOrthophotoBlocks(QSize image) {
    std::int64_t blocks = 0;
    for (const QRect& tile : MorvaneDOF::tileGrid(image, MorvaneDOF::kMaxTileSide))
        blocks += std::int64_t(MorvaneDOF::evenGrid(tile.size(), OffscreenRenderer::kLargestBlockSide).size());
    return blocks;
}

double trueOrthophotoSeconds(const TrueOrthophotoWork& work) {
    const double pixels = double(work.image.width()) * double(work.image.height());
    return kLeastSeconds + kSecondsPerGigatexel * work.texels / 1e9 +
           kSecondsPerMillionTrianglesInABlock * work.triangles / 1e6 * double(trueOrthophotoBlocks(work.image)) +
           kSecondsPerMegapixel * pixels / 1e6;
}

double trueOrthophotoCompressionSeconds(QSize tile) {
    return kCompressionSecondsPerMegapixel * double(tile.width()) * double(tile.height()) / 1e6;
}
