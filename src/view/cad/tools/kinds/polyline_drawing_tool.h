/// The drawing tool of the polylines of kind K, a `drawing::Line` or a `drawing::Measurement`: a snapped click
/// starts the polyline, each further click fixes a vertex, a click on the first vertex closes it, and Return, Escape
/// or the right button store it once it has two fixed vertices. The line tool and the measure tool are two
/// instances; what differs between them is in `Options`.
#pragma once

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/polyline_drawing.h"

namespace cad {

template <class K>
class PolylineDrawingTool : public CadTool {
public:
    struct Options {
        /// A hover before the first click already moves the floating vertex.
        bool idleHoverMovesVertex;
        /// A click with Alt held fixes the vertex without holding it to the tool UCS.
        bool clickPassesAlt;
        ToolbarEntry toolbarEntry;
    };

    explicit PolylineDrawingTool(Options options)
        : CadTool({.setup = ToolSetup::snapByModesSetup(),
                   .initialStateName = "waiting for the first point",
                   .toolbarEntry = options.toolbarEntry}),
          m_options(options) {}

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        using Vertex = typename EventsOf<K>::Vertex;
        MachineBuilder& builder = flow.builder;
        const FilterSelector::Plain& toolSelector = flow.selector;
        QState* idle = flow.states.initial;
        QState* drawing = flow.child("drawing");
        const auto pointer = [session](const SimplePoint& point, const Origin& origin, bool alt) {
            PolylineDrawing<K>(*session).moveFloatingVertex(point, origin, alt);
        };
        const auto finish = [session](const QEvent&) { PolylineDrawing<K>(*session).finish(); };
        const Predicate::List twoFixed{
            satisfying([session](const QEvent&) { return hasTwoFixedVertices(*session); }, "two fixed vertices")};
        const Predicate::List notTwoFixed{satisfying(
            [session](const QEvent&) { return !hasTwoFixedVertices(*session); }, "fewer than two fixed vertices")};
        const auto drawingSelector = extended(toolSelector, nearActiveVertex<K>(session, true));
        const Predicate::Ptr closable = closableVertex(session);

        builder.addEscapeToEditTransition(idle);
        builder.addHoverTransitions(
            idle, toolSelector,
            m_options.idleHoverMovesVertex
                ? MachineBuilder::PointCallback([pointer](const SimplePoint& point, const Origin& origin, bool) {
                      pointer(point, origin, false);
                  })
                : MachineBuilder::PointCallback());
        addEventTransition<SnapperEventBase>(idle, drawing, snappedClick(toolSelector),
                                             [session](const SnapperEventBase& event) {
                                                 PolylineDrawing<K>(*session).start(event.point, event.origin);
                                             });

        addKeyTransition(
            drawing, nullptr, QEvent::KeyRelease, Qt::Key_Backspace,
            [session](const QKeyEvent&) { PolylineDrawing<K>(*session).removeLastVertex(); }, twoFixed);
        for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            addKeyTransition(drawing, idle, QEvent::KeyRelease, key, finish, twoFixed);
        addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton, finish, twoFixed);
        const auto discard = [session](const QEvent&) { session->clearCurrentItem(); };
        addCurrentLayerTransition(drawing, idle, eventTypes().currentItemLayerMissing, discard);
        addCurrentLayerTransition(drawing, idle, eventTypes().currentLayerLocked, discard);
        addKeyTransition(drawing, idle, QEvent::KeyRelease, Qt::Key_Escape, discard, notTwoFixed);
        addMouseButtonTransition(drawing, idle, QEvent::MouseButtonRelease, Qt::RightButton, discard, notTwoFixed);
        builder.addAltKeyTransitions(drawing, pointer);
        addEventTransition<Vertex>(drawing, nullptr, selectedIn<Vertex>(*drawingSelector, {inGroup<Hover>(), closable}),
                                   [session, pointer](const Vertex& event) {
                                       session->updateHoveredItem(&event);
                                       pointer(event.point, event.origin, true);
                                   });
        builder.addHoverTransitions(drawing, *drawingSelector, pointer);
        addEventTransition(drawing, idle, selectedIn<Vertex>(*drawingSelector, {inGroup<Click>(), closable}),
                           [session](const QEvent&) { PolylineDrawing<K>(*session).close(); });
        addEventTransition<SnapperEventBase>(
            drawing, drawing, snappedClick(*drawingSelector),
            [session, passAlt = m_options.clickPassesAlt](const SnapperEventBase& event) {
                PolylineDrawing<K>(*session).addVertex(event.point, event.origin, passAlt && altHeld(event));
            });
    }

private:
    /// The polyline being drawn has at least two fixed vertices besides the floating one.
    static bool hasTwoFixedVertices(const Session& session) {
        const auto* element = session.currentItem().element<K>();
        return element && element->vertices.size() > 2;
    }

    /// A vertex event on the first vertex of the polyline being drawn, once three vertices are fixed.
    static Predicate::Ptr closableVertex(const Session* session) {
        using Vertex = typename EventsOf<K>::Vertex;
        return satisfying(
            [session](const QEvent& event) {
                const auto* vertex = eventCast<Vertex>(event);
                const auto* element = session->currentItem().element<K>();
                return vertex && vertex->currentItem && vertex->vertex == 0 && element && element->vertices.size() >= 4;
            },
            "closes on the first vertex");
    }

    Options m_options;
};

} // namespace cad
