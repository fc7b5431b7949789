// The edit tool: a click picks a stored element, whose vertices, rim, centre or location can then be dragged, and a
// Ctrl+click hands the element over to the selection tool.

#include "view/cad/tools/circles.h"
#include "view/cad/tools/kinds/edit_states.h"
#include "view/cad/tools/points.h"
#include "view/cad/tools/polyline_hovers.h"
#include "view/cad/tools/polylines.h"

namespace cad {

// Clicks go through `selector`, which a caller narrows to keep clicks on the current element for
// transitions of its own. `cancel` may be empty.
void addElementEditTransitions(MachineBuilder& builder, const EditStates& edit, QState* state,
                               const FilterSelector::Plain& selector, QAbstractState* cancelTarget,
                               std::function<void()> cancel) {
    using drawing::Line;
    using drawing::Measurement;
    // The callbacks run long after this function has returned, so they capture this pointer by
    // value and not the builder.
    Session* session = &builder.session();
    builder.addCancelTransitions(state, cancelTarget, [cancel](const QEvent&) {
        // Calling an empty std::function throws, and the idle state passes an empty one because it
        // has nothing to undo.
        if (cancel)
            cancel();
    });
    // Hovering uses the full tool selector and not `selector`, so the current element can still be
    // highlighted where its clicks are left to the caller.
    builder.addHoverTransitions(state, builder.toolSelector(), {});

    // Hand-over to the selection tool, one family at a time.
    const Predicate::List handOver{
        inGroup<Click>(), withCtrl(true),
        whenA<GeomdataLineEvent>(
            [session](const GeomdataLineEvent& event) { return !onCurrent<Line>(*session, event); },
            "not on the current line")};
    // Takes the event untyped, so that one callback can serve the four element families; the
    // session has to tell them apart.
    const auto handOverCallback = [session](const QEvent& event) { session->handOverToSelection(event); };
    // Read while the flow is being built, so the selection tool's state has to exist by then.
    QState* selection = builder.tool(Controller::Selection).state;
    addEventTransition(state, selection, selectedIn<GeomdataLineEventBase>(selector, handOver), handOverCallback);
    addEventTransition(state, selection, selectedIn<GeomdataCircleEventBase>(selector, handOver), handOverCallback);
    addEventTransition(state, selection, selectedIn<GeomdataMeasurementEventBase>(selector, handOver),
                       handOverCallback);
    addEventTransition(state, selection, selectedIn<GeomdataPointEvent>(selector, handOver), handOverCallback);

    // Routing by the class of the clicked event.
    const Predicate::List click{inGroup<Click>(), withCtrl(false)};
    // Requires Ctrl to be up, while the hand-over requires it down, so no click matches both
    // groups. In the callback, `edit` comes first because the hover record is made with `true`,
    // for the current item, and the line becomes that item through `edit`.
    addEventTransition<GeomdataLineEvent>(state, edit.line.selected, selectedIn<GeomdataLineEvent>(selector, click),
                                          [session](const GeomdataLineEvent& event) {
                                              Polylines<Line>(*session).edit(event.currentItem, event.index);
                                              PolylineHovers<Line>(*session).hover(true, event.index, event.point,
                                                                                   event.origin);
                                          });
    // Skips the line's own selected state: a click on a vertex selects line and vertex in one
    // step, and a second click on that vertex then picks it up.
    addEventTransition<GeomdataLineVertexEvent>(
        state, edit.line.vertexSelected, selectedIn<GeomdataLineVertexEvent>(selector, click),
        [session](const GeomdataLineVertexEvent& event) {
            Polylines<Line>(*session).editVertex(event.currentItem, event.index, event.vertex);
            PolylineHovers<Line>(*session).hoverVertex(true, event.index, event.vertex);
        });
    addEventTransition<GeomdataCircleEvent>(state, edit.circle.selected,
                                            selectedIn<GeomdataCircleEvent>(selector, click),
                                            [session](const GeomdataCircleEvent& event) {
                                                Circles(*session).edit(event.currentItem, event.index);
                                                session->hoverCircle(true, event.index, event.point, event.origin);
                                            });
    // The centre leads to the same state as the rim; the highlight is what differs. Whether a
    // later drag changes the radius or the centre is decided by the next click on the circle.
    addEventTransition<GeomdataCircleCenterEvent>(state, edit.circle.selected,
                                                  selectedIn<GeomdataCircleCenterEvent>(selector, click),
                                                  [session](const GeomdataCircleCenterEvent& event) {
                                                      Circles(*session).edit(event.currentItem, event.index);
                                                      session->hoverCircleCenter(true, event.index);
                                                  });
    addEventTransition<GeomdataPointEvent>(state, edit.point.selected, selectedIn<GeomdataPointEvent>(selector, click),
                                           [session](const GeomdataPointEvent& event) {
                                               Points(*session).edit(event.currentItem, event.index);
                                               session->hoverPoint(true, event.index);
                                           });
    addEventTransition<GeomdataMeasurementEvent>(
        state, edit.measurement.selected, selectedIn<GeomdataMeasurementEvent>(selector, click),
        [session](const GeomdataMeasurementEvent& event) {
            Polylines<Measurement>(*session).edit(event.currentItem, event.index);
            PolylineHovers<Measurement>(*session).hover(true, event.index, event.point, event.origin);
        });
    // Also entered from the vertex state itself, when another vertex of the measurement is
    // clicked; the callback then replaces the active vertex.
    addEventTransition<GeomdataMeasurementVertexEvent>(
        state, edit.measurement.vertexSelected, selectedIn<GeomdataMeasurementVertexEvent>(selector, click),
        [session](const GeomdataMeasurementVertexEvent& event) {
            Polylines<Measurement>(*session).editVertex(event.currentItem, event.index, event.vertex);
            PolylineHovers<Measurement>(*session).hoverVertex(true, event.index, event.vertex);
        });
}

namespace {

// Each element kind has a selected state and one or more moving states. Since the selected states
// share the routing, a click can go from one kind straight to another without passing through
// idle.
class EditTool : public CadTool {
    using CadTool::CadTool;

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        MachineBuilder& builder = flow.builder;
        // All states are created before the first transition, because the routing in each state
        // targets the selected states of the other kinds.
        const EditStates edit = createStates(flow);
        // Idle cancels to itself with no callback, as nothing is selected there.
        addElementEditTransitions(builder, edit, edit.idle, flow.selector, edit.idle, {});
        buildPolylineEditStates<drawing::Line>(builder, edit, edit.line);
        buildPolylineEditStates<drawing::Measurement>(builder, edit, edit.measurement);
        buildCircleStates(flow, session, edit);
        buildPointStates(flow, session, edit);
    }

private:
    // The returned struct holds plain pointers to states that live under the tool's state, so
    // copying or dropping it does not affect them.
    static EditStates createStates(const ToolFlow& flow) {
        const auto child = [&flow](const char* name) { return flow.child(name); };
        EditStates edit;
        // The builder has already made this state as the tool's first inner one; the others are
        // added here as its siblings.
        edit.idle = flow.states.initial;
        edit.line.selected = child("line selected");
        edit.line.vertexSelected = child("line vertex selected");
        edit.line.vertexMoving = child("line vertex moving");
        edit.circle.selected = child("circle selected");
        edit.circle.radiusMoving = child("circle radius moving");
        edit.circle.centreMoving = child("circle centre moving");
        edit.point.selected = child("point selected");
        edit.point.moving = child("point moving");
        edit.measurement.selected = child("measurement selected");
        edit.measurement.vertexSelected = child("measurement vertex selected");
        edit.measurement.vertexMoving = child("measurement vertex moving");
        return edit;
    }

    /// A click on the current circle starts a move of its rim or centre instead of routing.
    static void buildCircleStates(const ToolFlow& flow, Session* session, const EditStates& edit) {
        MachineBuilder& builder = flow.builder;
        const FilterSelector::Plain& toolSelector = flow.selector;
        // The two parts complement each other: the selector passes over the current circle, the
        // predicate accepts nothing else. While circle 4 is edited, a click on circle 7 is routed
        // and a click on the rim of 4 starts a radius move.
        const auto [offCurrentCircle, onCurrentCircle] =
            aroundCurrent<drawing::Circle, GeomdataCircleEventBase>(toolSelector, session, "circle");
        // Each callback makes its `Circles` for a single call, so nothing kept in that object
        // lasts until the next event; the progress of an edit has to live in the session.
        const auto remove = [session](const QEvent&) { Circles(*session).remove(); };
        const auto reset = [session](const QEvent&) { Circles(*session).resetEdit(); };
        const auto commit = [session](const QEvent&) { Circles(*session).commitEdit(); };
        // Cancelling drops the hovered item along with the selection, since the routing had set it
        // to this same circle.
        addElementEditTransitions(builder, edit, edit.circle.selected, *offCurrentCircle, edit.idle,
                                  [session] { session->clearCurrentAndHoveredItem(); });
        builder.addDeleteTransition(edit.circle.selected, edit.idle, remove);
        // Needs no callback: the circle is already the current item, and it changes with the first
        // pointer move in the new state.
        addEventTransition(edit.circle.selected, edit.circle.radiusMoving,
                           selectedIn<GeomdataCircleEvent>(toolSelector, {inGroup<Click>(), onCurrentCircle}));
        addEventTransition(edit.circle.selected, edit.circle.centreMoving,
                           selectedIn<GeomdataCircleCenterEvent>(toolSelector, {inGroup<Click>(), onCurrentCircle}));

        builder.connectDragSnapping(edit.circle.radiusMoving);
        // Undoes the move but keeps the circle selected; a second cancel then ends the selection.
        builder.addCancelTransitions(edit.circle.radiusMoving, edit.circle.selected, reset);
        builder.addDeleteTransition(edit.circle.radiusMoving, edit.circle.selected, remove);
        // The Alt flag is ignored, as it has no effect on a radius, which is why this state has no
        // Alt key transitions.
        builder.addHoverTransitions(edit.circle.radiusMoving, *offCurrentCircle,
                                    [session](const SimplePoint& point, const Origin& origin, bool) {
                                        Circles(*session).setEditedRadius(point, origin);
                                    });
        // The commit receives no point from the click, so the radius stored is the one set by the
        // last hover.
        addEventTransition(edit.circle.radiusMoving, edit.circle.selected, snappedClick(*offCurrentCircle), commit);

        // Copied into both the Alt key and the hover transitions below, so both move the centre by
        // the same rule.
        const auto moveCenter = [session](const SimplePoint& point, const Origin& origin, bool alt) {
            Circles(*session).moveCenter(point, origin, alt);
        };
        builder.connectDragSnapping(edit.circle.centreMoving);
        builder.addCancelTransitions(edit.circle.centreMoving, edit.circle.selected, reset);
        builder.addDeleteTransition(edit.circle.centreMoving, edit.idle, remove);
        builder.addAltKeyTransitions(edit.circle.centreMoving, moveCenter);
        // The moving circle is left out of the candidates; otherwise the centre could snap to the
        // circle that it carries along.
        builder.addHoverTransitions(edit.circle.centreMoving, *offCurrentCircle, moveCenter);
        addEventTransition(edit.circle.centreMoving, edit.circle.selected, snappedClick(*offCurrentCircle), commit);
    }

    /// A click on the current point starts its move.
    static void buildPointStates(const ToolFlow& flow, Session* session, const EditStates& edit) {
        MachineBuilder& builder = flow.builder;
        // The same split as for circles: clicks on other elements are routed, clicks on the
        // current point are kept for starting its move.
        const auto [offCurrentPoint, onCurrentPoint] =
            aroundCurrent<drawing::Point, GeomdataPointEvent>(flow.selector, session, "point");
        const auto remove = [session](const QEvent&) { Points(*session).remove(); };
        const auto move = [session](const SimplePoint& point, const Origin& origin, bool alt) {
            Points(*session).move(point, origin, alt);
        };
        addElementEditTransitions(builder, edit, edit.point.selected, *offCurrentPoint, edit.idle,
                                  [session] { session->clearCurrentAndHoveredItem(); });
        builder.addDeleteTransition(edit.point.selected, edit.idle, remove);
        // Ctrl has to be up, so a Ctrl+click on the current point does not start a move.
        addEventTransition(edit.point.selected, edit.point.moving,
                           extended(flow.selector, {inGroup<Click>(), withCtrl(false), onCurrentPoint}));

        builder.connectDragSnapping(edit.point.moving);
        // Cancelling resets the point and keeps it selected, whereas Delete leads to idle because
        // no point remains.
        builder.addCancelTransitions(edit.point.moving, edit.point.selected,
                                     [session](const QEvent&) { Points(*session).resetEdit(); });
        builder.addDeleteTransition(edit.point.moving, edit.idle, remove);
        builder.addAltKeyTransitions(edit.point.moving, move);
        builder.addHoverTransitions(edit.point.moving, *offCurrentPoint, move);
        // As with circles, the click only confirms: the point is stored where the last pointer or
        // Alt key event put it.
        addEventTransition(edit.point.moving, edit.point.selected, snappedClick(*offCurrentPoint),
                           [session](const QEvent&) { Points(*session).commitEdit(); });
    }
};

} // namespace

// The state name must not be null: without it the tool would get no first inner state, and the
// flow uses that state as idle, the place where cancelling and deleting end.
std::unique_ptr<CadTool> makeEditTool() {
    return makeToolAs<EditTool>(ToolSetup::elementSnappers(), "idle", {"edit_tool", ":/icon_cad_tool_edit"});
}

} // namespace cad
