// The inner flows of the tools: their child states and the transitions between them. Within a state the
// transition added first wins, so the order of the calls below is part of each flow.

#include "view/cad/tools/machine_builder.h"

#include "view/cad/tools/polyline_kinds.h"

#include <climits>

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;
using PointCallback = MachineBuilder::PointCallback;

/// The snapper event classes of the lines and measurements, for flows written once for both.
template <class K>
struct EventsOf;

// The templates below name these aliases through `EventsOf<K>`, so both specialisations have to
// offer the same names.
template <>
struct EventsOf<Line> {
    using Segment = GeomdataLineEvent;
    using Midpoint = GeomdataLineMidpointEvent;
    using Vertex = GeomdataLineVertexEvent;
    using Perpendicular = GeomdataLinePerpendicularEvent;
};

template <>
struct EventsOf<Measurement> {
    using Segment = GeomdataMeasurementEvent;
    using Midpoint = GeomdataMeasurementMidpointEvent;
    using Vertex = GeomdataMeasurementVertexEvent;
    using Perpendicular = GeomdataMeasurementPerpendicularEvent;
};

/// Matches no element index.
constexpr int kNoCurrentElement = INT_MIN;

/// The index by which events name the current item's element of kind K: its stored index, -1 while it is drawn.
template <class K>
int currentIndexOf(const Controller& controller) {
    // -1 would be a wrong answer here, since it names an element that is being drawn; INT_MIN
    // keeps events with index -1 from matching when there is no such element.
    if (!controller.currentItem().element<K>())
        return kNoCurrentElement;
    return controller.currentItem().storedIndex();
}

/// The event is on the current item's element of kind K.
template <class K, class E>
bool onCurrent(const Controller& controller, const E& event) {
    // Either sign is enough. With stored element 7 as the current one, an event with index 7
    // matches even if its flag is not set, and an event with index 3 matches only through the
    // flag.
    return event.currentItem || event.index == currentIndexOf<K>(controller);
}

bool ctrlHeld(const SnapperEventBase& event) {
    return (event.modifiers & Qt::ControlModifier) != 0;
}

bool altHeld(const SnapperEventBase& event) {
    return (event.modifiers & Qt::AltModifier) != 0;
}

Predicate::Ptr withCtrl(bool held) {
    return whenA<SnapperEventBase>([held](const SnapperEventBase& event) { return ctrlHeld(event) == held; });
}

/// A click on a snapped position of any class.
FilterSelector::Ptr snappedClick(const FilterSelector::Plain& selector, Predicate::List further = {}) {
    // `further` is this function's own copy, so the caller's list is not changed by the insertion.
    further.insert(further.begin(), inGroup<Click>());
    return selectingA<SnapperEventBase>(extended(selector, std::move(further)));
}

// Narrows `selector` to events of class E that also meet `further`. Unlike `snappedClick` it adds
// no gesture of its own, so a caller that wants only clicks or only hovers must put the group into
// `further`.
template <class E>
FilterSelector::Ptr selectedIn(const FilterSelector::Plain& selector, Predicate::List further) {
    return selectingA<E>(extended(selector, std::move(further)));
}

/// The vertex that follows the pointer in the current item of kind K, or -1.
template <class K>
int activeVertexOf(const Controller& controller) {
    // The item is null when the current item is something else, such as a whole element without a
    // chosen vertex. Callers test for a negative result before they calculate with it.
    const auto* item = controller.currentItem().itemAs<typename PolylineKind<K>::VertexItem>();
    return item ? item->vertex : -1;
}

/// Leaves out the events on the current polyline next to its floating or moving vertex: the two segments that meet
/// there and their midpoints, the neighbouring vertices and the vertex itself, and with `perpendiculars` the feet
/// on the segments within one vertex of it. Without a vertex item of kind K nothing is left out.
template <class K>
Predicate::List nearActiveVertex(const Controller* controller, bool perpendiculars) {
    using Events = EventsOf<K>;
    // The current-item flag names the element already; its index may be the stored one or -1.
    const auto active = [controller](bool isCurrent) {
        // Read anew for each event: the predicates are built once with the flow, while the active
        // vertex changes as the user works. INT_MIN stands for both "no active vertex" and "event
        // on another element".
        const int vertex = activeVertexOf<K>(*controller);
        return vertex >= 0 && isCurrent ? vertex : INT_MIN;
    };
    const auto awayFromSegment = [active](const auto& event) {
        const int vertex = active(event.currentItem);
        // With active vertex 3 the segments 2-3 and 3-4 are left out, while 1-2 and 4-5 stay.
        return vertex == INT_MIN || (event.vertexA != vertex && event.vertexB != vertex);
    };
    Predicate::List exclusions{
        whenA<typename Events::Segment>(awayFromSegment),
        whenA<typename Events::Midpoint>(awayFromSegment),
        whenA<typename Events::Vertex>([active](const typename Events::Vertex& event) {
            const int vertex = active(event.currentItem);
            // With active vertex 3 the vertices 2, 3 and 4 are left out. The sentinel has to be
            // tested first, because subtracting INT_MIN from a vertex number would overflow.
            return vertex == INT_MIN || std::abs(event.vertex - vertex) > 1;
        }),
    };
    if (perpendiculars)
        exclusions.push_back(whenA<typename Events::Perpendicular>([controller](const auto& event) {
            const int vertex = activeVertexOf<K>(*controller);
            // Perpendicular events are matched by index instead of by the flag. While the element
            // is being drawn, that index is -1 on both sides.
            if (vertex < 0 || event.index != currentIndexOf<K>(*controller))
                return true;
            // With active vertex 3 this holds for the segments 1-2, 2-3, 3-4 and 4-5. Segment 0-1
            // fails the first test (1 > 1) and segment 5-6 the second (5 < 5), so feet on those
            // two remain available.
            const bool near = std::max(event.vertexA, event.vertexB) > vertex - 2 &&
                              std::min(event.vertexA, event.vertexB) < vertex + 2;
            return !near;
        }));
    return exclusions;
}

/// The polyline being drawn has at least two fixed vertices besides the floating one.
template <class K>
bool hasTwoFixedVertices(const Controller& controller) {
    const auto* element = controller.currentItem().element<K>();
    // The floating vertex is in the list too: A, B and the floating one make 3 and pass, A and the
    // floating one make 2 and do not.
    return element && element->vertices.size() > 2;
}

/// A vertex event on the first vertex of the polyline being drawn, once three vertices are fixed.
template <class K>
Predicate::Ptr closableVertex(const Controller* controller) {
    using Vertex = typename EventsOf<K>::Vertex;
    // The cast makes events of other classes fail, so this can pick out the closing vertex on its
    // own. The element is looked up for each event, because its vertex count grows with every
    // click.
    return satisfying([controller](const QEvent& event) {
        const auto* vertex = eventCast<Vertex>(event);
        const auto* element = controller->currentItem().element<K>();
        // Three fixed vertices and the floating one make 4. With only two fixed ones the size is 3
        // and closing is not offered, as the way back would run along the same segment.
        return vertex && vertex->currentItem && vertex->vertex == 0 && element && element->vertices.size() >= 4;
    });
}

/// Whether a trim or extend event is the candidate that the hovered item shows, on the element as it is now. The
/// snappers hand their last candidates to every click, also after the CAD data changed under them.
template <class Params>
bool isShownCandidate(const Controller& controller, const GeomdataFunctionsBaseEvent& event) {
    // The index alone does not prove that the candidate still fits, since it may name another
    // element by now. The stored element must exist, carry the uid of the shown one and have as
    // many vertices: a candidate shown on 5 vertices is refused once the element has 4. Without a
    // hovered item of the matching type the cast gives null and the answer is false.
    const auto matches = [&]<class K>(const K* stored) {
        const auto* shown = dynamic_cast<const HoveredItems::Item<K, Params>*>(controller.hoveredItem().get());
        return stored && shown && shown->element.uid == stored->uid &&
               shown->element.vertices.size() == stored->vertices.size();
    };
    // The event's kind decides which store the index refers to; the same index can name a line and
    // a measurement. Any other kind counts as not shown.
    if (event.kind == PolylineKind<Line>::kKind)
        return matches(storedElement<Line>(controller.geometryData(), event.index));
    if (event.kind == PolylineKind<Measurement>::kKind)
        return matches(storedElement<Measurement>(controller.geometryData(), event.index));
    return false;
}

/// The event callback that runs one of the controller's operations.
auto calling(Controller* controller, void (Controller::*operation)()) {
    // Taking the base class QEvent lets one callback serve key, mouse and snapper transitions
    // alike. The event itself is dropped, so the operation has to work from the state that the
    // controller already holds.
    return [controller, operation](const QEvent&) { (controller->*operation)(); };
}

/// The hover callback that hands the snapped point to one of the controller's operations.
auto moving(Controller* controller, void (Controller::*operation)(const SimplePoint&, const Origin&, bool)) {
    return [controller, operation](const SimplePoint& point, const Origin& origin, bool alt) {
        (controller->*operation)(point, origin, alt);
    };
}

} // namespace

void MachineBuilder::buildInnerFlow(int tool) {
    // Only the flow of the given tool is built. A value without a case gets no inner flow and is
    // not treated as an error.
    switch (tool) {
    case Controller::Edit:
        return buildEditFlow();
    case Controller::Selection:
        return buildSelectionFlow();
    case Controller::DrawLine:
        return buildLineFlow();
    case Controller::DrawCircle:
        return buildCircleFlow();
    case Controller::DrawPoint:
        return buildPointFlow();
    case Controller::Measure:
        return buildMeasureFlow();
    case Controller::Trim:
    case Controller::Extend:
        return buildTrimOrExtendFlow(tool);
    case Controller::Intersect:
        return buildIntersectFlow();
    case Controller::PointSnapping:
    case Controller::ColorPick:
    case Controller::OrthoplaneLine:
        // These tools have no steps of their own, so the hover transitions sit directly on the
        // tool's outer state and no child states are added.
        return addHoverTransitions(m_tools[std::size_t(tool)].state, toolSelector(), {});
    case Controller::VolumeSurface:
        return buildVolumeSurfaceFlow();
    default:
        return;
    }
}

// Edit tool

QState* MachineBuilder::addChildState(int tool, const char* name) {
    // The parent makes this a child state of the tool and also owns it, so nobody has to delete
    // the result.
    auto* state = new QState(m_tools[std::size_t(tool)].state);
    state->setObjectName(name);
    return state;
}

// Gives `state` what the edit states share: cancelling, hovering, the hand-over on Ctrl+click and
// the routing of plain clicks. A state that wants some clicks for itself has two ways: pass a
// `selector` that leaves them out, as the circle and point states do, or add its own transition
// before this call, as the vertex state does.
void MachineBuilder::addElementEditTransitions(QState* state, const FilterSelector::Plain& selector,
                                               QAbstractState* cancelTarget, std::function<void()> cancel) {
    Controller* controller = &m_controller;
    // `cancel` may be empty, as for the idle state, and calling an empty std::function would
    // throw.
    addCancelTransitions(state, cancelTarget, [cancel](const QEvent&) {
        if (cancel)
            cancel();
    });
    // Hovering takes the full tool selector and not `selector`, so an element whose clicks are
    // reserved for the caller still reacts to the pointer.
    addHoverTransitions(state, toolSelector(), {});

    // Hand-over to the selection tool, one family at a time.
    const Predicate::List handOver{inGroup<Click>(), withCtrl(true),
                                   whenA<GeomdataLineEvent>([controller](const GeomdataLineEvent& event) {
                                       // A Ctrl+click on a segment of the current line is not
                                       // handed over.
                                       return !onCurrent<Line>(*controller, event);
                                   })};
    const auto handOverCallback = [controller](const QEvent& event) { controller->handOverToSelection(event); };
    // The pointer is read while the flow is being built, so the outer state of the selection tool
    // must exist before this runs.
    QState* selection = m_tools[Controller::Selection].state;
    addEventTransition(state, selection, selectedIn<GeomdataLineEventBase>(selector, handOver), handOverCallback);
    addEventTransition(state, selection, selectedIn<GeomdataCircleEventBase>(selector, handOver), handOverCallback);
    addEventTransition(state, selection, selectedIn<GeomdataMeasurementEventBase>(selector, handOver),
                       handOverCallback);
    addEventTransition(state, selection, selectedIn<GeomdataPointEvent>(selector, handOver), handOverCallback);

    // Routing by the class of the clicked event.
    const Predicate::List click{inGroup<Click>(), withCtrl(false)};
    // These transitions ask for a click without Ctrl and the hand-over asks for one with it. The
    // two groups cannot compete for an event, whatever their order.
    addEventTransition<GeomdataLineEvent>(state, m_edit.lineSelected, selectedIn<GeomdataLineEvent>(selector, click),
                                          [controller](const GeomdataLineEvent& event) {
                                              controller->editLine(event.currentItem, event.index);
                                              controller->hoverLine(true, event.index, event.point, event.origin);
                                          });
    addEventTransition<GeomdataLineVertexEvent>(
        state, m_edit.lineVertexSelected, selectedIn<GeomdataLineVertexEvent>(selector, click),
        [controller](const GeomdataLineVertexEvent& event) {
            controller->editLineVertex(event.currentItem, event.index, event.vertex);
            controller->hoverLineVertex(true, event.index, event.vertex);
        });
    addEventTransition<GeomdataCircleEvent>(state, m_edit.circleSelected,
                                            selectedIn<GeomdataCircleEvent>(selector, click),
                                            [controller](const GeomdataCircleEvent& event) {
                                                controller->editCircle(event.currentItem, event.index);
                                                controller->hoverCircle(true, event.index, event.point, event.origin);
                                            });
    // Centre and rim lead to the same state and differ only in what is highlighted. Which of the
    // two gets moved is decided by the next click, in `buildCircleEditStates`.
    addEventTransition<GeomdataCircleCenterEvent>(state, m_edit.circleSelected,
                                                  selectedIn<GeomdataCircleCenterEvent>(selector, click),
                                                  [controller](const GeomdataCircleCenterEvent& event) {
                                                      controller->editCircle(event.currentItem, event.index);
                                                      controller->hoverCircleCenter(true, event.index);
                                                  });
    addEventTransition<GeomdataPointEvent>(state, m_edit.pointSelected, selectedIn<GeomdataPointEvent>(selector, click),
                                           [controller](const GeomdataPointEvent& event) {
                                               controller->editPoint(event.currentItem, event.index);
                                               controller->hoverPoint(true, event.index);
                                           });
    addEventTransition<GeomdataMeasurementEvent>(
        state, m_edit.measurementSelected, selectedIn<GeomdataMeasurementEvent>(selector, click),
        [controller](const GeomdataMeasurementEvent& event) {
            controller->editMeasurement(event.currentItem, event.index);
            controller->hoverMeasurement(true, event.index, event.point, event.origin);
        });
    addEventTransition<GeomdataMeasurementVertexEvent>(
        state, m_edit.measurementVertexSelected, selectedIn<GeomdataMeasurementVertexEvent>(selector, click),
        [controller](const GeomdataMeasurementVertexEvent& event) {
            controller->editMeasurementVertex(event.currentItem, event.index, event.vertex);
            controller->hoverMeasurementVertex(true, event.index, event.vertex);
        });
}

void MachineBuilder::buildEditFlow() {
    // Has to come first: the calls below copy the pointers in `m_edit` as sources and targets of
    // their transitions, and this call fills them.
    createEditStates();
    // Nothing is selected here, so cancelling leads back to the same state and needs no callback.
    addElementEditTransitions(m_edit.idle, toolSelector(), m_edit.idle, {});

    // The operations are matched by position. Those for leaving, deleting, resetting and
    // committing all take no arguments, so two of them in the wrong order would compile and run
    // the wrong action.
    buildPolylineEditStates<Line>({m_edit.lineSelected, m_edit.lineVertexSelected, m_edit.lineVertexMoving},
                                  {&Controller::editLineVertex, &Controller::leaveLineVertex, &Controller::deleteLine,
                                   &Controller::deleteLineVertex, &Controller::resetLineVertexEdit,
                                   &Controller::commitLineVertexEdit, &Controller::moveLineVertex,
                                   &Controller::insertLineVertex});
    buildPolylineEditStates<Measurement>(
        {m_edit.measurementSelected, m_edit.measurementVertexSelected, m_edit.measurementVertexMoving},
        {&Controller::editMeasurementVertex, &Controller::leaveMeasurementVertex, &Controller::deleteMeasurement,
         &Controller::deleteMeasurementVertex, &Controller::resetMeasurementVertexEdit,
         &Controller::commitMeasurementVertexEdit, &Controller::moveMeasurementVertex,
         &Controller::insertMeasurementVertex});

    buildCircleEditStates();
    buildPointEditStates();
}

void MachineBuilder::createEditStates() {
    const int edit = Controller::Edit;
    // The idle state already exists as the tool's initial state; the others are created here as
    // its siblings.
    m_edit.idle = m_tools[edit].initial;
    m_edit.lineSelected = addChildState(edit, "line selected");
    m_edit.lineVertexSelected = addChildState(edit, "line vertex selected");
    m_edit.lineVertexMoving = addChildState(edit, "line vertex moving");
    m_edit.circleSelected = addChildState(edit, "circle selected");
    m_edit.circleRadiusMoving = addChildState(edit, "circle radius moving");
    m_edit.circleCentreMoving = addChildState(edit, "circle centre moving");
    m_edit.pointSelected = addChildState(edit, "point selected");
    m_edit.pointMoving = addChildState(edit, "point moving");
    m_edit.measurementSelected = addChildState(edit, "measurement selected");
    m_edit.measurementVertexSelected = addChildState(edit, "measurement vertex selected");
    m_edit.measurementVertexMoving = addChildState(edit, "measurement vertex moving");
}

/// A click on the current circle starts a move of its rim or centre instead of routing.
void MachineBuilder::buildCircleEditStates() {
    // The current circle is split off from all the other snapped positions. `offCurrentCircle`
    // serves the routing and the moves, `onCurrentCircle` picks the clicks that start a move.
    Controller* controller = &m_controller;
    const auto offCurrentCircle =
        extended(toolSelector(), {whenA<GeomdataCircleEventBase>([controller](const GeomdataCircleEventBase& event) {
                     return !onCurrent<Circle>(*controller, event);
                 })});
    const Predicate::Ptr onCurrentCircle = satisfying([controller](const QEvent& event) {
        const auto* circle = eventCast<GeomdataCircleEventBase>(event);
        return circle && onCurrent<Circle>(*controller, *circle);
    });
    // With the full selector, the routing would take a click on the current circle first and lead
    // back to this same state, and the moves added further down would not start.
    addElementEditTransitions(m_edit.circleSelected, *offCurrentCircle, m_edit.idle,
                              [controller] { controller->clearCurrentAndHoveredItem(); });
    addDeleteTransition(m_edit.circleSelected, m_edit.idle, calling(controller, &Controller::deleteCircle));
    // A click on the rim starts a change of the radius, one on the centre a move of the circle.
    // Ctrl is not tested, so it makes no difference here.
    addEventTransition(m_edit.circleSelected, m_edit.circleRadiusMoving,
                       selectedIn<GeomdataCircleEvent>(toolSelector(), {inGroup<Click>(), onCurrentCircle}));
    addEventTransition(m_edit.circleSelected, m_edit.circleCentreMoving,
                       selectedIn<GeomdataCircleCenterEvent>(toolSelector(), {inGroup<Click>(), onCurrentCircle}));

    connectDragSnapping(m_edit.circleRadiusMoving);
    // Cancelling undoes only the move: the circle stays selected, and it takes a second cancel to
    // get from there to idle.
    addCancelTransitions(m_edit.circleRadiusMoving, m_edit.circleSelected,
                         calling(controller, &Controller::resetCircleEdit));
    addDeleteTransition(m_edit.circleRadiusMoving, m_edit.circleSelected,
                        calling(controller, &Controller::deleteCircle));
    // The circle's own rim and centre are left out as snap positions; otherwise the radius would
    // be taken from the very circle that it is changing. The Alt flag is dropped, which is why
    // this state has no Alt key transitions.
    addHoverTransitions(m_edit.circleRadiusMoving, *offCurrentCircle,
                        [controller](const SimplePoint& point, const Origin& origin, bool) {
                            controller->setEditedCircleRadius(point, origin);
                        });
    // The click's position is not passed on. The commit keeps the radius that the preceding hover
    // events have set.
    addEventTransition(m_edit.circleRadiusMoving, m_edit.circleSelected, snappedClick(*offCurrentCircle),
                       calling(controller, &Controller::commitCircleEdit));

    connectDragSnapping(m_edit.circleCentreMoving);
    addCancelTransitions(m_edit.circleCentreMoving, m_edit.circleSelected,
                         calling(controller, &Controller::resetCircleEdit));
    addDeleteTransition(m_edit.circleCentreMoving, m_edit.idle, calling(controller, &Controller::deleteCircle));
    // The move depends on the Alt flag, so the Alt key transitions and the hover transitions share
    // one operation. A change to one callback belongs in the other as well.
    addAltKeyTransitions(m_edit.circleCentreMoving, moving(controller, &Controller::moveCircleCenter));
    addHoverTransitions(m_edit.circleCentreMoving, *offCurrentCircle,
                        moving(controller, &Controller::moveCircleCenter));
    // As with the radius, the commit gets no position and relies on the last move.
    addEventTransition(m_edit.circleCentreMoving, m_edit.circleSelected, snappedClick(*offCurrentCircle),
                       calling(controller, &Controller::commitCircleEdit));
}

/// A click on the current point starts its move.
void MachineBuilder::buildPointEditStates() {
    Controller* controller = &m_controller;
    // The same split as for circles: the routing must not see the current point, or a click on it
    // would select it again instead of picking it up.
    const auto offCurrentPoint =
        extended(toolSelector(), {whenA<GeomdataPointEvent>([controller](const GeomdataPointEvent& event) {
                     return !onCurrent<Point>(*controller, event);
                 })});
    const Predicate::Ptr onCurrentPoint = satisfying([controller](const QEvent& event) {
        const auto* point = eventCast<GeomdataPointEvent>(event);
        return point && onCurrent<Point>(*controller, *point);
    });
    addElementEditTransitions(m_edit.pointSelected, *offCurrentPoint, m_edit.idle,
                              [controller] { controller->clearCurrentAndHoveredItem(); });
    addDeleteTransition(m_edit.pointSelected, m_edit.idle, calling(controller, &Controller::deletePoint));
    // With Ctrl held, a click on the current point starts neither a move, because of the test
    // here, nor a hand-over, because the selector passed above leaves that point out.
    addEventTransition(m_edit.pointSelected, m_edit.pointMoving,
                       extended(toolSelector(), {inGroup<Click>(), withCtrl(false), onCurrentPoint}));

    connectDragSnapping(m_edit.pointMoving);
    addCancelTransitions(m_edit.pointMoving, m_edit.pointSelected, calling(controller, &Controller::resetPointEdit));
    addDeleteTransition(m_edit.pointMoving, m_edit.idle, calling(controller, &Controller::deletePoint));
    addAltKeyTransitions(m_edit.pointMoving, moving(controller, &Controller::movePoint));
    // The moving point is not offered as a snap position for itself.
    addHoverTransitions(m_edit.pointMoving, *offCurrentPoint, moving(controller, &Controller::movePoint));
    addEventTransition(m_edit.pointMoving, m_edit.pointSelected, snappedClick(*offCurrentPoint),
                       calling(controller, &Controller::commitPointEdit));
}

template <class K>
void MachineBuilder::buildPolylineEditStates(const PolylineEditStates& states, const PolylineEditOperations& ops) {
    using Events = EventsOf<K>;
    using Segment = typename Events::Segment;
    using Vertex = typename Events::Vertex;
    // K chooses the event classes and `ops` the controller's methods; the steps are the same for
    // lines and measurements. A click on a vertex leads to `states.vertex`, a second click on it
    // to `states.moving`, and the click that drops it back to `states.element`.
    Controller* controller = &m_controller;
    // The lambdas copy the member pointers out of `ops`. Both callers pass it as a temporary, so a
    // captured reference would dangle once the flow has been built.
    const auto select = [controller, edit = ops.editVertex](int isCurrent, int index, int vertex) {
        (controller->*edit)(isCurrent, index, vertex);
    };
    const auto clear = [controller, leave = ops.leaveVertex] { (controller->*leave)(); };
    const auto addProgrammatic = [&](QState* source) {
        if constexpr (std::is_same_v<K, Line>)
            addProgrammaticLineVertexTransitions(source, states.element, states.vertex, select, clear);
        else
            addProgrammaticMeasurementVertexTransitions(source, states.element, states.vertex, select, clear);
    };

    // Element selected
    addElementEditTransitions(states.element, toolSelector(), m_edit.idle,
                              [controller] { controller->clearCurrentItem(); });
    // Nothing is left to be selected once the whole element is gone, so this leads to idle.
    // Deleting a vertex, further down, leads back to the element.
    addDeleteTransition(states.element, m_edit.idle, calling(controller, ops.deleteElement));
    addProgrammatic(states.element);
    // A double click on a segment inserts a vertex there, with `vertexA` naming the segment. No
    // target is given, so the element stays selected and further vertices can follow.
    addEventTransition<Segment>(states.element, nullptr, selectedIn<Segment>(toolSelector(), {inGroup<DoubleClick>()}),
                                [controller, insert = ops.insertVertex](const Segment& event) {
                                    (controller->*insert)(event.currentItem, event.index, event.vertexA, event.point,
                                                          event.origin);
                                });

    // Vertex selected: a click on the same vertex picks it up.
    const Predicate::Ptr onCurrentVertex = satisfying([controller](const QEvent& event) {
        const auto* vertex = eventCast<Vertex>(event);
        return vertex && onCurrent<K>(*controller, *vertex) && vertex->vertex == activeVertexOf<K>(*controller);
    });
    // Must be added before the shared transitions, whose routing sends a click on any vertex to
    // `states.vertex`. After a click on vertex 2, another one on vertex 2 is caught here and
    // starts the move, while one on vertex 5 fails the test and is routed, which selects vertex 5.
    addEventTransition<Vertex>(states.vertex, states.moving,
                               extended(toolSelector(), {inGroup<Click>(), onCurrentVertex}),
                               [controller, edit = ops.editVertex](const Vertex& event) {
                                   (controller->*edit)(event.currentItem, event.index, event.vertex);
                                   if constexpr (std::is_same_v<K, Line>)
                                       controller->hoverLineVertex(true, event.index, event.vertex);
                                   else
                                       controller->hoverMeasurementVertex(true, event.index, event.vertex);
                               });
    // Cancelling goes back one level at a time: from the vertex to its element, and from the
    // element to idle.
    addElementEditTransitions(states.vertex, toolSelector(), states.element,
                              [controller, leave = ops.leaveVertex] { (controller->*leave)(); });
    addDeleteTransition(states.vertex, states.element, calling(controller, ops.deleteVertex));
    addProgrammatic(states.vertex);

    // Vertex moving
    const auto pointer = [controller, move = ops.moveVertex](const SimplePoint& point, const Origin& origin, bool alt) {
        (controller->*move)(point, origin, alt);
    };
    // Perpendicular feet near the moving vertex are kept here (`false`), whereas the drawing flow
    // leaves them out.
    const auto offMovingVertex = extended(toolSelector(), nearActiveVertex<K>(controller, false));
    connectDragSnapping(states.moving);
    // A cancelled move returns to the vertex, so it can be picked up again at once. A committed
    // one, at the end of this method, returns to the element.
    addCancelTransitions(states.moving, states.vertex, calling(controller, ops.resetVertexEdit));
    addDeleteTransition(states.moving, states.element, calling(controller, ops.deleteVertex));
    addProgrammatic(states.moving);
    // Hover and Alt key share `pointer`, so the vertex follows the same rule whether the mouse or
    // the key has changed.
    addHoverTransitions(states.moving, *offMovingVertex, pointer);
    addAltKeyTransitions(states.moving, pointer);
    addEventTransition(states.moving, states.element, snappedClick(*offMovingVertex),
                       calling(controller, ops.commitVertexEdit));
}

// Selection tool

void MachineBuilder::buildSelectionFlow() {
    // The initialisers follow the member order of `SelectionStates`. The child states all have the
    // same type, so a swapped pair would compile and mix up the flow.
    const int tool = Controller::Selection;
    const SelectionStates states{m_tools[tool].initial,
                                 addChildState(tool, "hovering"),
                                 addChildState(tool, "pressed"),
                                 addChildState(tool, "area started"),
                                 addChildState(tool, "area pressed"),
                                 addChildState(tool, "area dragging"),
                                 addChildState(tool, "move origin"),
                                 addChildState(tool, "move target")};
    // Each of the three calls adds transitions to source states that the other two do not use, so
    // their order does not matter. Within each of them it does.
    addSelectionPickTransitions(states);
    addSelectionAreaTransitions(states);
    addSelectionMoveTransitions(states);
}

FilterSelector::Ptr MachineBuilder::selectionGesture(Predicate::List predicates) {
    return selectingA<SnapperEventBase>(extended(toolSelector(), std::move(predicates)));
}

/// Hovering and clicking elements, Escape and Delete over the selection, and the way into a move or a copy.
void MachineBuilder::addSelectionPickTransitions(const SelectionStates& states) {
    Controller* controller = &m_controller;
    const EventTypes& types = eventTypes();
    // Escape works in two steps. While something is selected the condition fails and the Escape
    // transition further down empties the selection; with an empty selection this one leads to the
    // edit tool.
    addEscapeToEditTransition(states.idle, [controller] { return controller->selection().empty(); });
    addEventTransition(states.idle, states.hovering, selectionGesture({inGroup<Hover>()}),
                       [controller](const QEvent& event) { controller->updateHoveredItem(&event); });
    addKeyTransition(states.idle, nullptr, QEvent::KeyRelease, Qt::Key_Escape,
                     [controller](const QKeyEvent&) { controller->resetSelection(); });
    addKeyTransition(states.idle, nullptr, QEvent::KeyRelease, Qt::Key_Delete,
                     [controller](const QKeyEvent&) { controller->deleteSelection(); });
    // Only the idle state reacts to the press. While an element is hovered, the button is left to
    // the snapper's click and no area begins.
    addMouseButtonTransition(states.idle, states.pressed, QEvent::MouseButtonPress, Qt::LeftButton);
    // A copy differs from a move in this callback alone. From `moveOrigin` on, both take the same
    // path.
    addToolSwitchTransition(states.idle, states.moveOrigin, types.copyStart,
                            [controller](const ToolSwitchEvent&) { controller->copySelection(); });
    addToolSwitchTransition(states.idle, states.moveOrigin, types.moveStart);

    addEventTransition(states.hovering, states.idle, selectionGesture({inGroup<Leave>()}),
                       [controller](const QEvent&) { controller->clearHoveredItem(); });
    // Ctrl+click toggles the element and keeps the rest of the selection. The flow goes back to
    // idle, and the next hover event brings it to `hovering` again.
    addEventTransition(states.hovering, states.idle, selectionGesture({inGroup<Click>(), withCtrl(true)}),
                       [controller](const QEvent& event) {
                           controller->toggleElementSelection(event);
                           controller->updateHoveredItem(&event);
                       });
    // Clearing first turns the toggle into a replacement. With elements 2 and 5 selected, a plain
    // click on 5 leaves only 5, while Ctrl+click on 5 leaves only 2.
    addEventTransition(states.hovering, states.idle, selectionGesture({inGroup<Click>(), withCtrl(false)}),
                       [controller](const QEvent& event) {
                           controller->clearSelection();
                           controller->toggleElementSelection(event);
                           controller->updateHoveredItem(&event);
                       });
}

/// A click on empty ground starts a selection area, a second one confirms it (with Ctrl, added to the selection).
void MachineBuilder::addSelectionAreaTransitions(const SelectionStates& states) {
    Controller* controller = &m_controller;
    const auto cancelArea = [controller](const QEvent&) { controller->cancelSelectArea(); };
    const auto updateArea = [controller](const QMouseEvent& event) { controller->updateSelectArea(event.localPos()); };
    // The area starts on the release and not on the press, so that a press followed by a drag can
    // still be told from a click.
    addMouseButtonTransition(states.pressed, states.areaStarted, QEvent::MouseButtonRelease, Qt::LeftButton,
                             [controller](const QMouseEvent& event) { controller->startSelectArea(event.localPos()); });
    // Movement before the release means a drag, which gives up the gesture. Qt reports no button
    // for mouse moves, whatever is held down, hence `NoButton` here and in the other move
    // transitions.
    addMouseButtonTransition(states.pressed, states.idle, QEvent::MouseMove, Qt::NoButton);

    // The area follows the pointer without a button being held. There is no target, so the state
    // stays the same for each move.
    addMouseButtonTransition(states.areaStarted, nullptr, QEvent::MouseMove, Qt::NoButton, updateArea);
    addMouseButtonTransition(states.areaStarted, states.areaPressed, QEvent::MouseButtonPress, Qt::LeftButton);
    addKeyTransition(states.areaStarted, states.idle, QEvent::KeyRelease, Qt::Key_Escape, cancelArea);
    addMouseButtonTransition(states.areaStarted, states.idle, QEvent::MouseButtonRelease, Qt::RightButton, cancelArea);

    // The second press is still open: a release without movement confirms the area, while any
    // movement turns the press into a drag and the area stays unconfirmed.
    addMouseButtonTransition(states.areaPressed, states.areaDragging, QEvent::MouseMove, Qt::NoButton);
    // The order in the callback matters. The old selection is cleared before the signal, so that
    // what a directly connected slot selects is not lost, and the area is cancelled after it, so
    // that such a slot still finds the area.
    addMouseButtonModifiersTransition(states.areaPressed, states.idle, QEvent::MouseButtonRelease, Qt::LeftButton,
                                      false, Qt::ControlModifier, {}, [controller](const QMouseEvent&) {
                                          controller->clearSelection();
                                          Q_EMIT controller->selectAreaConfirmed(false);
                                          controller->cancelSelectArea();
                                      });
    // With Ctrl nothing is cleared, and the signal's `true` tells the receivers that the area adds
    // to the selection.
    addMouseButtonModifiersTransition(states.areaPressed, states.idle, QEvent::MouseButtonRelease, Qt::LeftButton, true,
                                      Qt::ControlModifier, {}, [controller](const QMouseEvent&) {
                                          Q_EMIT controller->selectAreaConfirmed(true);
                                          controller->cancelSelectArea();
                                      });

    // While dragging, the area is not updated; it catches up with the pointer on the release and
    // the flow waits for a confirming click again.
    addMouseButtonTransition(states.areaDragging, states.areaStarted, QEvent::MouseButtonRelease, Qt::LeftButton,
                             updateArea);
}

/// Moving or copying the selection: a snapped click takes the origin, a second one the target.
void MachineBuilder::addSelectionMoveTransitions(const SelectionStates& states) {
    Controller* controller = &m_controller;
    // For leaving `moveOrigin` without a move. It puts the element snappers back itself, because
    // that state has no exit action.
    const auto leaveMove = [controller](const QEvent&) {
        controller->clearHoveredItem();
        controller->applyElementSnappersSetupAlt();
    };
    // For giving up in `moveTarget`. The snappers are not mentioned here, since that state's exit
    // callback restores them.
    const auto dropMove = [controller](const QEvent&) {
        controller->resetMove();
        Q_EMIT controller->hoveredItemChanged();
    };
    // Entering switches to the snappers for moves. The exit is left empty on purpose: the usual
    // next state is `moveTarget`, which needs the same snappers, so restoring them here would
    // break the second click.
    connectStateCallbacks(
        states.moveOrigin, [controller] { controller->applyFunctionSnappersSetup(Snappers::AllForMove); }, [] {});
    addKeyTransition(states.moveOrigin, states.idle, QEvent::KeyRelease, Qt::Key_Escape, leaveMove);
    addKeyTransition(states.moveOrigin, states.idle, QEvent::KeyRelease, Qt::Key_Delete, leaveMove);
    addHoverTransitions(states.moveOrigin, toolSelector(),
                        [controller](const SimplePoint& point, const Origin& origin, bool) {
                            controller->showMovePrompt(true, point, origin);
                        });
    // The origin is stored as an absolute position, in the same frame as the target that the
    // hovers set below.
    addEventTransition<SnapperEventBase>(
        states.moveOrigin, states.moveTarget, snappedClick(toolSelector()),
        [controller](const SnapperEventBase& event) { controller->setMoveOrigin(event.absolute()); });

    // Restoring on exit covers the click as well as Escape and Delete, so none of these
    // transitions has to do it.
    connectStateCallbacks(
        states.moveTarget, [] {},
        [controller] {
            controller->clearHoveredItem();
            controller->applyElementSnappersSetupAlt();
        });
    addHoverTransitions(states.moveTarget, toolSelector(),
                        [controller](const SimplePoint& point, const Origin& origin, bool) {
                            controller->showMovePrompt(false, point, origin);
                            // The position is widened to double before the origin is added. In
                            // float, a large origin would swallow the small digits of the
                            // position.
                            controller->setMoveTarget(point.position.cast<double>() + origin);
                        });
    // The click only triggers the move. Its distance comes from the origin and the target that the
    // last hover stored.
    addEventTransition(states.moveTarget, states.idle, snappedClick(toolSelector()),
                       [controller](const QEvent&) { controller->moveSelection(); });
    addKeyTransition(states.moveTarget, states.idle, QEvent::KeyRelease, Qt::Key_Escape, dropMove);
    addKeyTransition(states.moveTarget, states.idle, QEvent::KeyRelease, Qt::Key_Delete, dropMove);
}

// Drawing lines and measurements

template <class K>
void MachineBuilder::buildPolylineDrawingFlow(int tool, const PolylineDrawingOperations& ops) {
    Controller* controller = &m_controller;
    QState* idle = m_tools[std::size_t(tool)].initial;
    QState* drawing = addChildState(tool, "drawing");
    const auto pointer = [controller, move = ops.moveFloatingVertex](const SimplePoint& point, const Origin& origin,
                                                                     bool alt) {
        (controller->*move)(point, origin, alt);
    };
    // This list and the next are exact opposites, tested on each event. Escape and the right
    // button therefore have one matching transition at any time: finish with two fixed vertices,
    // discard with fewer.
    const Predicate::List twoFixed{
        satisfying([controller](const QEvent&) { return hasTwoFixedVertices<K>(*controller); })};
    const Predicate::List notTwoFixed{
        satisfying([controller](const QEvent&) { return !hasTwoFixedVertices<K>(*controller); })};
    // While drawing, perpendicular feet on the segments around the floating vertex are left out as
    // well (`true`).
    const auto drawingSelector = extended(toolSelector(), nearActiveVertex<K>(controller, true));
    const Predicate::Ptr closable = closableVertex<K>(controller);
    using Vertex = typename EventsOf<K>::Vertex;

    addEscapeToEditTransition(idle);
    // Before the first click, the pointer moves the floating vertex only for tools that ask for
    // it, and then without Alt, whatever the key says.
    addHoverTransitions(idle, toolSelector(),
                        ops.idleHoverMovesVertex
                            ? PointCallback([pointer](const SimplePoint& point, const Origin& origin, bool) {
                                  pointer(point, origin, false);
                              })
                            : PointCallback());
    addEventTransition<SnapperEventBase>(idle, drawing, snappedClick(toolSelector()),
                                         [controller, start = ops.start](const SnapperEventBase& event) {
                                             (controller->*start)(event.point, event.origin);
                                         });

    // Needs two fixed vertices, so the first one cannot be removed this way: from A, B and the
    // floating vertex, Backspace leads to A and the floating one, and a further Backspace does
    // nothing.
    addKeyTransition(drawing, nullptr, QEvent::KeyRelease, Qt::Key_Backspace, calling(controller, ops.removeLastVertex),
                     twoFixed);
    // Return and Enter have no counterpart for fewer than two fixed vertices; then they have no
    // effect and the drawing goes on.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        addKeyTransition(drawing, idle, QEvent::KeyRelease, key, calling(controller, ops.finish), twoFixed);
    addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton,
                             calling(controller, ops.finish), twoFixed);
    const auto discard = [controller](const QEvent&) { controller->clearCurrentItem(); };
    // If the layer goes missing or gets locked, the drawing is dropped however many vertices it
    // has, without finishing it.
    addCurrentLayerTransition(drawing, idle, eventTypes().currentItemLayerMissing, discard);
    addCurrentLayerTransition(drawing, idle, eventTypes().currentLayerLocked, discard);
    addKeyTransition(drawing, idle, QEvent::KeyRelease, Qt::Key_Escape, discard, notTwoFixed);
    addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton, discard, notTwoFixed);
    addAltKeyTransitions(drawing, pointer);
    // Must stand before the general hover transitions, which accept the same event. Over the
    // closing vertex the pointer operation gets `true` for Alt, whether or not the key is held.
    addEventTransition<Vertex>(drawing, nullptr, selectedIn<Vertex>(*drawingSelector, {inGroup<Hover>(), closable}),
                               [controller, pointer](const Vertex& event) {
                                   controller->updateHoveredItem(&event);
                                   pointer(event.point, event.origin, true);
                               });
    addHoverTransitions(drawing, *drawingSelector, pointer);
    // Must stand before the general click, which would add another vertex instead of closing. The
    // selector lets the first vertex through: with vertices 0 to 2 fixed and 3 floating it is 3
    // away, and only a distance of up to 1 is left out.
    addEventTransition(drawing, idle, selectedIn<Vertex>(*drawingSelector, {inGroup<Click>(), closable}),
                       calling(controller, ops.close));
    // The flow stays in `drawing`, so each click fixes one more vertex. Alt reaches the operation
    // only for tools that set `clickPassesAlt`.
    addEventTransition<SnapperEventBase>(
        drawing, drawing, snappedClick(*drawingSelector),
        [controller, add = ops.addVertex, passAlt = ops.clickPassesAlt](const SnapperEventBase& event) {
            (controller->*add)(event.point, event.origin, passAlt && altHeld(event));
        });
}

void MachineBuilder::buildLineFlow() {
    // The two closing flags are both on for lines: the pointer already has an effect before the
    // first click, and clicks pass on the Alt key.
    buildPolylineDrawingFlow<Line>(Controller::DrawLine, {&Controller::startLine, &Controller::moveLineFloatingVertex,
                                                          &Controller::addLineVertex, &Controller::removeLastLineVertex,
                                                          &Controller::finishLine, &Controller::closeLine, true, true});
}

void MachineBuilder::buildMeasureFlow() {
    // For measurements both flags are off, so hovering in idle has no callback and clicks always
    // add their vertex with Alt as false.
    buildPolylineDrawingFlow<Measurement>(
        Controller::Measure, {&Controller::startMeasurement, &Controller::moveMeasurementFloatingVertex,
                              &Controller::addMeasurementVertex, &Controller::removeLastMeasurementVertex,
                              &Controller::finishMeasurement, &Controller::closeMeasurement, false, false});
}

// Circles and points

void MachineBuilder::buildCircleFlow() {
    Controller* controller = &m_controller;
    const int tool = Controller::DrawCircle;
    QState* idle = m_tools[tool].initial;
    QState* drawing = addChildState(tool, "drawing");
    // While the circle is being drawn, its own rim and centre are not offered as snap positions,
    // since the radius would otherwise depend on itself.
    const auto offDrawnCircle =
        extended(toolSelector(), {whenA<GeomdataCircleEventBase>([controller](const GeomdataCircleEventBase& event) {
                     return !onCurrent<Circle>(*controller, event);
                 })});
    const auto discard = [controller](const QEvent&) { controller->clearCurrentItem(); };

    addEscapeToEditTransition(idle);
    addHoverTransitions(idle, toolSelector(), {});
    addEventTransition<SnapperEventBase>(
        idle, drawing, snappedClick(toolSelector()),
        [controller](const SnapperEventBase& event) { controller->startCircle(event.point, event.origin); });

    // Each way of giving up leads to idle and not to the edit tool, so another circle can be
    // started at once. A second Escape then leaves the tool.
    addCurrentLayerTransition(drawing, idle, eventTypes().currentItemLayerMissing, discard);
    addCurrentLayerTransition(drawing, idle, eventTypes().currentLayerLocked, discard);
    addKeyTransition(drawing, idle, QEvent::KeyRelease, Qt::Key_Escape, discard);
    addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton, discard);
    addHoverTransitions(drawing, *offDrawnCircle, [controller](const SimplePoint& point, const Origin& origin, bool) {
        controller->setDrawnCircleRadius(point, origin);
    });
    // Unlike the commit in the edit flow, this one gets the click's position, so the final radius
    // does not rest on an earlier hover. Back in idle, the next click starts a new circle.
    addEventTransition<SnapperEventBase>(
        drawing, idle, snappedClick(*offDrawnCircle),
        [controller](const SnapperEventBase& event) { controller->commitDrawnCircle(event.point, event.origin); });
}

void MachineBuilder::buildPointFlow() {
    Controller* controller = &m_controller;
    QState* idle = m_tools[Controller::DrawPoint].initial;
    addEscapeToEditTransition(idle);
    // One click makes one point, so this flow needs no drawing state and has nothing to cancel.
    addEventTransition<SnapperEventBase>(
        idle, idle, snappedClick(toolSelector()),
        [controller](const SnapperEventBase& event) { controller->createPoint(event.point, event.origin); });
    addHoverTransitions(idle, toolSelector(), [controller](const SimplePoint& point, const Origin& origin, bool) {
        controller->showPointInfo(point, origin);
    });
}

// Trim, extend and intersect

void MachineBuilder::buildTrimOrExtendFlow(int tool) {
    Controller* controller = &m_controller;
    QState* idle = m_tools[std::size_t(tool)].initial;
    addEscapeToEditTransition(idle);
    const auto clicks = extended(toolSelector(), {inGroup<Click>()});
    if (tool == Controller::Trim)
        addEventTransition<GeomdataTrimEvent>(idle, nullptr, clicks, [controller](const GeomdataTrimEvent& event) {
            // Tested in the callback and not in the selector: a click on an outdated candidate is
            // still taken by this transition, but changes nothing. The same holds for a click with
            // no candidate shown.
            if (isShownCandidate<HoveredItems::TrimParams>(*controller, event))
                controller->applyTrim(event.kind, event.index, event.vertexA, event.vertexB, event.cutA, event.cutB,
                                      event.origin);
        });
    else
        addEventTransition<GeomdataExtendEvent>(idle, nullptr, clicks, [controller](const GeomdataExtendEvent& event) {
            // Extending needs one vertex and the new position, where trimming needs a segment and
            // its two cuts.
            if (isShownCandidate<HoveredItems::ExtendParams>(*controller, event))
                controller->applyExtend(event.kind, event.index, event.vertexA, event.point, event.origin);
        });
    addHoverTransitions(idle, toolSelector(), {});
}

void MachineBuilder::buildIntersectFlow() {
    Controller* controller = &m_controller;
    QState* idle = m_tools[Controller::Intersect].initial;
    const auto drop = [controller](const QEvent&) { controller->clearCurrentItem(); };
    // Escape leaves the tool only while no `IntersectItem` is held. Otherwise the condition fails
    // and the Escape transition further down drops that item first.
    addEscapeToEditTransition(idle, [controller] { return !controller->currentItem().itemAs<Item::IntersectItem>(); });
    // The number passed first tells the element kind and agrees with `ElementKind`: 1 for a line,
    // 2 for a measurement. Both hover callbacks and the click below have to use the same numbers.
    addEventTransition<GeomdataLineEvent>(
        idle, nullptr, selectedIn<GeomdataLineEvent>(toolSelector(), {inGroup<Hover>()}),
        [controller](const GeomdataLineEvent& event) {
            controller->hoverIntersectSegment(1, event.index, event.vertexA, event.point, event.origin);
        });
    addEventTransition<GeomdataMeasurementEvent>(
        idle, nullptr, selectedIn<GeomdataMeasurementEvent>(toolSelector(), {inGroup<Hover>()}),
        [controller](const GeomdataMeasurementEvent& event) {
            controller->hoverIntersectSegment(2, event.index, event.vertexA, event.point, event.origin);
        });
    addEventTransition(idle, nullptr, extended(toolSelector(), {inGroup<Leave>()}),
                       [controller](const QEvent&) { controller->clearHoveredItem(); });
    // Escape and the right button drop the current item but stay in the tool. No transition of
    // this flow has a target, since its progress is kept in the controller's current item and not
    // in states.
    addKeyTransition(idle, nullptr, QEvent::KeyRelease, Qt::Key_Escape, drop);
    addMouseButtonTransition(idle, nullptr, QEvent::MouseButtonRelease, Qt::RightButton, drop);
    // Takes a click of any event class that the tool selector admits. One on neither a line nor a
    // measurement is used up without effect.
    addEventTransition(idle, nullptr, extended(toolSelector(), {inGroup<Click>()}), [controller](const QEvent& event) {
        if (const auto* line = eventCast<GeomdataLineEvent>(event))
            controller->intersectClick(1, line->index, line->vertexA, line->point, line->origin);
        else if (const auto* measurement = eventCast<GeomdataMeasurementEvent>(event))
            controller->intersectClick(2, measurement->index, measurement->vertexA, measurement->point,
                                       measurement->origin);
    });
}

// Picking tools

void MachineBuilder::buildVolumeSurfaceFlow() {
    Controller* controller = &m_controller;
    // The transitions sit on the tool's outer state, since there is nothing to do here but to
    // follow the pointer.
    QState* state = m_tools[Controller::VolumeSurface].state;
    addEventTransition<VolumeSurfaceEvent>(
        state, nullptr, selectedIn<VolumeSurfaceEvent>(toolSelector(), {inGroup<Hover>()}),
        [controller](const VolumeSurfaceEvent& event) {
            controller->updateHoveredItem(&event);
            // The info record is built only while the info is displayed; the hovered item is
            // updated in either case.
            if (controller->isInfoDisplayed())
                Q_EMIT controller->infoDataChanged(
                    std::make_shared<InfoData::Volume>(event.point.position, event.origin, event.before, event.after));
        });
    addEventTransition(state, nullptr, extended(toolSelector(), {inGroup<Leave>()}),
                       [controller](const QEvent&) { controller->clearHoveredItem(); });
}

} // namespace cad
