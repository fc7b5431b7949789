/*
 * Keeps the two editable boxes and converts between them, a view's box matrix and the plane
 * coordinates of the three standard views. A drag enters through an adapter's setEdge, moveBy or
 * setLine, which turns plane coordinates into a box value; the box limits the value where needed,
 * stores it and emits modelChanged. Each adapter forwards that signal, so adapters on the same box
 * report a change whichever of them caused it. Adapters hold their box by reference, so the box
 * must outlive them.
 */
#include "view/render2d/xray/editable_boxes.h"

#include <QTransform>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void unsupported(const char* what) {
    throw std::logic_error(std::string("This view does not offer ") + what);
}

[[noreturn]] void badIndex(int index) {
    throw std::out_of_range("No such box value: " + std::to_string(index));
}

Eigen::Vector3d column(const Eigen::Matrix4d& box, int i) {
    return box.block<3, 1>(0, i);
}

} // namespace

// Layout box

EditableAxisAlignedBox::EditableAxisAlignedBox(const Eigen::Vector3d& minimum, const Eigen::Vector3d& maximum,
                                               QObject* parent)
    : XrayToolModel(parent), m_minimum(minimum.cwiseMin(maximum)), m_maximum(minimum.cwiseMax(maximum)) {
    m_plane = (m_minimum.z() + m_maximum.z()) / 2;
}

double EditableAxisAlignedBox::bound(int index) const {
    if (index < 0 || index > ZMax)
        badIndex(index);
    // Even indices are minima and odd ones maxima, two per axis: 5 (ZMax) gives axis 5 / 2 = 2
    // and, being odd, m_maximum[2].
    return index % 2 == 0 ? m_minimum[index / 2] : m_maximum[index / 2];
}

void EditableAxisAlignedBox::setBound(int index, double value) {
    if (index >= 0 && index <= ZMax) {
        const int axis = index / 2;
        if (index % 2 == 0) {
            // A bound stops at its opposite, and a z bound also at the snapping plane. With z from
            // 0 to 10 and the plane at 5, setting ZMin to 7 gives min(7, 10) = 7 and then min(7,
            // 5) = 5.
            m_minimum[axis] = std::min(value, m_maximum[axis]);
            if (axis == 2)
                m_minimum.z() = std::min(m_minimum.z(), m_plane);
        } else {
            m_maximum[axis] = std::max(value, m_minimum[axis]);
            if (axis == 2)
                m_maximum.z() = std::max(m_maximum.z(), m_plane);
        }
    }
    Q_EMIT modelChanged();
}

void EditableAxisAlignedBox::setSnappingPlaneHeight(double value) {
    m_plane = std::min(std::max(value, m_minimum.z()), m_maximum.z());
    Q_EMIT modelChanged();
}

void EditableAxisAlignedBox::moveBy(const Eigen::Vector3d& offset) {
    m_minimum += offset;
    m_maximum += offset;
    m_plane += offset.z();
    Q_EMIT modelChanged();
}

void EditableAxisAlignedBox::setFromView(const Eigen::Matrix4d& box, double planeOffset) {
    const Eigen::Vector3d u = column(box, 0), v = column(box, 1), w = column(box, 2), c = column(box, 3);
    // W counts as the full depth, so c + w is the centre of the back face, and a and b are
    // opposite corners. Taking minimum and maximum per component makes the signs of the axes
    // irrelevant.
    const Eigen::Vector3d a = c + w - u - v, b = c + u + v;
    m_minimum = a.cwiseMin(b);
    m_maximum = a.cwiseMax(b);
    // The offset is measured down from the top: with heights 0 to 10, an offset of 3 puts the
    // plane at 7 and an offset of 12 is clamped to 0.
    m_plane = std::clamp(m_maximum.z() - planeOffset, m_minimum.z(), m_maximum.z());
    Q_EMIT modelChanged();
}

// Section box

double EditableAxisUnalignedBox::value(int index) const {
    switch (index) {
    case RightOffset:
        return m_rightOffset;
    case LeftOffset:
        return m_leftOffset;
    case ZMin:
        return m_zMin;
    case ZMax:
        return m_zMax;
    default:
        badIndex(index);
    }
}

void EditableAxisUnalignedBox::setValue(int index, double value) {
    switch (index) {
    case RightOffset:
        m_rightOffset = std::max(value, 0.0);
        break;
    case LeftOffset:
        m_leftOffset = std::max(value, 0.0);
        break;
    case ZMin:
        // Each height stops at the other, so the order of calls matters. To go from 0..0 to 5..8,
        // set ZMax first, since ZMin = 5 would be cut to min(5, 0) = 0.
        m_zMin = std::min(value, m_zMax);
        break;
    case ZMax:
        m_zMax = std::max(value, m_zMin);
        break;
    default:
        break;
    }
    Q_EMIT modelChanged();
}

void EditableAxisUnalignedBox::setLine(const QLineF& line) {
    m_line = line;
    Q_EMIT modelChanged();
}

void EditableAxisUnalignedBox::moveHeightsBy(double offset) {
    m_zMin += offset;
    m_zMax += offset;
    Q_EMIT modelChanged();
}

Eigen::Matrix4d EditableAxisUnalignedBox::sectionBox() const {
    const Eigen::Vector3d u((m_line.x2() - m_line.x1()) / 2, (m_line.y2() - m_line.y1()) / 2, 0);
    const Eigen::Vector3d v(0, 0, (m_zMax - m_zMin) / 2);
    // The cross product points to the right of the walking direction. For a line from (0, 0) to
    // (10, 0), heights 0 to 4, right offset 2 and left offset 3, U is (5, 0, 0), V is (0, 0, 2), n
    // is (0, -1, 0), W is (0, 5, 0) and the front centre is (5, -2, 2).
    Eigen::Vector3d n = u.cross(v);
    // A line without length or a range without height leaves n at zero; W is then zero too.
    if (n.norm() > 0)
        n.normalize();
    Eigen::Matrix4d box = Eigen::Matrix4d::Zero();
    box.block<3, 1>(0, 0) = u;
    box.block<3, 1>(0, 1) = v;
    box.block<3, 1>(0, 2) = -(m_rightOffset + m_leftOffset) * n;
    box.block<3, 1>(0, 3) = Eigen::Vector3d(m_line.x1() + u.x() + m_rightOffset * n.x(),
                                            m_line.y1() + u.y() + m_rightOffset * n.y(), (m_zMin + m_zMax) / 2);
    box(3, 3) = 1;
    return box;
}

// Undoes sectionBox: the line lies planeOffset behind the front face, so that distance becomes the
// right offset and the rest of the depth the left one. Writing the members directly lets one
// signal announce the whole box.
void EditableAxisUnalignedBox::setFromView(const Eigen::Matrix4d& box, double planeOffset) {
    const Eigen::Vector3d u = column(box, 0), v = column(box, 1), w = column(box, 2), c = column(box, 3);
    const double depth = w.norm();
    const Eigen::Vector3d e = depth > 0 ? Eigen::Vector3d(w / depth) : w;
    m_line = QLineF(c.x() - u.x() + planeOffset * e.x(), c.y() - u.y() + planeOffset * e.y(),
                    c.x() + u.x() + planeOffset * e.x(), c.y() + u.y() + planeOffset * e.y());
    m_zMin = c.z() - v.z();
    m_zMax = c.z() + v.z();
    m_rightOffset = planeOffset;
    m_leftOffset = depth - planeOffset;
    Q_EMIT modelChanged();
}

// Layout adapters

std::unique_ptr<EditableAxisAlignedBoxGraphicsItemAdapter>
EditableAxisAlignedBoxGraphicsItemAdapter::forView(int view, EditableAxisAlignedBox& box) {
    switch (view) {
    case 0:
        return std::make_unique<EditableAxisAlignedBoxGraphicsItemAdapter>(box, 0, 1);
    case 1:
        return std::make_unique<EditableAxisAlignedBoxGraphicsItemAdapter>(box, 0, 2);
    case 2:
        return std::make_unique<EditableAxisAlignedBoxGraphicsItemAdapter>(box, 1, 2);
    default:
        badIndex(view);
    }
}

EditableAxisAlignedBoxGraphicsItemAdapter::EditableAxisAlignedBoxGraphicsItemAdapter(EditableAxisAlignedBox& box,
                                                                                     int horizontal, int vertical)
    : m_box(box), m_horizontal(horizontal), m_vertical(vertical) {
    connect(&box, &EditableAxisAlignedBox::modelChanged, this,
            &EditableAxisAlignedBoxGraphicsItemAdapter::modelChanged);
}

QRectF EditableAxisAlignedBoxGraphicsItemAdapter::rect() const {
    const Eigen::Vector3d& low = m_box.minimum();
    const Eigen::Vector3d& high = m_box.maximum();
    // The height comes out zero or negative, because y grows upwards here while QRectF takes the
    // top as the smaller value. Code that needs an ordinary rectangle must normalise it.
    return QRectF(QPointF(low[m_horizontal], high[m_vertical]), QPointF(high[m_horizontal], low[m_vertical]));
}

void EditableAxisAlignedBoxGraphicsItemAdapter::setEdge(int edge, double value) {
    if (edge < 0 || edge > 3)
        badIndex(edge);
    const int axis = edge < 2 ? m_horizontal : m_vertical;
    m_box.setBound(2 * axis + edge % 2, value);
}

void EditableAxisAlignedBoxGraphicsItemAdapter::moveBy(const QPointF& offset) {
    Eigen::Vector3d move = Eigen::Vector3d::Zero();
    move[m_horizontal] = offset.x();
    move[m_vertical] = offset.y();
    m_box.moveBy(move);
}

double EditableAxisAlignedBoxGraphicsItemAdapter::snappingPlaneHeight() const {
    if (!hasSnappingPlane())
        unsupported("a snapping plane");
    return m_box.snappingPlaneHeight();
}

void EditableAxisAlignedBoxGraphicsItemAdapter::setSnappingPlaneHeight(double value) {
    if (!hasSnappingPlane())
        unsupported("a snapping plane");
    m_box.setSnappingPlaneHeight(value);
}

// Section adapters

std::unique_ptr<EditableAxisUnalignedBoxGraphicsItemAdapter>
EditableAxisUnalignedBoxGraphicsItemAdapter::forView(int view, EditableAxisUnalignedBox& box) {
    if (view < 0 || view > 2)
        badIndex(view);
    return std::make_unique<EditableAxisUnalignedBoxGraphicsItemAdapter>(box, view);
}

EditableAxisUnalignedBoxGraphicsItemAdapter::EditableAxisUnalignedBoxGraphicsItemAdapter(EditableAxisUnalignedBox& box,
                                                                                         int view)
    : m_box(box), m_view(view) {
    connect(&box, &EditableAxisUnalignedBox::modelChanged, this,
            &EditableAxisUnalignedBoxGraphicsItemAdapter::modelChanged);
}

QPolygonF EditableAxisUnalignedBoxGraphicsItemAdapter::polygon() const {
    const QLineF line = m_box.line();
    const double top = m_box.value(EditableAxisUnalignedBox::ZMax);
    const double bottom = m_box.value(EditableAxisUnalignedBox::ZMin);
    // From the side, the band is the line's extent by the height range, and the offsets play no
    // part. A line perpendicular to the view's horizontal axis gives a polygon without width.
    if (m_view == 1)
        return QPolygonF({{line.x1(), top}, {line.x2(), top}, {line.x2(), bottom}, {line.x1(), bottom}});
    if (m_view == 2)
        return QPolygonF({{line.y1(), top}, {line.y2(), top}, {line.y2(), bottom}, {line.y1(), bottom}});
    const double right = m_box.value(EditableAxisUnalignedBox::RightOffset);
    const double left = m_box.value(EditableAxisUnalignedBox::LeftOffset);
    const double length = line.length();
    const QPolygonF band({{0, -right}, {length, -right}, {length, left}, {0, left}});
    // QTransform applies the operation added last first, so the band turns about p1 and then moves
    // there. QLineF::angle assumes y pointing down, hence the minus: a line from (0, 0) to (0, 5)
    // has angle 270, and rotating by -270 turns +x into +y.
    return QTransform().translate(line.x1(), line.y1()).rotate(-line.angle()).map(band);
}

double EditableAxisUnalignedBoxGraphicsItemAdapter::rotation() const {
    return m_view == 0 ? m_box.line().angle() : 0;
}

void EditableAxisUnalignedBoxGraphicsItemAdapter::setEdge(int edge, const QPointF& point) {
    if (edge != 2 && edge != 3)
        unsupported("this edge");
    if (m_view != 0) {
        m_box.setValue(edge == 2 ? EditableAxisUnalignedBox::ZMin : EditableAxisUnalignedBox::ZMax, point.y());
        return;
    }
    const QLineF line = m_box.line();
    // Drops a perpendicular from the point onto the line, taken as endless: for the line (0, 0) to
    // (10, 0) and the point (12, -4), the foot is (12, 0) and the offset 4. A line without length
    // has no intersection, and the offset stays as it was.
    const QLineF normal = line.normalVector().translated(point - line.p1());
    QPointF foot;
    if (line.intersects(normal, &foot) == QLineF::NoIntersection)
        return;
    m_box.setValue(edge == 2 ? EditableAxisUnalignedBox::LeftOffset : EditableAxisUnalignedBox::RightOffset,
                   QLineF(point, foot).length());
}

void EditableAxisUnalignedBoxGraphicsItemAdapter::moveBy(const QPointF& offset) {
    // In the side views the horizontal part of a drag is ignored and the section line stays put.
    if (m_view == 0)
        m_box.moveLineBy(offset);
    else
        m_box.moveHeightsBy(offset.y());
}

QLineF EditableAxisUnalignedBoxGraphicsItemAdapter::line() const {
    if (!hasLine())
        unsupported("the section line");
    return m_box.line();
}

void EditableAxisUnalignedBoxGraphicsItemAdapter::setLine(const QLineF& line) {
    if (!hasLine())
        unsupported("the section line");
    m_box.setLine(line);
}
