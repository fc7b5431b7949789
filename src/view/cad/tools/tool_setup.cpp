/*
 * Builds ready-made announcements as fresh values that a caller may adjust. The fields a preset
 * omits keep the struct's defaults, so a snapper stays off and the volume switch is not announced.
 */
#include "view/cad/tools/tool_setup.h"

namespace cad {

using Cursor = ToolSetup::Cursor;
using Info = ToolSetup::Info;
using PointSnapper = ToolSetup::PointSnapper;

ToolSetup ToolSetup::elementSnappers() {
    return {.cursor = Cursor::Cross,
            .info = Info::Setting,
            .point = true,
            .line = true,
            .circle = true,
            .measurement = true};
}

ToolSetup ToolSetup::elementSnappersAlt() {
    ToolSetup setup = elementSnappers();
    setup.cursor = Cursor::Selection;
    setup.info = Info::Off;
    return setup;
}

ToolSetup ToolSetup::snapByModesSetup() {
    return {.cursor = Cursor::Cross,
            .snapByModes = true,
            .info = Info::Setting,
            .cloudPoint = PointSnapper::ByType,
            .interpolate = PointSnapper::ByType,
            .announceRadius = true,
            .point = true,
            .line = true,
            .circle = true,
            .measurement = true,
            .triangle = true};
}

ToolSetup ToolSetup::functionSnappers(Snappers::Functions function) {
    // Intersect sets lines but not all: line and measurement are on, while point, circle, triangle
    // and cloud points are off. A function other than these three leaves them all off.
    const bool all = function == Snappers::All || function == Snappers::AllForMove;
    const bool lines = all || function == Snappers::Intersect;
    // Volume holds a value here even when it is false, so the switch is announced either way.
    return {.cursor = Cursor::Cross,
            .info = Info::Setting,
            .cloudPoint = all ? PointSnapper::On : PointSnapper::Off,
            .point = all,
            .line = lines,
            .circle = all,
            .measurement = lines,
            .volume = all,
            .triangle = all,
            .functions = function};
}

} // namespace cad
