// The colour picker: cloud points and CAD points under the colour picker cursor, without info.

#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

template <>
std::unique_ptr<CadTool> makeTool<Controller::ColorPick>() {
    return std::make_unique<PickingTool>(CadTool::Traits{.setup = {.cursor = ToolSetup::Cursor::ColorPicker,
                                                                   .info = ToolSetup::Info::Off,
                                                                   .cloudPoint = ToolSetup::PointSnapper::On,
                                                                   .point = true}});
}

} // namespace cad
