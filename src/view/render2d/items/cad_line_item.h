/// The scene item that draws a CAD line in every 2D view: the plan views (orthophoto, print, export) and the X-ray
/// views. GUI thread only.
#pragma once

#include "view/widgets/cad/element_style.h"

#include <QGraphicsPathItem>

namespace Render2d {

/// A path stroked with the pen and filled with the brush of a `CadElementStyle`; it takes no mouse buttons, so that
/// the item it belongs to handles the mouse. Setting an equal path or style again does nothing.
class CadLineItem : public QGraphicsPathItem {
public:
    explicit CadLineItem(QGraphicsItem* parent = nullptr);

    void setStyle(const CadElementStyle& style);
    void setLinePath(const QPainterPath& path);
};

/// The path through the vertices in their order, back to the first one when `closed`.
QPainterPath cadLinePath(const QPolygonF& vertices, bool closed);

} // namespace Render2d
