/// The controller's whole machine as text: every state, depth first in the order in which the flows made them, and
/// under each its transitions in the order in which the machine tries them (the first that accepts an event wins;
/// a child's win over its parent's). One line a transition: its number, what the events must be, and its target.
///
/// Kept under the tests as a stored copy, so that a change of a flow, and of the order of its transitions, shows in
/// review.
#pragma once

#include <QStateMachine>

#include <string>

namespace cad {

std::string printMachine(const QStateMachine& machine);

} // namespace cad
