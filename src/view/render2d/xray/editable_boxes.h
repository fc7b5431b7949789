/// The boxes that define a new X-ray view while the user edits them in the top, front and right views: the layout
/// box, axis-aligned with a snapping plane inside its height, and the section box, a vertical band along a line drawn
/// in the top view with a height range and an offset on each side of the line.
///
/// A box matrix has the half-axes U, V, W of the view's box as its first three columns and the centre of its front
/// face as its fourth (see `PointCloudXray`); the plane offset is how deep in it the snapping plane lies. World
/// coordinates are those of the X-ray, after its transform. Each box has one adapter per standard view that shows it
/// in that view's plane coordinates; an operation that a view does not offer throws `std::logic_error`, and a bad
/// index `std::out_of_range`. GUI thread only.
#pragma once

#include "view/render2d/xray/tool_model.h"

#include <Eigen/Core>
#include <QLineF>
#include <QObject>
#include <QPolygonF>
#include <QRectF>

#include <memory>

class EditableAxisAlignedBox : public XrayToolModel {
    Q_OBJECT

public:
    /// Bound indices.
    enum Bound { XMin = 0, XMax = 1, YMin = 2, YMax = 3, ZMin = 4, ZMax = 5 };

    /// The snapping plane starts halfway up.
    EditableAxisAlignedBox(const Eigen::Vector3d& minimum, const Eigen::Vector3d& maximum, QObject* parent = nullptr);

    const Eigen::Vector3d& minimum() const { return m_minimum; }
    const Eigen::Vector3d& maximum() const { return m_maximum; }
    double bound(int index) const;
    /// A minimum never passes its maximum, nor the reverse; z min stays below the plane and z max above it.
    void setBound(int index, double value);
    double snappingPlaneHeight() const { return m_plane; }
    /// Clamped into the box's heights.
    void setSnappingPlaneHeight(double value);
    /// Moves the box and the plane.
    void moveBy(const Eigen::Vector3d& offset);
    /// From a view's box matrix and plane offset.
    void setFromView(const Eigen::Matrix4d& box, double planeOffset);

private:
    Eigen::Vector3d m_minimum;
    Eigen::Vector3d m_maximum;
    double m_plane = 0;
};

class EditableAxisUnalignedBox : public XrayToolModel {
    Q_OBJECT

public:
    /// Value indices.
    enum Value { RightOffset = 0, LeftOffset = 1, ZMin = 2, ZMax = 3 };

    using XrayToolModel::XrayToolModel;

    double value(int index) const;
    /// Offsets are never negative; the heights do not cross.
    void setValue(int index, double value);
    /// The section line, world x and y; the right side is on the right when walking from p1 to p2.
    QLineF line() const { return m_line; }
    void setLine(const QLineF& line);
    void moveLineBy(const QPointF& offset) { setLine(m_line.translated(offset)); }
    void moveHeightsBy(double offset);
    /// The box matrix of the band: it looks from the right side to the left.
    Eigen::Matrix4d sectionBox() const;
    void setFromView(const Eigen::Matrix4d& box, double planeOffset);

private:
    QLineF m_line;
    double m_zMin = 0;
    double m_zMax = 0;
    double m_rightOffset = 0;
    double m_leftOffset = 0;
};

/// A layout box as one standard view shows it: front (x right, z up), right (y, z) or top (x, y).
class EditableAxisAlignedBoxGraphicsItemAdapter : public QObject {
    Q_OBJECT

public:
    /// `view` is 0 top, 1 front or 2 right; others throw `std::out_of_range`.
    static std::unique_ptr<EditableAxisAlignedBoxGraphicsItemAdapter> forView(int view, EditableAxisAlignedBox& box);

    EditableAxisAlignedBoxGraphicsItemAdapter(EditableAxisAlignedBox& box, int horizontal, int vertical);

    /// From (left, top) to (right, bottom), top being the larger coordinate.
    QRectF rect() const;
    /// Edge 0 left, 1 right, 2 bottom, 3 top.
    void setEdge(int edge, double value);
    void moveBy(const QPointF& offset);
    bool hasSnappingPlane() const { return m_vertical == 2; }
    double snappingPlaneHeight() const;
    void setSnappingPlaneHeight(double value);
    QString label() const { return {}; }
    EditableAxisAlignedBox& box() const { return m_box; }

Q_SIGNALS:
    void modelChanged();

private:
    EditableAxisAlignedBox& m_box;
    int m_horizontal; ///< The world axis along the view's x.
    int m_vertical;
};

/// A section box as one standard view shows it.
class EditableAxisUnalignedBoxGraphicsItemAdapter : public QObject {
    Q_OBJECT

public:
    static std::unique_ptr<EditableAxisUnalignedBoxGraphicsItemAdapter> forView(int view,
                                                                                EditableAxisUnalignedBox& box);

    EditableAxisUnalignedBoxGraphicsItemAdapter(EditableAxisUnalignedBox& box, int view);

    QPolygonF polygon() const;
    /// Degrees: the line's angle in the top view, else 0.
    double rotation() const;
    /// Edge 2: the bottom (z min) or, in the top view, the left offset; edge 3: the top or the right offset.
    void setEdge(int edge, const QPointF& point);
    void moveBy(const QPointF& offset);
    bool hasLine() const { return m_view == 0; }
    QLineF line() const;
    void setLine(const QLineF& line);
    QString label() const { return {}; }
    EditableAxisUnalignedBox& box() const { return m_box; }

Q_SIGNALS:
    void modelChanged();

private:
    EditableAxisUnalignedBox& m_box;
    int m_view;
};
