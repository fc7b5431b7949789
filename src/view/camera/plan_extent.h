/// What the 2D views frame. Rectangles are in the world's x and y.
#pragma once

#include <QRectF>
#include <QSize>

class MorvaneProject;

namespace RenderUtility {

/// `rect` grown to the shape of the widget, then doubled about its centre.
QRectF fitRectToAspect(const QRectF& rect, const QSize& widget);

/// Of the drawing and of the rendered orthophotos, volumes, profiles and contour lines. Null without any.
QRectF objectsBoundingRect(const MorvaneProject& project);

} // namespace RenderUtility
