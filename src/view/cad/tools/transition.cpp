/*
 * Lets a state machine transition fire on the events a filter accepts and hands one selected event
 * to a callback. Qt calls eventTest first and onTransition once the transition is taken; both go
 * through collectEvents, so a cluster of snapper events and a single event are treated alike. The
 * helper functions build the predicate for one kind of event and attach the transition to its
 * source state.
 */
#include "view/cad/tools/transition.h"

namespace cad {

Transition::Transition(QAbstractState* target, FilterSelector::Ptr filterSelector, Callback callback)
    : m_filterSelector(std::move(filterSelector)), m_callback(std::move(callback)) {
    // With no target the source state is neither exited nor entered again, but the callback still
    // runs.
    if (target)
        setTargetState(target);
}

EventList Transition::collectEvents(const QEvent* event) const {
    if (!event)
        return {};
    if (const auto* cluster = eventCast<SnapperEventCluster>(event)) {
        EventList candidates(cluster->events.cbegin(), cluster->events.cend());
        return m_filterSelector->filter(candidates);
    }
    return m_filterSelector->filter({event});
}

bool Transition::eventTest(QEvent* event) {
    return !collectEvents(event).empty();
}

void Transition::onTransition(QEvent* event) {
    // The state change does not depend on the callback, so without one there is no need to filter
    // again.
    if (!m_callback)
        return;
    const EventList accepted = collectEvents(event);
    if (accepted.empty())
        return;
    // Declared here to live until the callback returns, since the selected event may be one stored
    // in it. If two events of a cluster of three are accepted, select sees those two and the
    // callback runs at most once.
    DerivedEvents derived;
    if (const QEvent* selected = m_filterSelector->select(accepted, derived))
        m_callback(*selected);
}

Transition* addEventTransition(QState* source, QAbstractState* target, FilterSelector::Ptr filterSelector,
                               Transition::Callback callback) {
    auto* transition = new Transition(target, std::move(filterSelector), std::move(callback));
    // The source state takes ownership here, so callers must not delete the returned pointer.
    source->addTransition(transition);
    return transition;
}

Transition* addToolSwitchTransition(QState* source, QAbstractState* target, int type,
                                    std::function<void(const ToolSwitchEvent&)> callback) {
    return addEventTransition<ToolSwitchEvent>(source, target, makeToolSwitchPredicate(type), std::move(callback));
}

Transition* addCurrentLayerTransition(QState* source, QAbstractState* target, int type,
                                      std::function<void(const CurrentLayerEvent&)> callback) {
    return addEventTransition<CurrentLayerEvent>(source, target, makeCurrentLayerPredicate(type), std::move(callback));
}

Transition* addKeyTransition(QState* source, QAbstractState* target, int type, int key,
                             std::function<void(const QKeyEvent&)> callback, Predicate::List further) {
    return addEventTransition<QKeyEvent>(source, target, makeKeyPredicate(type, key, std::move(further)),
                                         std::move(callback));
}

Transition* addMouseButtonTransition(QState* source, QAbstractState* target, int type, Qt::MouseButton button,
                                     std::function<void(const QMouseEvent&)> callback, Predicate::List further) {
    return addEventTransition<QMouseEvent>(source, target, makeMouseButtonPredicate(type, button, std::move(further)),
                                           std::move(callback));
}

Transition* addMouseButtonModifiersTransition(QState* source, QAbstractState* target, int type, Qt::MouseButton button,
                                              bool mustMatch, int mask, Predicate::List further,
                                              std::function<void(const QMouseEvent&)> callback) {
    // The predicate takes the further conditions before mustMatch and mask, unlike this function's
    // own parameter order.
    return addEventTransition<QMouseEvent>(
        source, target, makeMouseButtonModifiersPredicate(type, button, std::move(further), mustMatch, mask),
        std::move(callback));
}

} // namespace cad
