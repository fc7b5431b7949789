// The edit tool's states of a selected line or measurement, written once for both.

#include "view/cad/tools/kinds/edit_states.h"
#include "view/cad/tools/polyline_hovers.h"
#include "view/cad/tools/polylines.h"

namespace cad {

// Cancelling goes back one level at a time: from moving to the selected vertex, from there to the
// element, and from the element to idle. A finished move returns straight to the element.
template <class K>
void buildPolylineEditStates(MachineBuilder& builder, const EditStates& edit, const EditStates::Polyline& states) {
    QState* element = states.selected;
    QState* vertex = states.vertexSelected;
    QState* moving = states.vertexMoving;
    using Events = EventsOf<K>;
    using Segment = typename Events::Segment;
    using Vertex = typename Events::Vertex;
    Session* session = &builder.session();
    const FilterSelector::Plain& toolSelector = builder.toolSelector();
    const auto select = [session](int isCurrent, int index, int vertexIndex) {
        Polylines<K>(*session).editVertex(isCurrent, index, vertexIndex);
    };
    const auto clear = [session] { Polylines<K>(*session).leaveVertex(); };
    // Captures by reference because it runs only while this function builds the flow. The
    // callbacks given to the transitions run later and therefore hold the session pointer by
    // value.
    const auto addProgrammatic = [&](QState* source) {
        if constexpr (std::is_same_v<K, drawing::Line>)
            builder.addProgrammaticLineVertexTransitions(source, element, vertex, select, clear);
        else
            builder.addProgrammaticMeasurementVertexTransitions(source, element, vertex, select, clear);
    };
    const auto deleteVertex = [session](const QEvent&) { Polylines<K>(*session).deleteVertex(); };

    // Element selected
    addElementEditTransitions(builder, edit, element, toolSelector, edit.idle,
                              [session] { session->clearCurrentItem(); });
    // Here Delete removes the whole element, so nothing is left to select. In the two vertex
    // states it removes the vertex and falls back to the element.
    builder.addDeleteTransition(element, edit.idle, [session](const QEvent&) { Polylines<K>(*session).remove(); });
    addProgrammatic(element);
    // With a null target the transition runs its callback without leaving the state, so the
    // element stays selected after a vertex is inserted.
    addEventTransition<Segment>(element, nullptr, selectedIn<Segment>(toolSelector, {inGroup<DoubleClick>()}),
                                [session](const Segment& event) {
                                    Polylines<K>(*session).insertVertex(event.currentItem, event.index, event.vertexA,
                                                                        event.point, event.origin);
                                });

    // Vertex selected: a click on the same vertex picks it up.
    const Predicate::Ptr onCurrentVertex = satisfying(
        [session](const QEvent& event) {
            // The cast yields null for other event classes, which makes the predicate false. With
            // vertex 2 active, a click on vertex 3 fails the last test and is left to the routing,
            // which selects vertex 3.
            const auto* picked = eventCast<Vertex>(event);
            return picked && onCurrent<K>(*session, *picked) && picked->vertex == activeVertexOf<K>(*session);
        },
        "on the picked vertex");
    // Must come before the general routing added below, which also accepts a plain click on this
    // vertex: Qt tries the transitions of a state in the order they were added.
    addEventTransition<Vertex>(vertex, moving, extended(toolSelector, {inGroup<Click>(), onCurrentVertex}),
                               [session](const Vertex& event) {
                                   Polylines<K>(*session).editVertex(event.currentItem, event.index, event.vertex);
                                   PolylineHovers<K>(*session).hoverVertex(true, event.index, event.vertex);
                               });
    addElementEditTransitions(builder, edit, vertex, toolSelector, element, clear);
    builder.addDeleteTransition(vertex, element, deleteVertex);
    addProgrammatic(vertex);

    // Vertex moving
    const auto pointer = [session](const SimplePoint& point, const Origin& origin, bool alt) {
        Polylines<K>(*session).moveVertex(point, origin, alt);
    };
    const auto offMovingVertex = extended(toolSelector, nearActiveVertex<K>(session, false));
    builder.connectDragSnapping(moving);
    builder.addCancelTransitions(moving, vertex,
                                 [session](const QEvent&) { Polylines<K>(*session).resetVertexEdit(); });
    builder.addDeleteTransition(moving, element, deleteVertex);
    addProgrammatic(moving);
    builder.addHoverTransitions(moving, *offMovingVertex, pointer);
    // The same callback serves pointer and Alt key, so a change of Alt can act on the vertex while
    // the pointer rests.
    builder.addAltKeyTransitions(moving, pointer);
    // The click passes no position on: what is committed is the place that the last move gave the
    // vertex.
    addEventTransition(moving, element, snappedClick(*offMovingVertex),
                       [session](const QEvent&) { Polylines<K>(*session).commitVertexEdit(); });
}

// The template body is visible in this file alone, so a further kind needs an instantiation here
// and its extern declaration in the header.
template void buildPolylineEditStates<drawing::Line>(MachineBuilder&, const EditStates&, const EditStates::Polyline&);
template void buildPolylineEditStates<drawing::Measurement>(MachineBuilder&, const EditStates&,
                                                            const EditStates::Polyline&);

} // namespace cad
