/// Combining orthophotos that share a tile layout. These may run on a worker while the main thread processes events:
/// the new tiles are put in place there, all at once, which emits `dofModelChanged`.
#pragma once

#include "project/orthophoto/orthophoto.h"

#include <QPolygonF>
#include <QVector>

namespace Approximator {
class Proxy;
}

namespace DofManipulation {

struct MergeOptions {
    using Ptr = std::shared_ptr<MergeOptions>;

    MorvaneDOF::Vector selected;
    MorvaneDOF::Ptr base;        ///< What is merged into.
    MorvaneDOF::Vector inputs;   ///< `selected` on the grid of the base.
    QRectF region;               ///< In the world; its height may be negative.
    QVector<QPolygonF> polygons; ///< In the world, one for each input. An empty one leaves its input out.
    int blendWidth = 0;          ///< In pixels, up to 255.
    bool failed = false;         ///< An input came out without tiles.
    bool regionChanged = false;  ///< The region was moved since `prepareMerge` ran, or it has not run.
};

/// From `selected` and `region`, makes a transparent `base` at the finest of their pixel sizes and the `inputs`, or
/// sets `failed`. They belong to the main thread; only the base and the first input are rendered.
void prepareMerge(MergeOptions& options);

/// Each input in turn replaces the base inside its polygon, and fades out over `blendWidth` around it. Returns the
/// base.
MorvaneDOF::Ptr merge(const MergeOptions& options, Approximator::Proxy& progress);

/// Copies the pixels of `source` that are not fully transparent into the tiles of `target` at the same offsets.
void paste(MorvaneDOF& target, const MorvaneDOF& source);

} // namespace DofManipulation

Q_DECLARE_METATYPE(DofManipulation::MergeOptions::Ptr)
