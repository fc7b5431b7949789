/// The requests that the CAD tool controller posts to its own state machine, by the event types of `eventTypes()`.
/// Once posted, the machine owns them.
#pragma once

#include "project/cad/elements.h"

#include <QEvent>

namespace cad {

class ToolSwitchEvent : public QEvent {
public:
    explicit ToolSwitchEvent(int type) : QEvent(QEvent::Type(type)) {}
};

class CurrentLayerEvent : public QEvent {
public:
    explicit CurrentLayerEvent(int type) : QEvent(QEvent::Type(type)) {}
};

/// Asks the machine to treat a vertex of the current polyline of kind K, a `drawing::Line` or a
/// `drawing::Measurement`, as picked (select type), or to forget that pick (clear type, with `index` and `vertex` -1).
template <class K>
class ProgrammaticVertexEvent : public QEvent {
public:
    ProgrammaticVertexEvent(int type, int currentItem, int index, int vertex)
        : QEvent(QEvent::Type(type)), currentItem(currentItem), index(index), vertex(vertex) {}

    int currentItem = 0;
    int index = -1;
    int vertex = -1;
};

using ProgrammaticGeomdataLineVertexEvent = ProgrammaticVertexEvent<drawing::Line>;
using ProgrammaticGeomdataMeasurementVertexEvent = ProgrammaticVertexEvent<drawing::Measurement>;

} // namespace cad
