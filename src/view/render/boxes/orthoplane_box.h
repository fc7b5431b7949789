/// The box that defines an orthophoto on a custom plane: its plane face, width, height and depth make up the frame of
/// the calculation.
#pragma once

#include "view/camera/oriented_box.h"

#include <Eigen/Geometry>
#include <QObject>
#include <QPointF>

#include <array>
#include <optional>

class QMouseEvent;
class QvRenderAreaCamera;

/// Corners in world coordinates, laid out as those of `OrientedBox`. With O = c0 and the edge vectors A (width), B
/// (depth) and C (height): c1 = O + A, c2 = O + A + B, c3 = O + B, c4 = O + A + C, c5 = O + C, c6 = O + B + C, c7 = O +
/// A + B + C. The plane face is c0, c1, c4, c5, at depth 0.
class QvOrthoplaneBox : public QObject {
    Q_OBJECT

public:
    using Corners = std::array<Eigen::Vector3d, 8>;

    /// The CAD tool that draws the definition line.
    static constexpr int kDefinitionLineTool = 11;

    /// Five units wide, high and deep around `center`: width along +x, depth along +y, height along +z.
    void resetAround(const Eigen::Vector3d& center);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    const Corners& corners() const { return m_corners; }
    OrientedBox shape() const;
    /// Returns the centre of the box's axis-aligned bounds.
    Eigen::Vector3d boundingBox(Eigen::Vector3d& min, Eigen::Vector3d& max) const;

    /// c0.
    const Eigen::Vector3d& position() const { return m_corners[0]; }
    void setPosition(const Eigen::Vector3d& position);

    /// Width, height and depth.
    Eigen::Vector3d sizes() const;
    /// Ignored unless all three are positive.
    void setSizes(double width, double height, double depth);

    /// Turns the box half a turn about its vertical axis: the plane face goes to the far side.
    void flip();

    /// Maps x and y in [-1, 1] and z in [0, 1] onto the box, z = 0 being the plane face.
    Eigen::Matrix4d boxMatrix() const;

    /// The orthogonal matrix nearest to the one whose rows are the width, height and depth directions.
    Eigen::Matrix3d orientation() const;
    /// In degrees.
    void angles(double& yaw, double& pitch, double& roll) const;
    /// Turns the box about c0.
    void setAngles(double yaw, double pitch, double roll);

    /// Shapes the box on a definition line: with only `start`, a 5-unit box beside it; with both ends, a box centred
    /// on the line, as wide as its horizontal run, as high as its rise and a tenth of its run deep, with both ends on
    /// its edges.
    void fitToDefinitionLine(const Eigen::Vector3d& start, const std::optional<Eigen::Vector3d>& end);

    /// The edge or face that is dragged, else the one under the cursor. Never a corner.
    BoxElement highlightedElement() const { return m_grabbed.isValid() ? m_grabbed : m_hovered; }

    /// From the view, whose camera is given; ignored while the box is off.
    void mousePressEvent(QMouseEvent* event, const QvRenderAreaCamera& camera);
    void mouseMoveEvent(QMouseEvent* event, const QvRenderAreaCamera& camera);
    void mouseReleaseEvent(QMouseEvent* event, const QvRenderAreaCamera& camera);

    /// From the CAD controller: with `kDefinitionLineTool` the definition line starts, with any other tool it ends,
    /// and an unconfirmed one gives the box back its shape from before.
    void onToolSwitched(int tool);
    /// The point of a cloud or surface under the cursor, in the world, while the definition line is drawn.
    void onHoveredPoint(const Eigen::Vector3d& point);
    bool isDefiningLine() const { return m_definitionLine.has_value(); }

Q_SIGNALS:
    void changed();
    void definitionLineConfirmed();

private:
    struct DefinitionLine {
        std::optional<Eigen::Vector3d> start;
        std::optional<Eigen::Vector3d> end;
    };

    void updateHover(const QPointF& position, const QvRenderAreaCamera& camera);
    BoxElement pick(const QPointF& position, const QvRenderAreaCamera& camera) const;
    void dragBy(const QPointF& pixels, Qt::KeyboardModifiers modifiers, const QvRenderAreaCamera& camera);
    void rotateAboutEdge(int edge, double degrees);
    /// `shift` runs along the face's normal; the face stops short of the far side. With `pair` the opposite face
    /// moves too.
    void moveFace(int face, Eigen::Vector3d shift, bool pair);

    /// Moves a face along its inward direction so that it lies `distance` from the face opposite to it.
    void setFaceDistance(int face, double distance);

    Corners m_corners{};
    bool m_enabled = false;
    BoxElement m_grabbed;
    BoxElement m_hovered;
    QPointF m_lastMousePosition;
    std::optional<QPointF> m_pressPosition; ///< Of the last left press, to tell a click from a drag.
    std::optional<DefinitionLine> m_definitionLine;
    std::optional<Corners> m_savedCorners; ///< From before the definition line, restored when it is not confirmed.
};
