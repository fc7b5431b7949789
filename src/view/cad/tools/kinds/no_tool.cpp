// No tool: the arrow cursor, no snappers, no info; leaving it forgets the hover only.

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

namespace {

class NoTool : public CadTool {
public:
    NoTool() : CadTool({.setup = {.cursor = ToolSetup::Cursor::Arrow, .info = ToolSetup::Info::Off}}) {}
    void leave(Session& session) const override { session.clearHoveredItem(); }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::NoTool>() {
    return std::make_unique<NoTool>();
}

} // namespace cad
