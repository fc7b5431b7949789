/// Draws the tiles of an orthophoto into images that lie on other grids.
#pragma once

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
void paintTiles(const MorvaneDOF& source, std::span<Canvas> canvases);
