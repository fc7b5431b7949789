/*
 * Registers the event types that drive the tool state machine and answers two questions about a
 * type number: its gesture group and its printable name. `eventTypes()` is the root, whose first
 * call does all the registering. The group table behind `snapGroup` and the name list behind
 * `eventTypeName` are each derived from it on first use and then kept. Gesture slots that hold
 * `QEvent::None` count as unregistered, and both builders skip them. Apart from this,
 * `copyInputEvent` duplicates input events by trying one class after another.
 */
#include "view/cad/tools/events.h"

#include "view/cad/tools/controller.h"
#include "view/cad/tools/event_names.h"

#include <QMetaEnum>

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>
#include <vector>

namespace cad {

namespace {

// Called without a hint, so Qt picks a free number itself, and each call uses up another one.
int registered() {
    return QEvent::registerEventType();
}

// Five separate calls, because the gestures of one snapper are told apart by number alone.
SnapperTypes allGestures() {
    return {registered(), registered(), registered(), registered(), registered()};
}

/// Hover, leave and click, and with `miss` a miss type too.
SnapperTypes withoutDoubleClick(bool miss) {
    // `doubleClick` is not assigned here, nor is `miss` unless asked for; they keep the default of
    // `SnapperTypes`.
    SnapperTypes types;
    types.hover = registered();
    types.leave = registered();
    types.click = registered();
    if (miss)
        types.miss = registered();
    return types;
}

// Every run takes new numbers from Qt, so a second run would give the same event another type. The
// static in `eventTypes()` holds it to one.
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

    // `allGestures()` runs anew in each pass, so no two of these snappers share a number: ten
    // passes take fifty types.
    for (SnapperTypes* full :
         {&types.line, &types.lineMidpoint, &types.lineVertex, &types.measurement, &types.measurementMidpoint,
          &types.measurementVertex, &types.perpendicular, &types.circle, &types.circleCenter, &types.point})
        *full = allGestures();
    types.extend = withoutDoubleClick(true);
    types.trim = withoutDoubleClick(true);
    for (SnapperTypes* noMiss :
         {&types.cachedItem, &types.ucsExtrusion, &types.cloudPoint, &types.cloudPicker, &types.triangleArea})
        *noMiss = withoutDoubleClick(false);
    // The volume surface has no click, double click or miss, so only these two of its types enter
    // the group table.
    types.volumeSurface.hover = registered();
    types.volumeSurface.leave = registered();
    return types;
}

/// Registered types are below 65536, so the group table is a flat array indexed by type.
using GroupTable = std::vector<std::uint8_t>;
// The extra one makes `QEvent::MaxUser`, 65535, itself a valid index.
constexpr int kTypeLimit = QEvent::MaxUser + 1;

// Every entry starts as `NoGroup`, so types that are not gestures, such as `moveStart` or Qt's
// own, need no entry of their own. Group numbers must fit in one byte. A snapper added to
// `EventTypes` has to be added to the list below as well, or its events report no group.
GroupTable makeGroupTable(const EventTypes& types) {
    GroupTable table(kTypeLimit, NoGroup);
    const auto enter = [&](const SnapperTypes& gestures) {
        const std::pair<int, Group> entries[] = {{gestures.hover, Hover},
                                                 {gestures.leave, Leave},
                                                 {gestures.click, Click},
                                                 {gestures.doubleClick, DoubleClick},
                                                 {gestures.miss, Miss}};
        // Without this test a missing gesture, such as the double click of `trim`, would write its
        // group into the entry of `QEvent::None`.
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

// The initialisation of a local static runs once even when several threads arrive together, which
// is what lets any thread call this. The reference stays valid until the process ends.
const EventTypes& eventTypes() {
    static const EventTypes types = registerAll();
    return types;
}

// The constructor of `SnapperEventBase` asks this for every event it builds, hence a plain table
// lookup. The first call also registers the types, through `eventTypes()`. Numbers outside the
// table, such as -1 or 65536, give `NoGroup`.
int snapGroup(int type) {
    static const GroupTable table = makeGroupTable(eventTypes());
    if (type < 0 || type >= kTypeLimit)
        return NoGroup;
    return table[static_cast<std::size_t>(type)];
}

// The caller owns the copy. Mouse and key events are rebuilt from their getters, so state that is
// not passed on, such as the accepted flag, starts afresh; the programmatic vertex events use
// their copy constructors.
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

namespace {

std::vector<std::pair<int, std::string>> namedTypes() {
    const EventTypes& types = eventTypes();
    std::vector<std::pair<int, std::string>> named;
    // A tool id serves both as index into `toolSwitch` and as value of `Controller::Tool`. The
    // enum must therefore run from 0 to `kToolCount` - 1 without gaps, as `valueToKey` returns
    // null for an unknown value, and `kToolCount` must not exceed the 15 slots.
    const QMetaEnum tools = QMetaEnum::fromType<Controller::Tool>();
    for (int tool = 0; tool < kToolCount; ++tool)
        named.emplace_back(types.toolSwitch[std::size_t(tool)], std::string("switch to ") + tools.valueToKey(tool));
    // Only the first entry spells out `std::pair`; it fixes the element type that the bare braces
    // after it take on.
    for (const auto& [type, name] : {std::pair{types.moveStart, "move start"},
                                     {types.copyStart, "copy start"},
                                     {types.planeDefinitionEnter, "plane definition enter"},
                                     {types.planeDefinitionLeave, "plane definition leave"},
                                     {types.currentItemLayerMissing, "current item layer missing"},
                                     {types.currentLayerLocked, "current layer locked"},
                                     {types.currentLayerHidden, "current layer hidden"},
                                     {types.currentItemLost, "current item lost"},
                                     {types.lineVertexSelect, "line vertex select"},
                                     {types.lineVertexClear, "line vertex clear"},
                                     {types.measurementVertexSelect, "measurement vertex select"},
                                     {types.measurementVertexClear, "measurement vertex clear"},
                                     {types.snapperEventCluster, "snapper event cluster"}})
        named.emplace_back(type, name);
    const std::pair<const SnapperTypes*, const char*> classes[] = {{&types.line, "line"},
                                                                   {&types.lineMidpoint, "line midpoint"},
                                                                   {&types.lineVertex, "line vertex"},
                                                                   {&types.measurement, "measurement"},
                                                                   {&types.measurementMidpoint, "measurement midpoint"},
                                                                   {&types.measurementVertex, "measurement vertex"},
                                                                   {&types.perpendicular, "perpendicular"},
                                                                   {&types.circle, "circle"},
                                                                   {&types.circleCenter, "circle centre"},
                                                                   {&types.point, "point"},
                                                                   {&types.extend, "extend"},
                                                                   {&types.trim, "trim"},
                                                                   {&types.cachedItem, "cached item"},
                                                                   {&types.ucsExtrusion, "UCS extrusion"},
                                                                   {&types.cloudPoint, "cloud point"},
                                                                   {&types.cloudPicker, "cloud picker"},
                                                                   {&types.triangleArea, "triangle area"},
                                                                   {&types.volumeSurface, "volume surface"}};
    // Joins the snapper's name and the gesture's: "line midpoint" and `Hover` become "line
    // midpoint hover". Slots without a type are left out, so no name is listed for `QEvent::None`.
    for (const auto& [gestures, name] : classes)
        for (const auto& [type, group] : {std::pair{gestures->hover, Hover},
                                          {gestures->leave, Leave},
                                          {gestures->click, Click},
                                          {gestures->doubleClick, DoubleClick},
                                          {gestures->miss, Miss}})
            if (type != QEvent::None)
                named.emplace_back(type, std::string(name) + " " + groupName(group));
    return named;
}

} // namespace

// Numbers below `QEvent::User` are Qt's own and come from its meta enum: 5 gives "MouseMove". One
// that has no key there is printed as a bare number.
std::string eventTypeName(int type) {
    if (type < QEvent::User) {
        const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
        return name ? name : std::to_string(type);
    }
    // Built at the first request for a number from `QEvent::User` up, so nothing is spent on names
    // until they are printed. Registered numbers are unique, so the first match is the only one.
    static const std::vector<std::pair<int, std::string>> named = namedTypes();
    for (const auto& [known, name] : named)
        if (known == type)
            return name;
    // Reached by a custom type that is not in `EventTypes`: an unlisted 65000 gives "event type
    // 65000".
    return "event type " + std::to_string(type);
}

// `NoGroup` and any unknown number share the default text, so the result is never empty.
std::string groupName(int group) {
    switch (group) {
    case Hover:
        return "hover";
    case Leave:
        return "leave";
    case Click:
        return "click";
    case DoubleClick:
        return "double click";
    case Miss:
        return "miss";
    default:
        return "no gesture";
    }
}

} // namespace cad
