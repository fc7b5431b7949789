// The colour picker: cloud points and CAD points under the colour picker cursor, without info.

#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

namespace {

class ColorPickTool : public PickingTool {
public:
    ColorPickTool()
        : PickingTool({.cursor = ToolSetup::Cursor::ColorPicker, .info = ToolSetup::Info::Off, .point = true}) {}
};

} // namespace

std::unique_ptr<CadTool> makeColorPickTool() {
    return std::make_unique<ColorPickTool>();
}

} // namespace cad
