/// One orthophoto tile in a plan scene, drawn at the resolution at which it is seen. GUI thread only.
#pragma once

#include "view/render2d/orthophoto/tile_cache.h"

#include <QGraphicsItem>

/// Its own coordinates are the tile's pixels, the centre of pixel (i, j) at (i, j); its transform places them in the
/// world, rotation terms included, minus the scene's origin.
class OrthophotoTileItem : public QGraphicsItem {
public:
    OrthophotoTileItem(const MorvaneDOF::Subimage& tile, const WorldInfo& tileWorld, const QPointF& sceneOrigin,
                       TileCache& cache);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const TileSource& source() const { return m_source; }
    /// The finest level that still has a pixel for each screen pixel at `levelOfDetail` (screen pixels a tile pixel).
    int levelFor(double levelOfDetail) const;

private:
    TileSource m_source;
    QRectF m_rect;
    TileCache* m_cache;
};

/// The transform from a raster's pixels (centre of pixel (i, j) at (i, j)) to the scene.
QTransform pixelToSceneTransform(const WorldInfo& world, const QPointF& sceneOrigin);
