/// Readable names of the event types, gesture groups and event classes, for the printed machine.
#pragma once

#include "view/cad/tools/events.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <type_traits>
#include <typeinfo>

namespace cad {

/// Qt's name of a Qt event type, the field name of one of ours (`line hover`, `switch to DrawLine`), else its number.
std::string eventTypeName(int type);
std::string groupName(int group);

/// The name of an event class, as the flows write it.
template <class E>
const char* eventClassName() {
#define CAD_EVENT_NAME(Class)                                                                                          \
    if constexpr (std::is_same_v<E, Class>)                                                                            \
        return #Class;                                                                                                 \
    else
    CAD_EVENT_NAME(SnapperEventBase)
    CAD_EVENT_NAME(GeomdataLineEventBase)
    CAD_EVENT_NAME(GeomdataMeasurementEventBase)
    CAD_EVENT_NAME(GeomdataCircleEventBase)
    CAD_EVENT_NAME(GeomdataLineEvent)
    CAD_EVENT_NAME(GeomdataLineMidpointEvent)
    CAD_EVENT_NAME(GeomdataLineVertexEvent)
    CAD_EVENT_NAME(GeomdataLinePerpendicularEvent)
    CAD_EVENT_NAME(GeomdataMeasurementEvent)
    CAD_EVENT_NAME(GeomdataMeasurementMidpointEvent)
    CAD_EVENT_NAME(GeomdataMeasurementVertexEvent)
    CAD_EVENT_NAME(GeomdataMeasurementPerpendicularEvent)
    CAD_EVENT_NAME(GeomdataCircleEvent)
    CAD_EVENT_NAME(GeomdataCircleCenterEvent)
    CAD_EVENT_NAME(GeomdataPointEvent)
    CAD_EVENT_NAME(GeomdataTrimEvent)
    CAD_EVENT_NAME(GeomdataExtendEvent)
    CAD_EVENT_NAME(VolumeSurfaceEvent)
    CAD_EVENT_NAME(ProgrammaticGeomdataLineVertexEvent)
    CAD_EVENT_NAME(ProgrammaticGeomdataMeasurementVertexEvent)
    CAD_EVENT_NAME(ToolSwitchEvent)
    CAD_EVENT_NAME(CurrentLayerEvent)
    CAD_EVENT_NAME(QKeyEvent)
    CAD_EVENT_NAME(QMouseEvent)
    return typeid(E).name();
#undef CAD_EVENT_NAME
}

} // namespace cad
