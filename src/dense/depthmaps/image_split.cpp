/*
 * Cuts undistorted views into overlapping tiles small enough for the devices' memory.
 * `selectImageSplit` estimates the bytes per view and picks a grid; `splitScene` then builds a
 * scene in which each tile is a view with a camera of its own and the pose of its whole view.
 * `writeTileImages` follows with the pixels, replacing each undistorted image on disk by its
 * tiles. The tiles of a view keep the order of its camera's layout, row by row, and the steps
 * match them by index.
 */
#include "dense/depthmaps/image_split.h"

#include "compute/device_list.h"
#include "core/log.h"
#include "dense/depthmaps/image_files.h"
#include "dense/run_support.h"

#include <Eigen/Geometry>

#include <tbb/parallel_for.h>

#include <filesystem>
#include <optional>

namespace dense {
namespace {

namespace sfm = multiview::sfm;
using multiview::Index;
using multiview::Vec2;

// Ordered from the fewest tiles to the most (1, 2, 4, 6, 9): the first that fits is taken, and the
// last when none does.
constexpr std::array<ImageSplit, 5> kCandidates = {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}};
// Pixels of the undistorted image that a tile takes beyond its own range on each inner side, so
// two neighbours share a strip of 10.
constexpr int kOverlap = 5;

constexpr std::uint64_t kBytesPerSweepColumn = 88;
constexpr std::uint64_t kBytesPerReferencePixel = 348;
constexpr std::uint64_t kBytesPerSourcePixel = 84;

struct Size {
    std::uint64_t width = 0;
    std::uint64_t height = 0;

    // Divides before scaling, since the sizes are those of the full photographs. The overlap is
    // not counted, so this is an estimate.
    Size ofTile(ImageSplit split, double scale) const {
        return {std::uint64_t(double(width / split.columns) * scale),
                std::uint64_t(double(height / split.rows) * scale)};
    }
};

/// The images that a device holds for one view.
struct WorkingSet {
    Size reference;
    Size largestSource;

    // For a view and a source of 6000 x 4000 at scale 0.5, one tile is 3000 x 2000 and takes
    // 264000 + 6000000 * (348 + 84) bytes, about 2.59 GB; split 2 x 2 it takes about 0.65 GB.
    std::uint64_t bytes(ImageSplit split, double scale) const {
        const Size own = reference.ofTile(split, scale);
        const Size source = largestSource.ofTile(split, scale);
        return std::max(own.width, own.height) * kBytesPerSweepColumn +
               own.width * own.height * kBytesPerReferencePixel + source.width * source.height * kBytesPerSourcePixel;
    }
};

std::vector<WorkingSet> workingSets(const sfm::SfM_Data& scene) {
    auto covisible = sfm::covisibleViewMap(scene);
    std::vector<WorkingSet> sets;
    for (const auto& [id, view] : scene.views) {
        // Stays 0 x 0 for a view that shares no landmarks with another, which then counts no
        // source bytes.
        Size largest;
        for (const Index other : covisible[id]) {
            // Width and height are maximised apart, so sources of 4000 x 3000 and 3000 x 4000
            // count as 4000 x 4000, an upper bound for either.
            largest.width = std::max<std::uint64_t>(largest.width, scene.views.at(other)->width);
            largest.height = std::max<std::uint64_t>(largest.height, scene.views.at(other)->height);
        }
        sets.push_back({{view->width, view->height}, largest});
    }
    return sets;
}

/// Each view with the largest image of the scene as its largest source.
std::vector<WorkingSet> boundingWorkingSets(const sfm::SfM_Data& scene) {
    Size largest;
    for (const auto& [id, view] : scene.views) {
        largest.width = std::max<std::uint64_t>(largest.width, view->width);
        largest.height = std::max<std::uint64_t>(largest.height, view->height);
    }
    std::vector<WorkingSet> sets;
    for (const auto& [id, view] : scene.views)
        sets.push_back({{view->width, view->height}, largest});
    return sets;
}

/// The pixels of a tile along one axis, as half-open ranges: its own, and those with the overlap.
struct Band {
    int ownBegin;
    int ownEnd;
    int begin;
    int end;

    // Pixel centres lie at whole numbers, so pixels 334 to 666 cover 333.5 to 666.5. Own ranges do
    // not overlap, so a point has at most one owner along an axis, even inside a shared strip.
    bool owns(double position) const { return position > ownBegin - 0.5 && position < ownEnd - 0.5; }
};

// A length of 1000 in 3 parts gives own ranges 0-334, 334-667 and 667-1000, which grow to 0-339,
// 329-672 and 662-1000. The clamping keeps each band inside the image, as `crop` needs.
std::vector<Band> bandsOf(int length, int parts) {
    std::vector<Band> bands;
    int begin = 0;
    for (const int size : splitLength(length, parts)) {
        bands.push_back(
            {begin, begin + size, std::max(begin - kOverlap, 0), std::min(begin + size + kOverlap, length)});
        begin += size;
    }
    return bands;
}

struct CameraTile {
    Index camera;
    int row;
    int column;
    Band across;
    Band down;

    Eigen::Vector2i corner() const { return {across.begin, down.begin}; }
};

/// By the id of the whole camera.
using CameraTiles = std::map<Index, std::vector<CameraTile>>;

std::vector<CameraTile> addTileCameras(const multiview::Pinhole_Intrinsic& whole, ImageSplit split,
                                       sfm::SfM_Data& scene) {
    const std::vector<Band> rows = bandsOf(int(whole.height()), split.rows);
    const std::vector<Band> columns = bandsOf(int(whole.width()), split.columns);
    std::vector<CameraTile> tiles;
    for (int row = 0; row < split.rows; ++row) {
        for (int column = 0; column < split.columns; ++column) {
            // The next free id is the current count, which holds as long as the cameras are
            // numbered from 0 without gaps; `splitScene` starts with none.
            const CameraTile tile = {Index(scene.intrinsics.size()), row, column, columns[column], rows[row]};
            // Cropping moves the pixel origin but not the optics: the focal length stays, and a
            // principal point at x = 500 lies at 171 in a tile that begins at 329.
            const Vec2 principalPoint = whole.principalPoint() - tile.corner().cast<double>();
            scene.intrinsics[tile.camera] = std::make_shared<multiview::Pinhole_Intrinsic>(
                tile.across.end - tile.across.begin, tile.down.end - tile.down.begin, whole.focal(), principalPoint.x(),
                principalPoint.y());
            tiles.push_back(tile);
        }
    }
    return tiles;
}

// Numbers the views like the cameras, by the current count. The tile keeps the whole view's pose,
// as it looks from the same place in the same direction.
Index addTileView(const sfm::View& whole, const CameraTile& tile, sfm::SfM_Data& scene) {
    const auto id = Index(scene.views.size());
    const multiview::IntrinsicBase& camera = *scene.intrinsics.at(tile.camera);
    scene.views[id] = std::make_shared<sfm::View>(makeTileImageName(whole.image_path, tile.row, tile.column), id,
                                                  tile.camera, whole.id_pose, camera.width(), camera.height());
    return id;
}

// Gives each observation to the tile that owns its point and moves it into that tile's pixels.
// Runs on several threads at once, so it may only read the shared maps.
sfm::Observations tileObservations(const sfm::Observations& observations, const sfm::SfM_Data& undistorted,
                                   const CameraTiles& cameraTiles, const TiledScene& tiled) {
    sfm::Observations result;
    for (const auto& [view, seen] : observations) {
        const auto tiles = tiled.tiles.find(view);
        // A view whose camera is not a pinhole has no tiles, and its observations are dropped.
        if (tiles == tiled.tiles.end())
            continue;
        const std::vector<CameraTile>& layout = cameraTiles.at(undistorted.views.at(view)->id_intrinsic);
        for (std::size_t i = 0; i < layout.size(); ++i)
            if (layout[i].across.owns(seen.x.x()) && layout[i].down.owns(seen.x.y()))
                result[tiles->second[i].view] = {seen.x - layout[i].corner().cast<double>(), seen.id_feat, seen.scale};
    }
    return result;
}

multiview::RgbImage crop(const multiview::RgbImage& image, const Eigen::Vector2i& corner, int width, int height) {
    multiview::RgbImage tile(width, height);
    // Copies row by row without a bounds check of its own: the corner plus the size must lie
    // within the image.
    for (int y = 0; y < height; ++y)
        std::copy_n(&image(corner.y() + y, corner.x()), width, tile.row(y));
    return tile;
}

void replaceByTiles(const sfm::SfM_Data& undistorted, const TiledScene& tiled, Index viewId) {
    const sfm::View& whole = *undistorted.views.at(viewId);
    const std::string source = imageFileOf(undistorted, whole);
    multiview::RgbImage image;
    // The size must match the camera's, since the tile corners were computed from it. A view that
    // fails here gets no tile images, and the others go on.
    if (!loadImage(source, image) || image.width() != int(whole.width) || image.height() != int(whole.height)) {
        logErr() << "Unable to read image: " + source + '\n';
        return;
    }
    std::error_code ignored;
    for (const TiledScene::Tile& tile : tiled.tiles.at(viewId)) {
        const sfm::View& view = *tiled.scene.views.at(tile.view);
        const std::string target = imageFileOf(tiled.scene, view);
        // A tile that is already on disk is kept as it is.
        if (!std::filesystem::exists(target, ignored))
            writeImage(target, crop(image, tile.corner, int(view.width), int(view.height)));
    }
    // Comes after the tiles are written; a write that throws leaves the source in place.
    if (!std::filesystem::remove(source, ignored))
        logErr() << "Failed to delete undistorted image:" + source + '\n';
}

} // namespace

ImageSplit selectImageSplit(const sfm::SfM_Data& scene, float levelExponent, const std::vector<int>& deviceIds) {
    // Leaves a quarter of the smallest device's memory free, as any of the devices may have to
    // hold any view.
    const std::uint64_t limit = cudaMinimumDeviceMemory(deviceIds) / 4 * 3;
    const double scale = std::exp2(-double(levelExponent));
    const auto fits = [&](const std::vector<WorkingSet>& sets, ImageSplit split) {
        return std::ranges::all_of(sets, [&](const WorkingSet& set) { return set.bytes(split, scale) < limit; });
    };
    // The sets grow with their sources, so a split that fits with the largest image as every view's source fits with
    // the real ones; only one that does not needs the covisibility of the views, which takes seconds on large scenes.
    const std::vector<WorkingSet> bounds = boundingWorkingSets(scene);
    std::optional<std::vector<WorkingSet>> sets;
    for (const ImageSplit split : kCandidates) {
        if (fits(bounds, split))
            return split;
        // Computed at most once, at the first candidate that the bounds reject, and kept for the
        // later ones.
        if (!sets)
            sets = workingSets(scene);
        if (fits(*sets, split))
            return split;
    }
    // Nothing fits, so the finest split is used even though its estimate is over the limit.
    return kCandidates.back();
}

// The first parts take the remainder, one pixel each: 1000 in 3 gives 334, 333 and 333, which add
// up to the length again.
std::vector<int> splitLength(int length, int parts) {
    std::vector<int> sizes;
    for (int part = 0; part < parts; ++part)
        sizes.push_back(length / parts + (part < length % parts ? 1 : 0));
    return sizes;
}

// Keeps the folder and the ending: "a/b.jpg" at row 1, column 2 becomes "a/b_1_2.jpg". Even a
// single tile is renamed, to "b_0_0", so deleting the source does not delete the tile.
std::string makeTileImageName(const std::string& imagePath, int row, int column) {
    std::filesystem::path path(imagePath);
    const std::string suffix = '_' + std::to_string(row) + '_' + std::to_string(column);
    return path.replace_filename(path.stem().string() + suffix + path.extension().string());
}

TiledScene splitScene(const sfm::SfM_Data& undistorted, ImageSplit split) {
    TiledScene tiled{.scene = {.poses = undistorted.poses,
                               .control_points = undistorted.control_points,
                               .root_path = undistorted.root_path}};
    CameraTiles cameraTiles;
    for (const auto& [id, camera] : undistorted.intrinsics)
        if (const auto* pinhole = dynamic_cast<const multiview::Pinhole_Intrinsic*>(camera.get()))
            cameraTiles[id] = addTileCameras(*pinhole, split, tiled.scene);
    // Adds one tile per layout entry in the same order, which `tileObservations` relies on. A view
    // without a pinhole camera gets no entry in `tiles`.
    for (const auto& [id, view] : undistorted.views)
        for (const CameraTile& tile : cameraTiles[view->id_intrinsic])
            tiled.tiles[id].push_back({addTileView(*view, tile, tiled.scene), tile.corner()});
    // All landmarks are inserted on one thread first; the parallel loop then fills each one's
    // observations through its pointer without changing the map itself.
    std::vector<std::pair<const sfm::Landmark*, sfm::Landmark*>> landmarks;
    landmarks.reserve(undistorted.structure.size());
    for (const auto& [id, landmark] : undistorted.structure)
        landmarks.emplace_back(
            &landmark,
            &tiled.scene.structure.emplace_hint(tiled.scene.structure.end(), id, sfm::Landmark{.X = landmark.X})
                 ->second);
    tbb::parallel_for(std::size_t(0), landmarks.size(), [&](std::size_t i) {
        const auto [from, to] = landmarks[i];
        to->observations = tileObservations(from->observations, undistorted, cameraTiles, tiled);
    });
    return tiled;
}

void writeTileImages(const sfm::SfM_Data& undistorted, const TiledScene& tiled, Approximator::Proxy& progress) {
    // The ids go into a vector because `forEachImage` addresses its work by index.
    std::vector<Index> views;
    for (const auto& [id, tiles] : tiled.tiles)
        views.push_back(id);
    forEachImage(views.size(), progress, [&](std::size_t i) { replaceByTiles(undistorted, tiled, views[i]); });
}

} // namespace dense
