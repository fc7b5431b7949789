/// The events that drive the CAD tool controller's state machine: its event types and the snapper events. The gesture
/// groups are in `snap_groups.h`, the requests of the controller to its machine in `machine_requests.h`.
///
/// Every event type is registered with Qt on first use of `eventTypes()` and kept for the life of the process; the
/// numbers are whatever Qt hands out, so they are compared only with each other. The events are plain records: what
/// one means is decided by the predicates and transitions that look at it.
///
/// Ownership: an event belongs to whoever holds it until it is posted; then the state machine owns it. A cluster owns
/// the snapper events inside it. GUI thread only, except `eventTypes()` and `snapGroup`, which any thread may call.
#pragma once

#include "view/cad/tools/cad_types.h"
#include "view/cad/tools/machine_requests.h"
#include "view/cad/tools/snap_groups.h"

#include <QEvent>
#include <QList>

#include <array>
#include <cstdint>

class QKeyEvent;
class QMouseEvent;

namespace cad {

/// Every registered type. `LineHoverType` is `line.hover`, `ToolSwitchTypes[3]` is `toolSwitch[3]`, and so on.
struct EventTypes {
    std::array<int, 15> toolSwitch{}; ///< By tool id.
    int moveStart = 0;
    int copyStart = 0;
    int planeDefinitionEnter = 0;
    int planeDefinitionLeave = 0;

    int currentItemLayerMissing = 0;
    int currentLayerLocked = 0;
    int currentLayerHidden = 0;
    /// Posted when the element that the current item edits is gone from the CAD data.
    int currentItemLost = 0;

    int lineVertexSelect = 0;
    int lineVertexClear = 0;
    int measurementVertexSelect = 0;
    int measurementVertexClear = 0;

    int snapperEventCluster = 0;

    SnapperTypes line, lineMidpoint, lineVertex;
    SnapperTypes measurement, measurementMidpoint, measurementVertex;
    SnapperTypes perpendicular; ///< Shared by line and measurement perpendiculars.
    SnapperTypes circle, circleCenter, point;
    SnapperTypes extend, trim;
    SnapperTypes cachedItem, ucsExtrusion;
    SnapperTypes cloudPoint, cloudPicker, triangleArea, volumeSurface;
};

const EventTypes& eventTypes();

// Snapper events

using RenderUtility::SimplePoint;

/// What a snapper found under the pointer. `point` is relative to `origin`; `depth` is the window depth of the
/// absolute point (smaller is nearer), positive infinity for a "nothing" event.
class SnapperEventBase : public QEvent {
public:
    SnapperEventBase(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers)
        : QEvent(QEvent::Type(type)),
          group(snapGroup(type)),
          point(point),
          origin(origin),
          depth(depth),
          modifiers(modifiers) {}

    Eigen::Vector3d absolute() const { return point.position.cast<double>() + origin; }

    int group = NoGroup;
    SimplePoint point;
    Origin origin = Origin::Zero();
    float depth = 0;
    int modifiers = 0; ///< Qt's keyboard modifiers of the gesture.
};

/// The lists of the CAD data that element events refer to; they keep the event families apart as classes.
enum class ElementFamily { Line, Measurement, Circle, Point };
/// What was snapped on an element, where two classes of one family carry the same fields.
enum class SnapRole { Segment, Midpoint, Rim, Centre };

/// The base of the events on one element of the CAD data, or on the current item when `currentItem` is set.
/// `index` is into the CAD data's list of that family, -1 in a "nothing" event.
template <ElementFamily Family>
class GeomdataElementEventBase : public SnapperEventBase {
public:
    bool currentItem = false;
    int index = -1;

protected:
    GeomdataElementEventBase(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                             bool currentItem, int index)
        : SnapperEventBase(type, point, origin, depth, modifiers), currentItem(currentItem), index(index) {}
};

using GeomdataLineEventBase = GeomdataElementEventBase<ElementFamily::Line>;
using GeomdataMeasurementEventBase = GeomdataElementEventBase<ElementFamily::Measurement>;
using GeomdataCircleEventBase = GeomdataElementEventBase<ElementFamily::Circle>;

/// On the segment from `vertexA` to `vertexB`, or at its midpoint.
template <class Base, SnapRole Role>
class GeomdataSegmentEvent : public Base {
public:
    GeomdataSegmentEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                         bool currentItem, int index, int vertexA, int vertexB)
        : Base(type, point, origin, depth, modifiers, currentItem, index), vertexA(vertexA), vertexB(vertexB) {}

    int vertexA = -1;
    int vertexB = -1;
};

template <class Base>
class GeomdataVertexEvent : public Base {
public:
    GeomdataVertexEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                        bool currentItem, int index, int vertex)
        : Base(type, point, origin, depth, modifiers, currentItem, index), vertex(vertex) {}

    int vertex = -1;
};

/// An event with no fields beyond its family's.
template <class Base, SnapRole Role>
class GeomdataPlainElementEvent : public Base {
public:
    GeomdataPlainElementEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                              bool currentItem, int index)
        : Base(type, point, origin, depth, modifiers, currentItem, index) {}
};

using GeomdataLineEvent = GeomdataSegmentEvent<GeomdataLineEventBase, SnapRole::Segment>;
using GeomdataLineMidpointEvent = GeomdataSegmentEvent<GeomdataLineEventBase, SnapRole::Midpoint>;
using GeomdataLineVertexEvent = GeomdataVertexEvent<GeomdataLineEventBase>;
using GeomdataMeasurementEvent = GeomdataSegmentEvent<GeomdataMeasurementEventBase, SnapRole::Segment>;
using GeomdataMeasurementMidpointEvent = GeomdataSegmentEvent<GeomdataMeasurementEventBase, SnapRole::Midpoint>;
using GeomdataMeasurementVertexEvent = GeomdataVertexEvent<GeomdataMeasurementEventBase>;
/// A point on the rim.
using GeomdataCircleEvent = GeomdataPlainElementEvent<GeomdataCircleEventBase, SnapRole::Rim>;
using GeomdataCircleCenterEvent = GeomdataPlainElementEvent<GeomdataCircleEventBase, SnapRole::Centre>;
using GeomdataPointEvent = GeomdataPlainElementEvent<GeomdataElementEventBase<ElementFamily::Point>, SnapRole::Centre>;

/// The foot of a perpendicular on the segment from `vertexA` to `vertexB`.
class GeomdataPerpendicularEvent : public SnapperEventBase {
public:
    bool currentItem = false;
    int vertexA = -1;
    int vertexB = -1;

protected:
    GeomdataPerpendicularEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                               bool currentItem, int vertexA, int vertexB)
        : SnapperEventBase(type, point, origin, depth, modifiers),
          currentItem(currentItem),
          vertexA(vertexA),
          vertexB(vertexB) {}
};

/// Line and measurement perpendiculars share their event types and differ only in class.
template <ElementFamily Family>
class GeomdataFamilyPerpendicularEvent : public GeomdataPerpendicularEvent {
public:
    GeomdataFamilyPerpendicularEvent(int type, const SimplePoint& point, const Origin& origin, float depth,
                                     int modifiers, bool currentItem, int vertexA, int vertexB, int index)
        : GeomdataPerpendicularEvent(type, point, origin, depth, modifiers, currentItem, vertexA, vertexB),
          index(index) {}

    int index = -1;
};

using GeomdataLinePerpendicularEvent = GeomdataFamilyPerpendicularEvent<ElementFamily::Line>;
using GeomdataMeasurementPerpendicularEvent = GeomdataFamilyPerpendicularEvent<ElementFamily::Measurement>;

/// A candidate of the trim or extend tool: `kind` 1 line, 2 measurement (0 in a "nothing" event).
class GeomdataFunctionsBaseEvent : public SnapperEventBase {
public:
    int kind = 0;
    int index = -1;
    int vertexA = -1;
    int vertexB = -1;

protected:
    GeomdataFunctionsBaseEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                               int kind, int index, int vertexA, int vertexB)
        : SnapperEventBase(type, point, origin, depth, modifiers),
          kind(kind),
          index(index),
          vertexA(vertexA),
          vertexB(vertexB) {}
};

/// `point` is the new position of the end vertex `vertexA`; `vertexB` is the vertex number just beyond that end
/// (-1 before the first vertex, n after the last of n).
class GeomdataExtendEvent : public GeomdataFunctionsBaseEvent {
public:
    GeomdataExtendEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers, int kind,
                        int index, int vertexA, int vertexB)
        : GeomdataFunctionsBaseEvent(type, point, origin, depth, modifiers, kind, index, vertexA, vertexB) {}
};

/// The piece from `cutA` to `cutB`, between vertices `vertexA` and `vertexB`, is to be removed.
class GeomdataTrimEvent : public GeomdataFunctionsBaseEvent {
public:
    GeomdataTrimEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers, int kind,
                      int index, int vertexA, int vertexB, const SimplePoint& cutA, const SimplePoint& cutB)
        : GeomdataFunctionsBaseEvent(type, point, origin, depth, modifiers, kind, index, vertexA, vertexB),
          cutA(cutA),
          cutB(cutB) {}

    SimplePoint cutA;
    SimplePoint cutB;
};

/// A guide line from `start` to `end` (a copy of `point`), both relative to `origin`.
class LineEventBase : public SnapperEventBase {
public:
    SimplePoint start;
    SimplePoint end;

protected:
    LineEventBase(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                  const SimplePoint& start)
        : SnapperEventBase(type, point, origin, depth, modifiers), start(start), end(point) {}
};

/// A guide line from a tracking position; `key` names the position, -1 (all bits) in a "nothing" event.
class GeomdataCachedItemEvent : public LineEventBase {
public:
    GeomdataCachedItemEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                            const SimplePoint& start, std::uint64_t key, bool flag)
        : LineEventBase(type, point, origin, depth, modifiers, start), key(key), flag(flag) {}

    std::uint64_t key = ~std::uint64_t(0);
    bool flag = true;
};

class GeomdataUCSExtrusionEvent : public LineEventBase {
public:
    GeomdataUCSExtrusionEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                              const SimplePoint& start)
        : LineEventBase(type, point, origin, depth, modifiers, start) {}
};

/// Where two guide lines cross. Made while a transition selects, with the type of `first`; it points into the cluster
/// and never outlives it.
class GeomdataIntersectionEvent : public SnapperEventBase {
public:
    GeomdataIntersectionEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                              const LineEventBase* first, const LineEventBase* second)
        : SnapperEventBase(type, point, origin, depth, modifiers), first(first), second(second) {}

    const LineEventBase* first = nullptr;
    const LineEventBase* second = nullptr;
};

class CloudPointEvent : public SnapperEventBase {
public:
    using SnapperEventBase::SnapperEventBase;
};

class CloudPickerEvent : public SnapperEventBase {
public:
    using SnapperEventBase::SnapperEventBase;
};

class TriangleAreaEvent : public SnapperEventBase {
public:
    using SnapperEventBase::SnapperEventBase;
};

/// The two values of the volume surface under the pointer (0 and 0 in its leave event).
class VolumeSurfaceEvent : public SnapperEventBase {
public:
    VolumeSurfaceEvent(int type, const SimplePoint& point, const Origin& origin, float depth, int modifiers,
                       double before, double after)
        : SnapperEventBase(type, point, origin, depth, modifiers), before(before), after(after) {}

    double before = 0;
    double after = 0;
};

/// A copy of a key, mouse or programmatic vertex event as its own class; null for any other event.
QEvent* copyInputEvent(const QEvent& event);

} // namespace cad
