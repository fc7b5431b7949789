#include "view/render/renderers/coarse_mesh.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

/// Bits of a cell's number along each axis of space, and of the texture.
constexpr int kAxisBits = 21;
constexpr int kUvBits = 24;
constexpr int kTextureShift = 2 * kUvBits;
constexpr std::uint64_t kAxisCells = (std::uint64_t{1} << kAxisBits) - 1;
constexpr std::uint64_t kUvMask = (std::uint64_t{1} << kUvBits) - 1;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
/// How far above the wanted number of triangles a copy may lie, and how often the cells are made larger to reach it.
constexpr double kTolerance = 1.3;
constexpr int kAttempts = 3;
/// Sums run over fixed blocks, added in order, so that they do not depend on the number of threads.
constexpr std::size_t kSumBlock = 1 << 16;

struct Areas {
    double space = 0;
    double texture = 0;
};

/// Of the triangles from `first` to `last`, in square metres and in the texture's own square units.
Areas areasOf(const CoarseMeshSource& source, std::size_t first, std::size_t last) {
    const std::size_t blocks = (last - first + kSumBlock - 1) / kSumBlock;
    std::vector<Areas> sums(blocks);
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t block) {
        Areas& sum = sums[block];
        for (std::size_t at = first + block * kSumBlock; at < std::min(last, first + (block + 1) * kSumBlock); ++at) {
            const auto [a, b, c] = source.triangles[at];
            const auto& p = source.positions;
            sum.space += 0.5 * double((p[b] - p[a]).cross(p[c] - p[a]).norm());
            if (!source.uvs.empty()) {
                const Eigen::Vector2f u = source.uvs[b] - source.uvs[a];
                const Eigen::Vector2f v = source.uvs[c] - source.uvs[a];
                sum.texture += 0.5 * std::abs(double(u.x()) * v.y() - double(u.y()) * v.x());
            }
        }
    });
    Areas total;
    for (const Areas& sum : sums) {
        total.space += sum.space;
        total.texture += sum.texture;
    }
    return total;
}

/// Where a texture's elements are told apart: the side of a cell of the texture that matches a cube of `side` metres
/// on the mesh, or 0 where the texture is not told apart.
struct TextureCells {
    std::vector<std::uint32_t> textureOf; ///< Of each element; empty without textures.
    std::vector<double> uvSides;          ///< Of each texture.
};

TextureCells textureCells(const CoarseMeshSource& source, double side) {
    TextureCells cells;
    if (source.trianglesPerTexture.empty())
        return cells;
    cells.textureOf.assign(source.positions.size(), 0);
    for (std::size_t texture = 0, first = 0; texture < source.trianglesPerTexture.size(); ++texture) {
        const std::size_t last = first + source.trianglesPerTexture[texture];
        const Areas areas = areasOf(source, first, last);
        const bool apart = !source.uvs.empty() && areas.space > 0 && areas.texture > 0;
        cells.uvSides.push_back(apart ? side * std::sqrt(areas.texture / areas.space) : 0);
        tbb::parallel_for(first, last, [&](std::size_t at) {
            for (const std::uint32_t element : source.triangles[at])
                cells.textureOf[element] = std::uint32_t(texture);
        });
        first = last;
    }
    return cells;
}

/// An element used by a triangle, with the cell that it falls into.
struct Entry {
    std::uint64_t cell = 0;
    std::uint64_t texel = 0; ///< The texture and its cell.
    std::uint32_t element = 0;

    auto operator<=>(const Entry&) const = default;
    bool sharesCluster(const Entry& other) const { return cell == other.cell && texel == other.texel; }
};

std::vector<Entry> entriesOf(const CoarseMeshSource& source, double side, const TextureCells& textures) {
    std::vector<char> used(source.positions.size(), 0);
    tbb::parallel_for(std::size_t{0}, source.triangles.size(), [&](std::size_t at) {
        for (const std::uint32_t element : source.triangles[at])
            used[element] = 1;
    });
    Eigen::Vector3f lowest = Eigen::Vector3f::Constant(std::numeric_limits<float>::infinity());
    std::vector<Entry> entries;
    for (std::uint32_t element = 0; element < used.size(); ++element) {
        if (used[element]) {
            entries.push_back({0, 0, element});
            lowest = lowest.cwiseMin(source.positions[element]);
        }
    }
    const auto cellOf = [](double offset, double cellSide, std::uint64_t limit) {
        return std::min(std::uint64_t(std::max(std::floor(offset / cellSide), 0.0)), limit);
    };
    tbb::parallel_for(std::size_t{0}, entries.size(), [&](std::size_t at) {
        Entry& entry = entries[at];
        const Eigen::Vector3d offset = (source.positions[entry.element] - lowest).cast<double>();
        for (int axis = 0; axis < 3; ++axis)
            entry.cell |= cellOf(offset[axis], side, kAxisCells) << (axis * kAxisBits);
        if (textures.textureOf.empty())
            return;
        const std::uint32_t texture = textures.textureOf[entry.element];
        entry.texel = std::uint64_t(texture) << kTextureShift;
        if (const double uvSide = textures.uvSides[texture]; uvSide > 0) {
            const Eigen::Vector2d uv = source.uvs[entry.element].cast<double>();
            const auto texelOf = [&](double value) { return std::uint64_t(std::int64_t(std::floor(value / uvSide))); };
            entry.texel |= (texelOf(uv.x()) & kUvMask) << kUvBits | (texelOf(uv.y()) & kUvMask);
        }
    });
    tbb::parallel_sort(entries.begin(), entries.end());
    return entries;
}

/// The cluster of each element, and the element that each cluster is drawn as.
struct Clusters {
    std::vector<std::uint32_t> clusterOf;
    std::vector<std::uint32_t> shownAs;
};

Clusters clustersOf(const CoarseMeshSource& source, const std::vector<Entry>& entries) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < entries.size(); ++at)
        if (at == 0 || !entries[at].sharesCluster(entries[at - 1]))
            starts.push_back(at);
    starts.push_back(entries.size());

    Clusters clusters{std::vector<std::uint32_t>(source.positions.size(), kNone),
                      std::vector<std::uint32_t>(starts.size() - 1)};
    tbb::parallel_for(std::size_t{0}, starts.size() - 1, [&](std::size_t cluster) {
        const auto position = [&](std::size_t at) { return source.positions[entries[at].element].cast<double>(); };
        Eigen::Vector3d mean = Eigen::Vector3d::Zero();
        for (std::size_t at = starts[cluster]; at < starts[cluster + 1]; ++at) {
            mean += position(at);
            clusters.clusterOf[entries[at].element] = std::uint32_t(cluster);
        }
        mean /= double(starts[cluster + 1] - starts[cluster]);
        // Entries of a cluster run by element, so a tie keeps the first element.
        std::size_t nearest = starts[cluster];
        for (std::size_t at = starts[cluster] + 1; at < starts[cluster + 1]; ++at)
            if ((position(at) - mean).squaredNorm() < (position(nearest) - mean).squaredNorm())
                nearest = at;
        clusters.shownAs[cluster] = entries[nearest].element;
    });
    return clusters;
}

/// A triangle between three clusters, turned so that its lowest cluster comes first.
struct Candidate {
    TriangleIndices clusters;
    std::size_t source = 0;
};

TriangleIndices startingAtLowest(const TriangleIndices& corners) {
    const auto lowest = std::ranges::min_element(corners) - corners.begin();
    return {corners[lowest], corners[(lowest + 1) % 3], corners[(lowest + 2) % 3]};
}

/// The triangles that span three clusters, once each, in the order of those they come from.
std::vector<Candidate> remainingTriangles(const CoarseMeshSource& source, const Clusters& clusters) {
    std::vector<TriangleIndices> mapped(source.triangles.size());
    tbb::parallel_for(std::size_t{0}, source.triangles.size(), [&](std::size_t at) {
        const auto [a, b, c] = source.triangles[at];
        const TriangleIndices corners{clusters.clusterOf[a], clusters.clusterOf[b], clusters.clusterOf[c]};
        const bool spans = corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0];
        mapped[at] = spans ? startingAtLowest(corners) : TriangleIndices{kNone, kNone, kNone};
    });
    std::vector<Candidate> candidates;
    for (std::size_t at = 0; at < mapped.size(); ++at)
        if (mapped[at][0] != kNone)
            candidates.push_back({mapped[at], at});
    const auto bySpan = [](const Candidate& a, const Candidate& b) {
        return std::tie(a.clusters, a.source) < std::tie(b.clusters, b.source);
    };
    tbb::parallel_sort(candidates.begin(), candidates.end(), bySpan);
    const auto sameSpan = [](const Candidate& a, const Candidate& b) { return a.clusters == b.clusters; };
    candidates.erase(std::unique(candidates.begin(), candidates.end(), sameSpan), candidates.end());
    tbb::parallel_sort(candidates.begin(), candidates.end(),
                       [](const Candidate& a, const Candidate& b) { return a.source < b.source; });
    return candidates;
}

CoarseMesh coarseMeshOf(const CoarseMeshSource& source, const Clusters& clusters,
                        const std::vector<Candidate>& triangles) {
    std::vector<std::uint32_t> vertexOf(clusters.shownAs.size(), kNone);
    for (const Candidate& triangle : triangles)
        for (const std::uint32_t cluster : triangle.clusters)
            vertexOf[cluster] = 0;
    CoarseMesh coarse;
    for (std::size_t cluster = 0; cluster < vertexOf.size(); ++cluster) {
        if (vertexOf[cluster] != kNone) {
            vertexOf[cluster] = std::uint32_t(coarse.elements.size());
            coarse.elements.push_back(clusters.shownAs[cluster]);
        }
    }
    coarse.triangles.reserve(triangles.size());
    for (const Candidate& triangle : triangles) {
        const auto [a, b, c] = triangle.clusters;
        coarse.triangles.push_back({vertexOf[a], vertexOf[b], vertexOf[c]});
    }
    if (!source.trianglesPerTexture.empty()) {
        coarse.trianglesPerTexture.assign(source.trianglesPerTexture.size(), 0);
        std::size_t texture = 0;
        std::size_t textureEnd = source.trianglesPerTexture[0];
        for (const Candidate& triangle : triangles) {
            while (triangle.source >= textureEnd)
                textureEnd += source.trianglesPerTexture[++texture];
            ++coarse.trianglesPerTexture[texture];
        }
    }
    return coarse;
}

} // namespace

CoarseMesh makeCoarseMesh(const CoarseMeshSource& source, std::size_t targetTriangles) {
    const double area = areasOf(source, 0, source.triangles.size()).space;
    if (!(area > 0) || targetTriangles == 0)
        return {};
    // A grid of cubes of side s over a flat surface of area A has A / s² vertices and twice as many triangles.
    double side = std::sqrt(2 * area / double(targetTriangles));
    Eigen::AlignedBox3f box;
    for (const TriangleIndices& triangle : source.triangles)
        for (const std::uint32_t element : triangle)
            box.extend(source.positions[element]);
    side = std::max(side, double(box.sizes().maxCoeff()) / double(kAxisCells));

    // Where the texture splits clusters, there are more than on the surface alone: the side grows until they are few
    // enough.
    CoarseMesh coarse;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const TextureCells textures = textureCells(source, side);
        const std::vector<Entry> entries = entriesOf(source, side, textures);
        const Clusters clusters = clustersOf(source, entries);
        coarse = coarseMeshOf(source, clusters, remainingTriangles(source, clusters));
        const double excess = double(coarse.triangles.size()) / double(targetTriangles);
        if (excess < kTolerance)
            break;
        side *= std::sqrt(excess);
    }
    return coarse;
}
