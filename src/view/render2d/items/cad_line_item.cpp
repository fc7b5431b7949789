/*
 * Keeps a path item in step with a CAD style and outline, and builds that outline's path from
 * vertices.
 */
#include "view/render2d/items/cad_line_item.h"

namespace Render2d {

CadLineItem::CadLineItem(QGraphicsItem* parent) : QGraphicsPathItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void CadLineItem::setStyle(const CadElementStyle& style) {
    if (pen() != style.pen)
        setPen(style.pen);
    if (brush() != style.brush)
        setBrush(style.brush);
}

void CadLineItem::setLinePath(const QPainterPath& path) {
    if (this->path() != path)
        setPath(path);
}

QPainterPath cadLinePath(const QPolygonF& vertices, bool closed) {
    QPainterPath path;
    QPolygonF outline = vertices;
    // An empty polygon has no first point to repeat; a closed triangle gives a path through four
    // points.
    if (closed && !outline.isEmpty())
        outline << outline.first();
    path.addPolygon(outline);
    return path;
}

} // namespace Render2d
