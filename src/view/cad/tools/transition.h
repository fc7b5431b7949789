/// The transitions of the CAD state machine, and the functions with which the builders add them to a state.
///
/// A transition hands the events that a posted event carries (the snapper events of a cluster, or the event itself)
/// to its filter-selector; it fires when at least one is accepted, and its callback receives the selected one. That
/// event lives only during the call. A null target makes the transition targetless: the callback runs and no state
/// is left or entered. GUI thread only.
#pragma once

#include "view/cad/tools/filters.h"

#include <QAbstractTransition>
#include <QState>

namespace cad {

class Transition : public QAbstractTransition {
public:
    using Callback = std::function<void(const QEvent&)>;

    Transition(QAbstractState* target, FilterSelector::Ptr filterSelector, Callback callback = {});

    /// The callback runs only when the selected event is of class E.
    template <class E>
    Transition(QAbstractState* target, FilterSelector::Ptr filterSelector, std::function<void(const E&)> typed)
        : Transition(target, std::move(filterSelector), typedCallback(std::move(typed))) {}

    /// The accepted events of `event`.
    EventList collectEvents(const QEvent* event) const;
    /// What the events must be, for the printed machine.
    std::string trigger() const { return m_filterSelector->describe(); }

protected:
    bool eventTest(QEvent* event) override;
    void onTransition(QEvent* event) override;

private:
    template <class E>
    static Callback typedCallback(std::function<void(const E&)> typed) {
        if (!typed)
            return {};
        return [typed = std::move(typed)](const QEvent& event) {
            if (const auto* typedEvent = eventCast<E>(event))
                typed(*typedEvent);
        };
    }

    FilterSelector::Ptr m_filterSelector;
    Callback m_callback;
};

/// Each adds a new transition from `source` to `target` (null: targetless); `source` owns it.
Transition* addEventTransition(QState* source, QAbstractState* target, FilterSelector::Ptr filterSelector,
                               Transition::Callback callback = {});

template <class E>
Transition* addEventTransition(QState* source, QAbstractState* target, FilterSelector::Ptr filterSelector,
                               std::function<void(const E&)> callback) {
    auto* transition = new Transition(target, std::move(filterSelector), std::move(callback));
    source->addTransition(transition);
    return transition;
}

Transition* addToolSwitchTransition(QState* source, QAbstractState* target, int type,
                                    std::function<void(const ToolSwitchEvent&)> callback = {});
Transition* addCurrentLayerTransition(QState* source, QAbstractState* target, int type,
                                      std::function<void(const CurrentLayerEvent&)> callback);
Transition* addKeyTransition(QState* source, QAbstractState* target, int type, int key,
                             std::function<void(const QKeyEvent&)> callback, Predicate::List further = {});
Transition* addMouseButtonTransition(QState* source, QAbstractState* target, int type, Qt::MouseButton button,
                                     std::function<void(const QMouseEvent&)> callback = {},
                                     Predicate::List further = {});
Transition* addMouseButtonModifiersTransition(QState* source, QAbstractState* target, int type, Qt::MouseButton button,
                                              bool mustMatch, int mask, Predicate::List further,
                                              std::function<void(const QMouseEvent&)> callback);

} // namespace cad
