/// Cuts images that are too large for a device into overlapping tiles, each of which becomes a view of its own.
#pragma once

#include "core/progress/approximator.h"
#include "sfm/scene/sfm_data.h"

#include <Eigen/Core>

#include <vector>

namespace dense {

struct ImageSplit {
    int rows = 1;
    int columns = 1;
    bool operator==(const ImageSplit&) const = default;
};

/// The coarsest grid, up to 3 x 3, with which every view and its sources fit into three quarters of the smallest
/// device's memory once they are scaled by 2^-`levelExponent`.
ImageSplit selectImageSplit(const multiview::sfm::SfM_Data& scene, float levelExponent,
                            const std::vector<int>& deviceIds);

/// Lengths that add up to `length` and differ by at most 1, the larger ones first.
std::vector<int> splitLength(int length, int parts);

/// "imgs/a.jpg" gives "imgs/a_1_0.jpg" for row 1 and column 0.
std::string makeTileImageName(const std::string& imagePath, int row, int column);

struct TiledScene {
    struct Tile {
        multiview::Index view;  ///< In `scene`.
        Eigen::Vector2i corner; ///< Its top-left pixel in the whole image.
    };

    multiview::sfm::SfM_Data scene;
    /// By the id of the whole view, row by row.
    std::map<multiview::Index, std::vector<Tile>> tiles;
};

/// `undistorted` has plain pinhole cameras. Tiles reach 5 pixels into their neighbours; an observation goes to the
/// one tile that has it outside that rim. Views and cameras are numbered anew, and the folder stays the same.
TiledScene splitScene(const multiview::sfm::SfM_Data& undistorted, ImageSplit split);

/// Replaces the image files of `undistorted` by those of their tiles; a tile that exists is kept. An image that cannot
/// be read is skipped. Counts the images as it goes. Throws the disk error and `StopError`.
void writeTileImages(const multiview::sfm::SfM_Data& undistorted, const TiledScene& tiled,
                     Approximator::Proxy& progress);

} // namespace dense
