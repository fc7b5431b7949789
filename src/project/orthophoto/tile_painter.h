/// Draws the tiles of an orthophoto into images that lie on other grids.
#pragma once

#include "core/progress/approximator.h"
#include "project/orthophoto/orthophoto.h"

/// An image and its place in the world.
struct Canvas {
    QImage image;
    WorldInfo worldInfo;
};

/// The format of canvases for `source`: RGBA, or RGB when it has tiles and none of them has alpha.
QImage::Format canvasFormat(const MorvaneDOF& source);

/// A canvas whose pixels are all zero. Throws `std::bad_alloc`.
Canvas makeCanvas(QSize size, QImage::Format format, const WorldInfo& worldInfo);

/// Paints each canvas pixel from the tile that holds its centre: copied where the grids coincide, else interpolated
/// bicubically, after averaging if the canvas is much coarser. Only the tiles that are needed are decoded, each once.
/// The canvases have the format above and the same pixel size.
///
/// `steps`, where given, counts `kPaintingSteps` a canvas pixel: one as the tile that covers it has been decoded and
/// averaged, the rest as it is painted, a block at a time. Throws the stop error when the job is stopped.
void paintTiles(const MorvaneDOF& source, std::span<Canvas> canvases, Approximator::Stepper* steps = nullptr);
constexpr std::uint64_t kPaintingSteps = 2;
