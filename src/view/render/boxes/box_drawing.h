/// Drawing the boxes that the user can grab.
#pragma once

#include "view/camera/oriented_box.h"
#include "view/render/gl/shader_pass.h"

class QPainter;

/// The unit cube, which `placementOf` puts onto any box, so that moving a box uploads nothing.
class UnitCube {
public:
    UnitCube();

    /// `box` is in the world.
    static Placement placementOf(const OrientedBox& box);

    void drawEdges(PrimitivePass& pass, const QColor& color);
    void drawEdge(PrimitivePass& pass, int edge, const QColor& color);
    /// As dots at both ends of the edge.
    void drawEnds(PrimitivePass& pass, int edge, float diameter, const QColor& color);
    /// Those that are seen from outside: translucent, and less so the highlighted one.
    void drawFaces(PrimitivePass& pass, QColor color, BoxElement highlighted);
    /// Only from outside, in `color` with its alpha.
    void drawFace(PrimitivePass& pass, int face, const QColor& color);

private:
    VertexBuffer m_vertices;
};

/// Grey of the same lightness, for what the scene hides.
QColor hiddenForm(const QColor& color);

/// Marks a corner or an edge of a box in local coordinates; does nothing for a face.
void paintBoxHighlight(const OrientedBox& box, BoxElement element, const QColor& color,
                       const QvRenderAreaCamera& camera, QPainter* painter);
