#include "view/render2d/orthophoto/tile_item.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

QTransform pixelToSceneTransform(const WorldInfo& world, const QPointF& sceneOrigin) {
    // Differences of doubles: at a northing of millions the origin must go before anything is rounded.
    return {world.scaleX,
            world.skewY,
            world.skewX,
            world.scaleY,
            world.positionX - sceneOrigin.x(),
            world.positionY - sceneOrigin.y()};
}

OrthophotoTileItem::OrthophotoTileItem(const MorvaneDOF::Subimage& tile, const WorldInfo& tileWorld,
                                       const QPointF& sceneOrigin, TileCache& cache)
    : m_source(tile), m_rect(QPointF(-0.5, -0.5), QSizeF(tile.image->size())), m_cache(&cache) {
    setTransform(pixelToSceneTransform(tileWorld, sceneOrigin));
    setFlag(ItemUsesExtendedStyleOption);
}

int OrthophotoTileItem::levelFor(double levelOfDetail) const {
    if (!(levelOfDetail > 0) || levelOfDetail >= 1)
        return 0;
    return std::min(int(std::floor(std::log2(1 / levelOfDetail))), m_source.coarsestLevel());
}

void OrthophotoTileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    const std::optional<TileCache::Hit> hit = m_cache->pixmapFor(m_source, levelFor(lod));
    if (!hit)
        return;
    // Whole: a source rectangle cut at a fraction of a pixel is rounded when the picture is magnified.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, lod < 1);
    painter->drawPixmap(m_rect, hit->pixmap, QRectF(hit->pixmap.rect()));
}
