/// Painters that add project objects to a QGraphicsScene in plan: orthophoto tiles, contour lines, profiles, volumes
/// and ground control points (the CAD data has its own, in geometry_data_painter.h).
///
/// Scene coordinates are world x and y minus `origin`. Without `mirror` the scene keeps y pointing north (a view shows
/// it scaled by (1, -1)) and texts get scale(1, -1) to read upright; with `mirror` y points down, as on an image or a
/// page: the geometry gets scale(1, -1) and texts stand at their mirrored places. Pen widths of 0 are one pixel at any
/// zoom; "thick" lines are 0.05 world units wide. The painters keep no reference to the scene or the objects, and run
/// on the thread that owns the scene.
#pragma once

#include "project/orthophoto/orthophoto.h"
#include "project/results/contour_lines.h"
#include "project/results/profile.h"
#include "project/results/volume.h"

#include <QGraphicsItem>

class Bundle;
class CsHandler;
class QGraphicsScene;

/// Decodes every tile, in parallel, and adds it at its place: each pixel covers its world cell, with the rotation terms
/// of the world info. Returns once all tiles are on the scene. Throws `std::runtime_error` when a tile cannot be
/// decoded; the tiles added before stay.
void drawDofTilesOnScene(QGraphicsScene& scene, const MorvaneDOF::Vector& orthophotos, bool mirror,
                         const QPointF& origin);
/// Index multiples of 5 are major lines; lines of more than 4 vertices carry their height along their first segment,
/// as a profile carries its name, reading left to right.
void drawContourLinesOnScene(QGraphicsScene& scene, const MorvaneContourLines::Vector& contours,
                             const CsHandler& csHandler, bool mirror, bool thick, const QPointF& origin);
void drawProfilesOnScene(QGraphicsScene& scene, const MorvaneProfile::Vector& profiles, bool mirror, bool thick,
                         const QPointF& origin);
void drawVolumesOnScene(QGraphicsScene& scene, const MorvaneVolume::Vector& volumes, bool mirror,
                        const QPointF& origin);
/// Nothing unless the scene is rendered. Points not yet triangulated are left out.
void drawGroundControlPointsOnScene(QGraphicsScene& scene, const Bundle& bundle, bool mirror, const QPointF& origin);

/// The label font of the painters.
QFont compositionLabelFont();

/// A picture drawn into a rectangle, with the same look as a pixmap item but safe on any thread.
class ImageGraphicsItem : public QGraphicsItem {
public:
    /// `rect` is in the item's coordinates.
    ImageGraphicsItem(QImage image, const QRectF& rect, QGraphicsItem* parent = nullptr)
        : QGraphicsItem(parent), m_image(std::move(image)), m_rect(rect) {}

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    QRectF m_rect;
};

namespace SceneComposition {

/// Gives a geometry item the mirror's transform.
void mirrorGeometry(QGraphicsItem* item, bool mirror);
/// Places a text item at `position`: mirrored, or flipped to read upright, and scaled by `scale`.
void placeText(QGraphicsItem* item, QPointF position, double scale, double rotation, bool mirror);

} // namespace SceneComposition
