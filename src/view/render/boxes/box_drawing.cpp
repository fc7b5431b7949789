/*
 * Draws boxes in two ways: as geometry through a `PrimitivePass`, and as highlights painted over
 * projected points with a `QPainter`. `UnitCube` fills one vertex buffer at construction, edges
 * first and faces after them, and each draw method picks a range of it by index. The placement
 * alone tells one box from another.
 */
#include "view/render/boxes/box_drawing.h"

#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/render/gl/gl_functions.h"
#include "view/widgets/look/painter_wrapper.h"

namespace {

// Where the faces begin in the buffer. The 12 edges of a box take 24 vertices, so face 2 starts at
// 24 + 4 * 2 = 32.
constexpr int kEdgeVertices = 2 * OrientedBox::kEdges.size();
constexpr int kFaceVertices = 4;
const QColor kSheen(255, 255, 255, 128);

void paintCorner(const QPointF& place, const QColor& color, QPainter* painter) {
    painter->setBrush(Qt::NoBrush);
    painter->setPen(color);
    painter->drawEllipse(place, 6, 6);
    painter->setPen(kSheen);
    painter->drawEllipse(place, 5, 5);
}

// The sheen is half as wide as the line beneath, which leaves 1.5 units of the plain colour on
// either side.
void paintEdge(const QLineF& line, const QColor& color, QPainter* painter) {
    painter->setPen(QPen(color, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line);
    painter->setPen(QPen(kSheen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line);
}

} // namespace

UnitCube::UnitCube() {
    std::vector<RenderUtility::ColoredVertex> vertices;
    const auto add = [&](int corner) {
        const auto [x, y, z] = OrientedBox::kUnitCorners[corner];
        vertices.emplace_back(QVector3D(x, y, z));
    };
    // Corners are repeated for every edge instead of shared, so edge `e` occupies vertices `2 * e`
    // and `2 * e + 1` and can be drawn alone.
    for (const OrientedBox::Edge& edge : OrientedBox::kEdges) {
        add(edge.from);
        add(edge.to);
    }
    // The reversed order sets the winding by which face culling tells outside from inside; taken
    // forwards, the opposite faces would vanish.
    for (const OrientedBox::Face& face : OrientedBox::kFaces)
        std::for_each(face.corners.rbegin(), face.corners.rend(), add);
    m_vertices.assign(std::move(vertices));
}

// The box is moved so that corner 0 lies at the origin before the matrix is taken, and that corner
// is passed separately. Large world coordinates thus stay out of the matrix.
Placement UnitCube::placementOf(const OrientedBox& box) {
    return {box.corners[0], false, box.translated(-box.corners[0]).fromUnitCube().matrix()};
}

void UnitCube::drawEdges(PrimitivePass& pass, const QColor& color) {
    pass.draw(GL_LINES, m_vertices, {0, kEdgeVertices}, color);
}

void UnitCube::drawEdge(PrimitivePass& pass, int edge, const QColor& color) {
    pass.draw(GL_LINES, m_vertices, {2 * edge, 2}, color);
}

void UnitCube::drawEnds(PrimitivePass& pass, int edge, float diameter, const QColor& color) {
    pass.drawDots(m_vertices, {2 * edge, 2}, diameter, color);
}

void UnitCube::drawFaces(PrimitivePass& pass, QColor color, BoxElement highlighted) {
    const ScopedCapability culling(GL_CULL_FACE);
    for (int face = 0; face < std::ssize(OrientedBox::kFaces); ++face) {
        // Replaces whatever alpha the caller's colour had, unlike `drawFace`. A highlighted corner
        // or edge equals no face and leaves them at 0.25.
        color.setAlphaF(highlighted == BoxElement{BoxElement::Face, face} ? 0.5 : 0.25);
        pass.draw(GL_TRIANGLE_FAN, m_vertices, {kEdgeVertices + kFaceVertices * face, kFaceVertices}, color);
    }
}

void UnitCube::drawFace(PrimitivePass& pass, int face, const QColor& color) {
    const ScopedCapability culling(GL_CULL_FACE);
    pass.draw(GL_TRIANGLE_FAN, m_vertices, {kEdgeVertices + kFaceVertices * face, kFaceVertices}, color);
}

QColor hiddenForm(const QColor& color) {
    // The weights add up to 32, which the shift by 5 divides out: white stays 255, and pure red
    // gives 2805 >> 5 = 87.
    const int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) >> 5;
    return QColor(grey, grey, grey, color.alpha());
}

void paintBoxHighlight(const OrientedBox& box, BoxElement element, const QColor& color,
                       const QvRenderAreaCamera& camera, QPainter* painter) {
    const PainterWrapper guard(painter);
    const auto corner = [&](int index) { return toQVector(box.corners[index]); };
    // Either projection may yield no result, and then nothing is painted.
    if (element.kind == BoxElement::Corner) {
        if (const auto place = camera.projectLocal(corner(element.index), true))
            paintCorner(*place, color, painter);
    } else if (element.kind == BoxElement::Edge) {
        const OrientedBox::Edge& edge = OrientedBox::kEdges[element.index];
        if (const auto line = camera.projectSegmentIgnoringClipBox(corner(edge.from), corner(edge.to)))
            paintEdge(*line, color, painter);
    }
}
