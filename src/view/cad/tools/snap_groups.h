/// The gesture groups of the snapper events, and the event types of one class of them by gesture. `snapGroup` may be
/// called from any thread.
#pragma once

#include <QEvent>

namespace cad {

/// The gesture groups of snapper events.
enum Group : int { NoGroup = 0, Hover = 1, Leave = 2, Click = 3, DoubleClick = 4, Miss = 5 };

/// The event types of one class of snapper events, by gesture; `QEvent::None` where the class has none.
struct SnapperTypes {
    int hover = QEvent::None;
    int leave = QEvent::None;
    int click = QEvent::None;
    int doubleClick = QEvent::None;
    int miss = QEvent::None;
};

/// The gesture group of a snapper event type; `NoGroup` for any other type.
int snapGroup(int type);

} // namespace cad
