/// What drawing the true orthophoto of a textured mesh costs, so that a job can weigh that stage against the others.
///
///     parts->setPart(kOrthophoto, trueOrthophotoSeconds(trueOrthophotoWork(*mesh, pixelSize)), "True orthophoto");
#pragma once

#include <QSize>

#include <cstdint>

class MorvaneMesh;

/// The amounts that the drawing's time follows.
struct TrueOrthophotoWork {
    double triangles = 0;
    /// Of all the mesh's texture atlases.
    double texels = 0;
    /// Of the orthophoto.
    QSize image;
};

/// Of `mesh` at `pixelSize` metres a pixel, over the frame that a run without a frame of its own takes. Throws as
/// `TrueOrthophotoCalculation::imageSize` does.
TrueOrthophotoWork trueOrthophotoWork(const MorvaneMesh& mesh, double pixelSize);
/// Of `mesh` drawn into an image of `image` pixels.
TrueOrthophotoWork trueOrthophotoWork(const MorvaneMesh& mesh, QSize image);

/// Wall seconds on eight idle cores: each atlas is decoded and uploaded once while the textures fit in memory, each
/// block of the image passes every triangle that may show in it, and each pixel is drawn, read back and compressed.
double trueOrthophotoSeconds(const TrueOrthophotoWork& work);

/// Of those, what compressing a tile of `tile` pixels takes, its colours and its transparency at once.
double trueOrthophotoCompressionSeconds(QSize tile);

/// The blocks that the image is drawn in; every one of them passes the triangles again.
std::int64_t trueOrthophotoBlocks(QSize image);
