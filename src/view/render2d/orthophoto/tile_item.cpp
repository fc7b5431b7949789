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

void OrthophotoTileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    const std::optional<TileCache::Hit> hit = m_cache->pixmapFor(m_source, levelFor(lod));
    if (!hit)
        return;
    const QSize size = hit->pixmap.size();
    const double scaleX = m_source.size().width() / double(size.width());
    const double scaleY = m_source.size().height() / double(size.height());
    // The decoded level covers the tile's rectangle; only the exposed part of it is drawn.
    const QRectF exposed = option->exposedRect.intersected(m_rect).translated(0.5, 0.5);
    const QRectF source(exposed.left() / scaleX, exposed.top() / scaleY, exposed.width() / scaleX,
                        exposed.height() / scaleY);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, lod < 1);
    painter->drawPixmap(exposed.translated(-0.5, -0.5), hit->pixmap, source);
}
