/*
 * Gathers the images of texture patches into shared textures and rewrites the texture coordinates
 * of their triangles to match. Sizes come first, then packing in rounds with one atlas a round,
 * and last the copying and compressing. Throughout, the index of a patch ties together its size,
 * place, image and faces, so no list may be reordered between the steps. Patches that reach no
 * atlas end up in the transparent remainder. While the textures are built, progress is counted in
 * pixels at full resolution.
 */
#include "mesh/texturing/texture_atlas.h"

#include "core/log.h"
#include "core/progress/approximator.h"

#include <QDebug>
#include <tbb/parallel_for.h>

namespace {

std::uint64_t pixelCount(const QRect& rectangle) {
    return std::uint64_t(rectangle.width()) * std::uint64_t(rectangle.height());
}

// Rounding each side up to a multiple of 2^`level` lets the later reduction divide it without
// remainder. With `level` 3, a side of 1001 gives (1000 >> 3) + 1 = 126 and so 1008, while 1000
// stays 1000.
QSize atlasSize(const Placements& placements, int level) {
    QRect used;
    for (const auto& [patch, place] : placements)
        used |= place;
    const auto roundedUp = [level](int side) { return (((side - 1) >> level) + 1) << level; };
    // `right` and `bottom` of a `QRect` name the last pixel inside, hence the + 1.
    return {roundedUp(used.right() + 1), roundedUp(used.bottom() + 1)};
}

/// Transparent texels become black.
void copyInto(QImage& atlas, const QImage& image, const QPoint& corner) {
    // Both images need 32-bit texels, and the image has to fit into the atlas at `corner`, since
    // nothing here clips the rows.
    for (int row = 0; row < image.height(); ++row) {
        const auto* const from = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        auto* const to = reinterpret_cast<QRgb*>(atlas.scanLine(corner.y() + row)) + corner.x();
        std::transform(from, from + image.width(), to, [](QRgb texel) { return texel | 0xff000000; });
    }
}

/// Moves `stepper` by `steps` as the compression goes: the JPEG of a large atlas takes seconds on one core.
std::unique_ptr<AbstractImageContainer> reduceAndCompress(QImage atlas, int level, Approximator::Stepper& stepper,
                                                          std::uint64_t steps) {
    if (level > 0)
        atlas = atlas.scaled(atlas.width() >> level, atlas.height() >> level, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    std::uint64_t advanced = 0;
    // Passes on only what goes beyond the furthest point so far. With 1000 steps, fractions of
    // 0.25, 0.2 and 0.75 advance by 250, nothing and 500, and the call after the compression adds
    // the last 250.
    const auto progress = [&](double fraction) {
        const auto due = std::min(steps, std::uint64_t(fraction * double(steps)));
        if (due > advanced)
            stepper.advance(due - advanced);
        advanced = std::max(advanced, due);
    };
    // Its rows are all final: each band is converted as the encoder takes it, which spares a copy of the atlas.
    const auto allRows = [&](int) { return atlas.height(); };
    auto container = std::make_unique<CompressedRgbaImageContainer>();
    if (!container->setImageAsRowsCome(atlas, allRows, progress))
        throw std::bad_alloc();
    stepper.advance(steps - advanced);
    return container;
}

class AtlasBuilder {
public:
    AtlasBuilder(std::span<const TexturePatch> patches, std::vector<TexturePatchImage> images)
        : m_patches(patches), m_images(std::move(images)), m_placed(patches.size()) {
        std::size_t triangleCount = 0;
        for (const TexturePatch& patch : patches)
            triangleCount += patch.faces.size();
        // The table is indexed by face, so the patches together must hold each face from 0 up to
        // the count once, as those of `getPatches` do.
        m_result.triangleUvIds.resize(triangleCount);
    }

    void addAtlas(const TextureAtlasData& data, int level, Approximator::Stepper& stepper) {
        QImage atlas(data.size, QImage::Format_RGB32);
        if (atlas.isNull())
            throw std::bad_alloc();
        atlas.fill(Qt::black);
        std::vector<std::int64_t> triangles;
        for (const auto& [index, place] : data.patchPositions) {
            stepper.checkHalt();
            // Taking the image out of `m_images` lets it go at the end of this round instead of
            // keeping all of them until the builder dies.
            const TexturePatchImage patchImage = std::move(m_images[index]);
            if (patchImage.image.size() != place.size()) {
                logNote() << "sizes do not match:" << index << patchImage.image.size() << place.size();
                // The patch stays unmarked in `m_placed`, so `finish` hands its faces to the
                // transparent texture.
                continue;
            }
            copyInto(atlas, patchImage.image, place.topLeft());
            mapPatch(m_patches[index], patchImage.uvs, place, data.size);
            std::ranges::copy(m_patches[index].faces, std::back_inserter(triangles));
            m_placed[index] = true;
            stepper.advance(pixelCount(place));
        }
        m_result.textures.emplace_back(
            reduceAndCompress(std::move(atlas), level, stepper, pixelCount(QRect({}, data.size))),
            std::move(triangles));
    }

    // Callable only on an rvalue, because it moves the result out and leaves the builder spent.
    TextureSet finish() && {
        std::vector<std::int64_t> leftOver;
        for (std::size_t index = 0; index < m_patches.size(); ++index)
            if (!m_placed[index])
                std::ranges::copy(m_patches[index].faces, std::back_inserter(leftOver));
        m_result.addTransparent(std::move(leftOver));
        return std::move(m_result);
    }

private:
    // `uvs` must follow the order of `patch.vertices`, as `corners` holds positions in that list.
    // V runs upwards but rows run downwards, so it is flipped on the way in and out: in an atlas
    // of 1000 x 1000, (0.5, 0.25) in a place of 50 x 40 at (100, 200) becomes (0.125, 0.77). Being
    // fractions, the results also hold for the reduced atlas.
    void mapPatch(const TexturePatch& patch, std::span<const MorvaneMesh::Uv> uvs, const QRectF& place,
                  const QSize& atlas) {
        // Has to be read before the patch adds its own coordinates.
        const auto first = std::uint32_t(m_result.uvs.size());
        for (const auto& [u, v] : uvs)
            m_result.addUv({float((place.x() + place.width() * u) / atlas.width()),
                            float(1 - (place.y() + place.height() * (1 - v)) / atlas.height())});
        for (std::size_t i = 0; i < patch.faces.size(); ++i) {
            const auto& [a, b, c] = patch.corners[i];
            m_result.triangleUvIds[patch.faces[i]] = {first + a, first + b, first + c};
        }
    }

    std::span<const TexturePatch> m_patches;
    std::vector<TexturePatchImage> m_images;
    std::vector<bool> m_placed;
    TextureSet m_result;
};

} // namespace

std::vector<QSize> patchSizes(const TexturingScene& scene, std::span<const TexturePatch> patches) {
    std::vector<QSize> sizes(patches.size());
    // Each task writes only its own element, so no lock is needed. A patch without a view keeps
    // the default `QSize`, which counts as empty; projecting it would index the views with
    // `noViewLabel`.
    tbb::parallel_for(std::size_t{0}, patches.size(), [&](std::size_t index) {
        if (patches[index].label != noViewLabel)
            sizes[index] = patchRectangle(projectPatch(scene, patches[index])).size();
    });
    return sizes;
}

std::vector<TextureAtlasData> calculateTextureAtlasData(std::vector<QSize> sizes, int maxSide, int level,
                                                        Approximator::Proxy& progress) {
    std::vector<TextureAtlasData> atlases;
    // Placed patches are emptied rather than erased, which keeps the indices valid for the next
    // round. Each round empties at least one, and one that never fits is left over, so the loop
    // ends.
    for (Placements placed; !(placed = packRectangles(sizes, maxSide, progress)).empty();) {
        logNote() << "data.patch_positions.size() =" << placed.size();
        for (const auto& [patch, place] : placed)
            sizes[patch] = {};
        // Braces evaluate from left to right, so the size is computed before `placed` is moved
        // away.
        atlases.push_back({atlasSize(placed, level), std::move(placed)});
    }
    progress.finish();
    return atlases;
}

TextureSet buildTextureAtlases(std::span<const TexturePatch> patches, std::vector<TexturePatchImage> images,
                               std::span<const TextureAtlasData> atlases, int level, Approximator::Proxy& progress) {
    // Each patch's pixels as it is copied, and each atlas's as it is compressed, which takes seconds for a large one.
    std::uint64_t pixels = 0;
    // The sum must count the same pixels that `addAtlas` advances by: each place once, and each
    // atlas at its size before reduction.
    for (const TextureAtlasData& atlas : atlases) {
        for (const auto& [patch, place] : atlas.patchPositions)
            pixels += pixelCount(place);
        pixels += pixelCount(QRect({}, atlas.size));
    }
    const auto stepper = progress.toStepper(pixels);

    AtlasBuilder builder(patches, std::move(images));
    for (const TextureAtlasData& atlas : atlases)
        builder.addAtlas(atlas, level, *stepper);
    stepper->checkHalt();
    return std::move(builder).finish();
}
