/// Drives the tool flows as the view does: gestures as clusters of snapper events at absolute positions, each seen
/// from a view origin of its own, and keys and buttons.
#pragma once

#include "view/cad/tools/controller_fixture.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace cadtest {

/// View origins some 100 m from the drawing's and from each other: the view centre moves at every fit.
inline const Origin kFirstView(512100.0, 5421000.0, 300.0);
inline const Origin kSecondView(512100.0, 5421100.0, 320.0);

/// An absolute position near the drawing's origin.
inline Eigen::Vector3d near(double x, double y, double z) {
    return kDataOrigin + Eigen::Vector3d(x, y, z);
}

inline RenderUtility::SimplePoint relative(const Eigen::Vector3d& absolute, const Origin& origin) {
    RenderUtility::SimplePoint point;
    point.position = (absolute - origin).cast<float>();
    return point;
}

inline int typeOf(const cad::SnapperTypes& types, cad::Group group) {
    switch (group) {
    case cad::Hover:
        return types.hover;
    case cad::Leave:
        return types.leave;
    case cad::Click:
        return types.click;
    case cad::DoubleClick:
        return types.doubleClick;
    default:
        return types.miss;
    }
}

/// A snapped position on nothing of the drawing: a cloud point.
inline QEvent* cloudPoint(cad::Group group, const Eigen::Vector3d& at, const Origin& origin = kFirstView,
                          int modifiers = 0) {
    return new cad::CloudPointEvent(typeOf(cad::eventTypes().cloudPoint, group), relative(at, origin), origin, 0.5f,
                                    modifiers);
}

inline QEvent* lineEvent(cad::Group group, int index, int vertexA, const Eigen::Vector3d& at, bool current = false,
                         int modifiers = 0, const Origin& origin = kFirstView) {
    return new cad::GeomdataLineEvent(typeOf(cad::eventTypes().line, group), relative(at, origin), origin, 0.4f,
                                      modifiers, current, index, vertexA, vertexA + 1);
}

inline QEvent* lineVertexEvent(cad::Group group, int index, int vertex, const Eigen::Vector3d& at, bool current = false,
                               int modifiers = 0, const Origin& origin = kFirstView) {
    return new cad::GeomdataLineVertexEvent(typeOf(cad::eventTypes().lineVertex, group), relative(at, origin), origin,
                                            0.3f, modifiers, current, index, vertex);
}

inline QEvent* measurementEvent(cad::Group group, int index, int vertexA, const Eigen::Vector3d& at,
                                const Origin& origin = kFirstView) {
    return new cad::GeomdataMeasurementEvent(typeOf(cad::eventTypes().measurement, group), relative(at, origin), origin,
                                             0.4f, 0, false, index, vertexA, vertexA + 1);
}

inline QEvent* measurementVertexEvent(cad::Group group, int index, int vertex, const Eigen::Vector3d& at,
                                      bool current = false, const Origin& origin = kFirstView) {
    return new cad::GeomdataMeasurementVertexEvent(typeOf(cad::eventTypes().measurementVertex, group),
                                                   relative(at, origin), origin, 0.3f, 0, current, index, vertex);
}

inline QEvent* circleEvent(cad::Group group, int index, const Eigen::Vector3d& at, bool current = false,
                           int modifiers = 0) {
    return new cad::GeomdataCircleEvent(typeOf(cad::eventTypes().circle, group), relative(at, kFirstView), kFirstView,
                                        0.4f, modifiers, current, index);
}

inline QEvent* circleCenterEvent(cad::Group group, int index, const Eigen::Vector3d& at, bool current = false) {
    return new cad::GeomdataCircleCenterEvent(typeOf(cad::eventTypes().circleCenter, group), relative(at, kFirstView),
                                              kFirstView, 0.3f, 0, current, index);
}

inline QEvent* pointEvent(cad::Group group, int index, const Eigen::Vector3d& at, bool current = false,
                          int modifiers = 0) {
    return new cad::GeomdataPointEvent(typeOf(cad::eventTypes().point, group), relative(at, kFirstView), kFirstView,
                                       0.2f, modifiers, current, index);
}

/// Every element's uid and absolute coordinates, to see that nothing changed.
std::vector<double> contentsOf(const MorvaneGeometryData& data);

/// The length in space of all lines (or measurements), closing segments included.
double totalLength(const MorvaneGeometryData& data, bool measurements = false);

/// Absolute position of vertex `vertex` of a stored polyline.
inline Eigen::Vector3d vertexOf(const MorvaneGeometryData& data, const drawing::AbstractPolyline& polyline,
                                int vertex) {
    return polyline.vertices[vertex].position.cast<double>() + data.origin();
}

class FlowTest : public ControllerTest {
protected:
    void SetUp() override { start(); }

    /// A move of the pointer onto `event`, then a click on the same place.
    void hoverAndClick(QEvent* hovered, QEvent* clicked) {
        post({hovered});
        post({clicked});
    }
    void release(int key, Qt::KeyboardModifiers modifiers = {}) { postKey(QEvent::KeyRelease, key, modifiers); }
    void postMouseAt(QEvent::Type type, Qt::MouseButton button, const QPointF& position,
                     Qt::KeyboardModifiers modifiers = {}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        post({new QMouseEvent(type, position, button, held, modifiers)});
    }
    /// Clicks on cloud points at `points`, each hovered first, alternating the two view origins.
    void clickThrough(const std::vector<Eigen::Vector3d>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Origin& origin = i % 2 == 0 ? kFirstView : kSecondView;
            hoverAndClick(cloudPoint(cad::Hover, points[i], origin), cloudPoint(cad::Click, points[i], origin));
        }
    }
};

} // namespace cadtest
