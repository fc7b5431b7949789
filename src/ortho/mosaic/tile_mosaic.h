/// Painting one orthophoto tile from the images that were selected for its cells.
///
/// Pictures are blue, green, red, alpha with north up, and cover the cells from the data's `minCorner` to `maxCorner`.
/// The data must be prepared. Layers pass through "Qvproject/temp/dof" beside the photographs, which is removed again.
#pragma once

#include "ortho/mosaic/image_selection.h"

#include <opencv2/core.hpp>

#include <stdexcept>

namespace Approximator {
class Proxy;
}

namespace MorDofCalculation {

/// The picture of the cells of `seen`, those around every cell that an image sees (`seenCells`). Also sets the corners
/// and the gains of the data. Empty when nothing is selected.
cv::Mat mosaicTile(TileData& data, const Selection& selection, const QRect& seen, Approximator::Proxy& progress);

/// The calculation data of a tile do not cover its picture: they came from a damaged file. `what()` is English, for
/// the log; the caller, which knows the orthophoto and its file, tells the user.
struct UnfitTileData : std::runtime_error {
    UnfitTileData() : std::runtime_error("The orthophoto tile does not match its calculation data") {}
};

/// Paints the selected cells anew, in place, and feathers them into the cells around. False when nothing is selected.
/// Throws `UnfitTileData` when the data do not fit the picture.
bool repaintTile(const TileData& data, const Selection& selection, cv::Mat& picture, Approximator::Proxy& progress);

/// Advises a lower resolution.
std::runtime_error outOfMemoryError();

/// Runs `step`, and turns the ways in which it can run out of memory into that error.
template <class Step>
auto reportingLackOfMemory(const Step& step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        throw outOfMemoryError();
    } catch (const cv::Exception&) {
        throw outOfMemoryError();
    }
}

} // namespace MorDofCalculation
