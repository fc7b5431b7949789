/// The controller's tools, one row each, keyed by the tool id (`Controller::Tool`, 0 to 14). Adding a tool takes a
/// file in `kinds/`, the declaration of its factory in `kinds/cad_tool.h` and a row here.
#pragma once

namespace cad {

class CadTool;

/// A tool's button in the CAD tab's tool bar: its translation key and its icon. Empty for the tools that other
/// views switch to.
struct ToolbarEntry {
    const char* textKey = nullptr;
    const char* icon = nullptr;
};

/// The tool of `id`, 0 to 14.
const CadTool& toolOf(int id);
/// The tool-bar entry of the tool of `id`.
ToolbarEntry toolbarEntry(int id);

} // namespace cad
