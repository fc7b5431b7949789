// The selection tool: clicks and areas select elements, Delete removes them, and a move or a copy takes the
// selection from a snapped origin to a snapped target.

#include "view/cad/tools/kinds/flow_helpers.h"

namespace cad {

namespace {

/// The states of the selection tool below its initial one.
struct SelectionStates {
    // buildFlow fills these fields by position and they all have one type, so a changed order here
    // compiles but wires the wrong states.
    QState* idle;
    QState* hovering;
    QState* pressed;
    QState* areaStarted;
    QState* areaPressed;
    QState* areaDragging;
    QState* moveOrigin;
    QState* moveTarget;
};

// Turns snapper, mouse, key and tool switch events into calls on the session, which holds the
// selection, the hovered item, the area and the move; the tool keeps no data of its own. Three
// groups of transitions meet in the idle state: picking elements, spanning an area, and moving or
// copying. Each gesture leaves idle, passes through its own states and comes back whether it is
// completed or given up. The move states swap the snappers, so every way out of them has to put
// the element snappers back.
class SelectionTool : public CadTool {
    using CadTool::CadTool;

    void leave(Session& session) const override {
        session.clearHoveredItem();
        session.resetMove();
        session.resetSelection();
        showArrowCursor(session);
    }

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        // The initial state serves as idle; the others are created as its siblings in the flow, in
        // the order of the struct's fields.
        const SelectionStates states{flow.states.initial,        flow.child("hovering"),
                                     flow.child("pressed"),      flow.child("area started"),
                                     flow.child("area pressed"), flow.child("area dragging"),
                                     flow.child("move origin"),  flow.child("move target")};
        addPickTransitions(flow.builder, states);
        addAreaTransitions(states, session);
        addMoveTransitions(flow.builder, states);
    }

private:
    // Narrows the builder's tool selector by the given predicates and to snapper events, so mouse
    // and key events never match.
    static FilterSelector::Ptr gesture(const MachineBuilder& builder, Predicate::List predicates) {
        return selectingA<SnapperEventBase>(extended(builder.toolSelector(), std::move(predicates)));
    }

    /// Hovering and clicking elements, Escape and Delete over the selection, and the way into a move or a copy.
    static void addPickTransitions(MachineBuilder& builder, const SelectionStates& states) {
        Session* session = &builder.session();
        const EventTypes& types = eventTypes();
        // The condition shares Escape between two transitions: with elements selected this one is
        // barred and the next one resets the selection, so leaving for the edit tool takes a
        // further Escape.
        builder.addEscapeToEditTransition(states.idle, [session] { return session->selection().empty(); });
        addEventTransition(states.idle, states.hovering, gesture(builder, {inGroup<Hover>()}),
                           [session](const QEvent& event) { session->updateHoveredItem(&event); });
        addKeyTransition(states.idle, nullptr, QEvent::KeyRelease, Qt::Key_Escape,
                         [session](const QKeyEvent&) { session->resetSelection(); });
        addKeyTransition(states.idle, nullptr, QEvent::KeyRelease, Qt::Key_Delete,
                         [session](const QKeyEvent&) { session->deleteSelection(); });
        // Only idle listens for this press; hovering has no such transition, so pressing over a
        // hovered element does not begin an area.
        addMouseButtonTransition(states.idle, states.pressed, QEvent::MouseButtonPress, Qt::LeftButton);
        // After copySelection() a copy takes the same path as a move, so the states from the
        // origin on serve both.
        addToolSwitchTransition(states.idle, states.moveOrigin, types.copyStart,
                                [session](const ToolSwitchEvent&) { session->copySelection(); });
        addToolSwitchTransition(states.idle, states.moveOrigin, types.moveStart);

        // Snappers that find nothing report a leave in the same gesture as those that hover: the hovered item
        // stays until no snapper hovers.
        addEventTransition(states.hovering, nullptr, gesture(builder, {inGroup<Hover>()}));
        addEventTransition(states.hovering, states.idle, gesture(builder, {inGroup<Leave>()}),
                           [session](const QEvent&) { session->clearHoveredItem(); });
        // The two click transitions differ only in the Ctrl predicate, which is true for exactly
        // one of them, so their order does not matter.
        addEventTransition(states.hovering, states.idle, gesture(builder, {inGroup<Click>(), withCtrl(true)}),
                           [session](const QEvent& event) {
                               session->toggleElementSelection(event);
                               session->updateHoveredItem(&event);
                           });
        addEventTransition(states.hovering, states.idle, gesture(builder, {inGroup<Click>(), withCtrl(false)}),
                           [session](const QEvent& event) {
                               // Clearing has to come before the toggle: with A and B selected, a
                               // plain click on B would otherwise toggle B off and leave A,
                               // instead of leaving B alone.
                               session->clearSelection();
                               session->toggleElementSelection(event);
                               session->updateHoveredItem(&event);
                           });
    }

    /// A click on empty ground starts a selection area, a second one confirms it (with Ctrl, added to the
    /// selection).
    static void addAreaTransitions(const SelectionStates& states, Session* session) {
        Controller* controller = &session->controller();
        const auto cancelArea = [session](const QEvent&) { session->cancelSelectArea(); };
        const auto updateArea = [session](const QMouseEvent& event) { session->updateSelectArea(event.localPos()); };
        // The area begins at the release, not at the press, so a press followed by a movement
        // never opens one.
        addMouseButtonTransition(states.pressed, states.areaStarted, QEvent::MouseButtonRelease, Qt::LeftButton,
                                 [session](const QMouseEvent& event) { session->startSelectArea(event.localPos()); });
        // Qt reports NoButton as the button of every move event, even while one is held down,
        // hence NoButton in the move transitions here.
        addMouseButtonTransition(states.pressed, states.idle, QEvent::MouseMove, Qt::NoButton);

        addMouseButtonTransition(states.areaStarted, nullptr, QEvent::MouseMove, Qt::NoButton, updateArea);
        addMouseButtonTransition(states.areaStarted, states.areaPressed, QEvent::MouseButtonPress, Qt::LeftButton);
        addKeyTransition(states.areaStarted, states.idle, QEvent::KeyRelease, Qt::Key_Escape, cancelArea);
        addMouseButtonTransition(states.areaStarted, states.idle, QEvent::MouseButtonRelease, Qt::RightButton,
                                 cancelArea);

        // A movement during the second press leads away from the state whose release confirms, so
        // a drag cannot confirm the area.
        addMouseButtonTransition(states.areaPressed, states.areaDragging, QEvent::MouseMove, Qt::NoButton);
        // The flag before the modifier tells whether Ctrl must be held. This release and the next
        // one split on it, so one release confirms once.
        addMouseButtonModifiersTransition(states.areaPressed, states.idle, QEvent::MouseButtonRelease, Qt::LeftButton,
                                          false, Qt::ControlModifier, {}, [session, controller](const QMouseEvent&) {
                                              // The old selection goes before the signal, so that
                                              // directly connected slots start from an empty one.
                                              // The area is cancelled last, so that they still
                                              // find it.
                                              session->clearSelection();
                                              Q_EMIT controller->selectAreaConfirmed(false);
                                              session->cancelSelectArea();
                                          });
        addMouseButtonModifiersTransition(states.areaPressed, states.idle, QEvent::MouseButtonRelease, Qt::LeftButton,
                                          true, Qt::ControlModifier, {}, [session, controller](const QMouseEvent&) {
                                              // No clearing here: elements selected before stay
                                              // selected, and the signal's argument tells its
                                              // receivers so.
                                              Q_EMIT controller->selectAreaConfirmed(true);
                                              session->cancelSelectArea();
                                          });

        // The area stays open after a drag and catches up with the release position; another click
        // without movement is needed to confirm it.
        addMouseButtonTransition(states.areaDragging, states.areaStarted, QEvent::MouseButtonRelease, Qt::LeftButton,
                                 updateArea);
    }

    /// Moving or copying the selection: a snapped click takes the origin, a second one the target.
    static void addMoveTransitions(MachineBuilder& builder, const SelectionStates& states) {
        Session* session = &builder.session();
        Controller* controller = &builder.controller();
        // The origin state has an empty exit callback, so giving up there must restore the element
        // snappers itself.
        const auto leaveMove = [session](const QEvent&) {
            session->clearHoveredItem();
            session->applyToolSetup(ToolSetup::elementSnappersAlt());
        };
        // Used from the target state, whose exit callback already clears the hover and restores
        // the snappers; only the move itself is left to reset.
        const auto dropMove = [session, controller](const QEvent&) {
            session->resetMove();
            Q_EMIT controller->hoveredItemChanged();
        };
        // Nothing is undone on exit because the target state needs the same move snappers;
        // restoring them here would take them away before the second click.
        builder.connectStateCallbacks(
            states.moveOrigin,
            [session] { session->applyToolSetup(ToolSetup::functionSnappers(Snappers::AllForMove)); }, [] {});
        addKeyTransition(states.moveOrigin, states.idle, QEvent::KeyRelease, Qt::Key_Escape, leaveMove);
        // Delete gives up the move, as Escape does; the elements are deleted only from idle.
        addKeyTransition(states.moveOrigin, states.idle, QEvent::KeyRelease, Qt::Key_Delete, leaveMove);
        builder.addHoverTransitions(states.moveOrigin, builder.toolSelector(),
                                    [session](const SimplePoint& point, const Origin& origin, bool) {
                                        session->showMovePrompt(true, point, origin);
                                    });
        addEventTransition<SnapperEventBase>(
            states.moveOrigin, states.moveTarget, snappedClick(builder.toolSelector()),
            [session](const SnapperEventBase& event) { session->setMoveOrigin(event.absolute()); });

        // Restoring on exit covers the completed move and both cancelling keys alike.
        builder.connectStateCallbacks(
            states.moveTarget, [] {},
            [session] {
                session->clearHoveredItem();
                session->applyToolSetup(ToolSetup::elementSnappersAlt());
            });
        builder.addHoverTransitions(states.moveTarget, builder.toolSelector(),
                                    [session](const SimplePoint& point, const Origin& origin, bool) {
                                        session->showMovePrompt(false, point, origin);
                                        // The cast comes before the sum because single precision
                                        // is too coarse for large coordinates: near 500000 its
                                        // steps are 1/32, so an offset of 0.01 would vanish.
                                        session->setMoveTarget(point.position.cast<double>() + origin);
                                    });
        // The click's own position is not read: the move uses the target that the last hover set.
        addEventTransition(states.moveTarget, states.idle, snappedClick(builder.toolSelector()),
                           [session](const QEvent&) { session->moveSelection(); });
        addKeyTransition(states.moveTarget, states.idle, QEvent::KeyRelease, Qt::Key_Escape, dropMove);
        addKeyTransition(states.moveTarget, states.idle, QEvent::KeyRelease, Qt::Key_Delete, dropMove);
    }
};

} // namespace

std::unique_ptr<CadTool> makeSelectionTool() {
    // The move states restore this same setup when they end; a different one here must be changed
    // there too.
    return makeToolAs<SelectionTool>(ToolSetup::elementSnappersAlt(), "idle",
                                     {"selection_tool", ":/icon_cad_tool_selection"});
}

} // namespace cad
