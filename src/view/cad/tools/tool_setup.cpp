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
    const bool all = function == Snappers::All || function == Snappers::AllForMove;
    const bool lines = all || function == Snappers::Intersect;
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

ToolSetup ToolSetup::ofTool(int tool) {
    switch (tool) {
    case 0:
        return {.cursor = Cursor::Arrow, .info = Info::Off};
    case 1:
        return elementSnappers();
    case 2:
        return elementSnappersAlt();
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return snapByModesSetup();
    case 8:
        return {.info = Info::On, .cloudPoint = PointSnapper::On, .triangle = true};
    case 9:
        return {.cursor = Cursor::ColorPicker, .info = Info::Off, .cloudPoint = PointSnapper::On, .point = true};
    case 10:
        return {.info = Info::On, .cloudPoint = PointSnapper::On, .volume = true};
    case 11:
        return {.info = Info::Unchanged, .cloudPoint = PointSnapper::On, .volume = std::nullopt, .triangle = true};
    case 12:
        return functionSnappers(Snappers::Trim);
    case 13:
        return functionSnappers(Snappers::Extend);
    case 14:
        return functionSnappers(Snappers::Intersect);
    default:
        return {};
    }
}

} // namespace cad
