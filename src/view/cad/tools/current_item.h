/// The controller's current item: the holder of `RenderUtility::GeometryDataCurrentItem` with the operations that
/// set it, the write-through by which property edits reach the copy and the stored element, the property panel's
/// accessors (item side) and the snapshots of the triangulation view. Reached as `cad::Controller::CurrentItem`.
///
/// The reference to a stored element is checked by uid before every use: when the element moved to another index
/// the reference follows it; when it is gone, nothing stored is read or written. GUI thread only.
#pragma once

#include "view/cad/tools/element_properties.h"
#include "view/cad/tools/geometry_data_current_item.h"

#include <optional>
#include <vector>

class MorvaneGeometryData;

namespace cad {

class Controller;

/// The geometry of the current item as the triangulation view works on it.
struct CurrentItemSnapshot {
    /// Keys of the element classes; compared only for equality.
    enum Kind : std::uint64_t {
        NoItem = 0,
        LineKind = 1,
        MeasurementKind = 2,
        CircleKind = 3,
        PointKind = 4,
        IntersectSegmentKind = 5
    };

    std::uint64_t kind = NoItem;
    std::int64_t uid = kNoUid;
    Origin origin = Origin::Zero();
    std::vector<drawing::Vertex> vertices; ///< Relative to `origin`.
    int vertexIndex = 0;
    bool closed = false;
};

class ControllerCurrentItem : public RenderUtility::GeometryDataCurrentItem,
                              public ElementProperties<ControllerCurrentItem> {
public:
    using Line = drawing::Line;
    using Measurement = drawing::Measurement;
    using Circle = drawing::Circle;
    using Point = drawing::Point;
    using SimplePoint = RenderUtility::SimplePoint;
    using PolylineSegment = RenderUtility::PolylineSegment;

    explicit ControllerCurrentItem(Controller* controller) : controller(controller) {}

    // Replacing the item; none of these emits.

    void setLine(const Line& line, const Origin& origin, ElementReference reference);
    void setMeasurement(const Measurement& measurement, const Origin& origin, ElementReference reference);
    void setLineVertex(const Line& line, const Origin& origin, int index, int vertex, bool moving, bool ucs);
    void setLineVertex(const Line& line, const Origin& origin, ElementReference reference, int vertex, bool moving,
                       bool ucs);
    void setMeasurementVertex(const Measurement& measurement, const Origin& origin, int index, int vertex, bool moving,
                              bool ucs);
    void setMeasurementVertex(const Measurement& measurement, const Origin& origin, ElementReference reference,
                              int vertex, bool moving, bool ucs);
    void setCircle(const Circle& circle, const Origin& origin, ElementReference reference,
                   const std::array<SimplePoint, 2>& radiusGuide, bool moving);
    void setPoint(const Point& point, const Origin& origin, int index, bool moving);
    void setIntersect(const PolylineSegment& segment, const Origin& origin, int kind, int index,
                      const SimplePoint& point);
    void reset() { item.reset(); }

    // Write-through: the edit runs on the copy and, for a stored element, on a fresh copy of that element, which
    // the CAD data then stores; last `currentItemChanged()`. False, without a signal, for an item of another kind.

    bool applyToCurrentLine(const std::function<void(Line&)>& edit);
    bool applyToCurrentMeasurement(const std::function<void(Measurement&)>& edit);
    bool applyToCurrentCircle(const std::function<void(Circle&)>& edit);
    bool applyToCurrentPoint(const std::function<void(Point&)>& edit);
    /// The edit also learns the origin of the copy it edits: the item's, or the CAD data's for the stored one.
    template <class K>
    bool applyToCurrent(const std::function<void(K&, const Origin&)>& edit);

    /// The index of the stored element that the item edits, after following it by uid; -1 when there is none.
    int storedIndex() const;
    /// Follows a moved element; false when the item edits a stored element that is gone.
    bool followStoredElement();

    // Item side of the property panel (the shared attributes come from `ElementProperties`)

    /// A stored line, circle or measurement, or a point.
    bool isActive() const;
    bool isLine() const;
    bool isCircle() const;
    bool isPoint() const;
    bool isMeasurement() const;

    bool closed() const;
    void setClosed(bool closed);
    float circleRadius() const;
    void setCircleRadius(float radius);
    /// NaN without a line or measurement.
    double length2D() const;
    double length3D() const;
    std::optional<double> area2D() const;
    std::optional<double> area3D() const;
    double circumference() const;
    QString pointName() const;
    void setPointName(const QString& name);

    int vertexCount() const;
    /// The selected vertex of a vertex item (the last one while a new polyline is drawn); -1 otherwise.
    int selectedVertex() const;
    /// Asks the machine to pick vertex `vertex` of the current stored line or measurement, or to drop the pick.
    void selectVertex(int vertex);
    /// Absolute: the selected vertex, the centre or the location; zero for none.
    Eigen::Vector3d position() const;
    void setPosition(const Eigen::Vector3d& position);

    // Snapshots

    CurrentItemSnapshot makeSnapshot() const;
    /// Writes the snapshot's vertices back when it still describes the current item.
    bool applySnapshot(const CurrentItemSnapshot& snapshot);

    // For `ElementProperties`

    template <class T>
    const T* part() const {
        return element<T>();
    }
    template <class T>
    void edit(const std::function<void(T&)>& change);
    const MorvaneGeometryData& geometryData() const;

    Controller* controller;

private:
    MorvaneGeometryData& data() const;
    const drawing::AbstractPolyline* polyline() const;
    template <class K>
    bool applyToKind(const std::function<void(K&)>& edit) {
        return applyToCurrent<K>([&edit](K& element, const Origin&) { edit(element); });
    }
    template <class VertexItem, class ElementItem, class Event>
    void selectPolylineVertex(int vertex, int selectType, int clearType);
};

template <class T>
void ControllerCurrentItem::edit(const std::function<void(T&)>& change) {
    const auto apply = [&change]<class K>(K& element) {
        if constexpr (std::is_base_of_v<T, K>)
            change(element);
    };
    if constexpr (std::is_base_of_v<T, Line>)
        if (applyToKind<Line>([&](Line& element) { apply(element); }))
            return;
    if constexpr (std::is_base_of_v<T, Measurement>)
        if (applyToKind<Measurement>([&](Measurement& element) { apply(element); }))
            return;
    if constexpr (std::is_base_of_v<T, Circle>)
        if (applyToKind<Circle>([&](Circle& element) { apply(element); }))
            return;
    if constexpr (std::is_base_of_v<T, Point>)
        applyToKind<Point>([&](Point& element) { apply(element); });
}

} // namespace cad
