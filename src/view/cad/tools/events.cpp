#include "view/cad/tools/events.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>
#include <vector>

namespace cad {

namespace {

int registered() {
    return QEvent::registerEventType();
}

SnapperTypes allGestures() {
    return {registered(), registered(), registered(), registered(), registered()};
}

/// Hover, leave and click, and with `miss` a miss type too.
SnapperTypes withoutDoubleClick(bool miss) {
    SnapperTypes types;
    types.hover = registered();
    types.leave = registered();
    types.click = registered();
    if (miss)
        types.miss = registered();
    return types;
}

EventTypes registerAll() {
    EventTypes types;
    for (int& type : types.toolSwitch)
        type = registered();
    types.moveStart = registered();
    types.copyStart = registered();
    types.planeDefinitionEnter = registered();
    types.planeDefinitionLeave = registered();
    types.currentItemLayerMissing = registered();
    types.currentLayerLocked = registered();
    types.currentLayerHidden = registered();
    types.currentItemLost = registered();
    types.lineVertexSelect = registered();
    types.lineVertexClear = registered();
    types.measurementVertexSelect = registered();
    types.measurementVertexClear = registered();
    types.snapperEventCluster = registered();

    for (SnapperTypes* full :
         {&types.line, &types.lineMidpoint, &types.lineVertex, &types.measurement, &types.measurementMidpoint,
          &types.measurementVertex, &types.perpendicular, &types.circle, &types.circleCenter, &types.point})
        *full = allGestures();
    types.extend = withoutDoubleClick(true);
    types.trim = withoutDoubleClick(true);
    for (SnapperTypes* noMiss :
         {&types.cachedItem, &types.ucsExtrusion, &types.cloudPoint, &types.cloudPicker, &types.triangleArea})
        *noMiss = withoutDoubleClick(false);
    types.volumeSurface.hover = registered();
    types.volumeSurface.leave = registered();
    return types;
}

/// Registered types are below 65536, so the group table is a flat array indexed by type.
using GroupTable = std::vector<std::uint8_t>;
constexpr int kTypeLimit = QEvent::MaxUser + 1;

GroupTable makeGroupTable(const EventTypes& types) {
    GroupTable table(kTypeLimit, NoGroup);
    const auto enter = [&](const SnapperTypes& gestures) {
        const std::pair<int, Group> entries[] = {{gestures.hover, Hover},
                                                 {gestures.leave, Leave},
                                                 {gestures.click, Click},
                                                 {gestures.doubleClick, DoubleClick},
                                                 {gestures.miss, Miss}};
        for (const auto& [type, group] : entries)
            if (type != QEvent::None)
                table[static_cast<std::size_t>(type)] = static_cast<std::uint8_t>(group);
    };
    for (const SnapperTypes* gestures :
         {&types.line, &types.lineMidpoint, &types.lineVertex, &types.measurement, &types.measurementMidpoint,
          &types.measurementVertex, &types.perpendicular, &types.circle, &types.circleCenter, &types.point,
          &types.extend, &types.trim, &types.cachedItem, &types.ucsExtrusion, &types.cloudPoint, &types.cloudPicker,
          &types.triangleArea, &types.volumeSurface})
        enter(*gestures);
    return table;
}

} // namespace

const EventTypes& eventTypes() {
    static const EventTypes types = registerAll();
    return types;
}

int snapGroup(int type) {
    static const GroupTable table = makeGroupTable(eventTypes());
    if (type < 0 || type >= kTypeLimit)
        return NoGroup;
    return table[static_cast<std::size_t>(type)];
}

QEvent* copyInputEvent(const QEvent& event) {
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event))
        return new QMouseEvent(mouse->type(), mouse->localPos(), mouse->windowPos(), mouse->screenPos(),
                               mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->source());
    if (const auto* key = dynamic_cast<const QKeyEvent*>(&event))
        return new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                             key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    if (const auto* line = dynamic_cast<const ProgrammaticGeomdataLineVertexEvent*>(&event))
        return new ProgrammaticGeomdataLineVertexEvent(*line);
    if (const auto* measurement = dynamic_cast<const ProgrammaticGeomdataMeasurementVertexEvent*>(&event))
        return new ProgrammaticGeomdataMeasurementVertexEvent(*measurement);
    return nullptr;
}

} // namespace cad
