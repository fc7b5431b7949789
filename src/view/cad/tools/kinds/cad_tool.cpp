/*
 * Holds the base behaviour that tools inherit unless they override it; one arrow cursor object
 * serves the calls.
 */
#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

void CadTool::leave(Session& session) const {
    session.dropToolItems();
    showArrowCursor(session);
}

void CadTool::buildFlow(const ToolFlow&, Session*) const {}

void CadTool::showArrowCursor(Session& session) {
    static const QCursor arrow(Qt::ArrowCursor);
    session.setBaseCursor(arrow);
}

} // namespace cad
