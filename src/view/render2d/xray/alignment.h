/// The state of one X-ray alignment, drawn as an axis cross in one standard view: where the cross stands, how long
/// its arms are and at which angle they point, counter-clockwise on the screen from the view's horizontal axis. The
/// item places it by two clicks and lets the user drag its three handles; Return confirms, Escape cancels.
/// Positions are in the item's coordinates, the view's plane coordinates. GUI thread only.
#pragma once

#include "view/render2d/items/base_graphics_object.h"
#include "view/render2d/xray/box_items.h"
#include "view/render2d/xray/tool_model.h"

namespace QvXrayRenderUtility {

class AlignmentModel : public XrayToolModel {
    Q_OBJECT

public:
    /// `view` is 0 top, 1 front, 2 right.
    explicit AlignmentModel(int view, QObject* parent = nullptr) : XrayToolModel(parent), m_view(view) {}

    int view() const { return m_view; }
    double length() const { return m_length; }
    void setLength(double length) { m_length = length; }
    /// Degrees.
    double angle() const { return m_angle; }
    void setAngle(double angle);
    QPointF position() const { return m_position; }
    void setPosition(const QPointF& position);
    /// Sets length and angle at once and emits one `modelChanged`.
    void setArm(double length, double angle);

private:
    int m_view;
    double m_length = 5.0;
    double m_angle = 0;
    QPointF m_position;
};

class AlignmentGraphicsItem : public Render2d::BaseGraphicsObject, public TwoClickInitializableItem {
    Q_OBJECT

public:
    /// Holds the drawn cross; replaced at every change so that no earlier drawing lingers.
    class AxisCrossItem : public Render2d::BaseGraphicsObject {
    public:
        using BaseGraphicsObject::BaseGraphicsObject;
        void clearChildren();
    };

    /// The model is not owned.
    explicit AlignmentGraphicsItem(AlignmentModel& model, QGraphicsItem* parent = nullptr);

    void moveFirstPoint(const QPointF& point) override { m_model.setPosition(point); }
    void moveSecondPoint(const QPointF& point) override;

Q_SIGNALS:
    void positionChanged(QPointF position);
    void angleChanged(double angle);

protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateFromModel();
    /// Length and angle of the arm from the position to `point`.
    std::pair<double, double> armTo(const QPointF& point) const;

    AlignmentModel& m_model;
    AxisCrossItem* m_cross;
    CircleHandleItem* m_centre;
    CircleHandleItem* m_axis;
    CircleHandleItem* m_normal;
};

} // namespace QvXrayRenderUtility
