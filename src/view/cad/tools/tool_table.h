/// The controller's tools, one row each, keyed by the tool id (`Controller::Tool`, 0 to 14). Adding a tool takes a
/// file in `kinds/` and a row here.
#pragma once

namespace cad {

class CadTool;

/// The tool of `id`, 0 to 14.
const CadTool& toolOf(int id);

} // namespace cad
