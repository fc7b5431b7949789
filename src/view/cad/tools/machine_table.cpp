#include "view/cad/tools/machine_table.h"

#include "view/cad/tools/transition.h"

#include <QAbstractTransition>
#include <QState>

namespace cad {

namespace {

/// The names from the machine down to `state`, joined by slashes.
std::string pathOf(const QAbstractState* state, const QStateMachine& machine) {
    std::string path;
    for (const QObject* at = state; at && at != &machine; at = at->parent())
        path = at->objectName().toStdString() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string describe(const QAbstractTransition& transition) {
    if (const auto* ours = dynamic_cast<const Transition*>(&transition))
        return ours->trigger();
    return transition.metaObject()->className();
}

void printState(const QState& state, const QStateMachine& machine, std::string& text) {
    text += pathOf(&state, machine);
    if (const QAbstractState* initial = state.initialState())
        text += "  (starts in " + initial->objectName().toStdString() + ")";
    text += "\n";
    int number = 0;
    for (const QAbstractTransition* transition : state.transitions()) {
        const QAbstractState* target = transition->targetState();
        text += "  " + std::to_string(++number) + ". " + describe(*transition) + " -> " +
                (target ? pathOf(target, machine) : std::string("stays")) +
                (transition->transitionType() == QAbstractTransition::InternalTransition ? " (internal)" : "") + "\n";
    }
    for (const QObject* child : state.children())
        if (const auto* childState = qobject_cast<const QState*>(child))
            printState(*childState, machine, text);
}

} // namespace

std::string printMachine(const QStateMachine& machine) {
    std::string text;
    for (const QObject* child : machine.children())
        if (const auto* state = qobject_cast<const QState*>(child))
            printState(*state, machine, text);
    return text;
}

} // namespace cad
