/// What a tool state announces when it is entered: its base cursor, whether the snappers follow the user's snap
/// modes, whether hovering shows info, and which snappers run. Each tool gives its own (`CadTool::setup`). The view's
/// CAD layer forwards the switches to the snapper aggregators.
#pragma once

#include "view/cad/tools/cad_types.h"

#include <optional>

namespace cad {

struct ToolSetup {
    enum class Cursor { Arrow, Cross, Selection, ColorPicker };
    /// `Setting` copies the user's info box setting; `Unchanged` keeps the flag and sends no info signal.
    enum class Info { Off, On, Setting, Unchanged };
    /// `ByType` follows the point snapper type: the cloud-point switch is on for type 2, the interpolate switch
    /// for type 1.
    enum class PointSnapper { Off, On, ByType };

    Cursor cursor = Cursor::Cross;
    bool snapByModes = false;
    Info info = Info::Setting;
    PointSnapper cloudPoint = PointSnapper::Off;
    PointSnapper interpolate = PointSnapper::Off;
    bool announceRadius = false;
    bool point = false;
    bool line = false;
    bool circle = false;
    bool measurement = false;
    std::optional<bool> volume = false; ///< Empty: not announced.
    bool triangle = false;
    Snappers::Functions functions = Snappers::None;

    /// The edit tool's: element snappers, the cross.
    static ToolSetup elementSnappers();
    /// The selection tool's: element snappers, the selection cursor, no info.
    static ToolSetup elementSnappersAlt();
    /// The drawing and measuring tools': the user's snap modes decide.
    static ToolSetup snapByModesSetup();
    /// The trim, extend and intersect tools', and the move of a selection with `AllForMove`.
    static ToolSetup functionSnappers(Snappers::Functions function);
};

} // namespace cad
