/*
 * Turns a tool's setup record into controller state and signals, and clears up when a tool is
 * left. applyToolSetup() keeps the cursor, the snap-by modes and the info display in members and
 * announces them; the snapper switches go out as signals alone. applyToolExit() drops hovered,
 * selected or current items, depending on the tool, then puts the arrow cursor back. Both change
 * the cursor through setBaseCursor(), which stores it before emitting.
 */
#include "view/cad/tools/controller.h"

#include "view/widgets/look/cursors.h"

namespace cad {

namespace {

const QCursor& cursorOf(ToolSetup::Cursor cursor) {
    static const QCursor arrow(Qt::ArrowCursor);
    switch (cursor) {
    case ToolSetup::Cursor::Cross:
        return crossHugeCursor();
    case ToolSetup::Cursor::Selection:
        return selectionCursor();
    case ToolSetup::Cursor::ColorPicker:
        return colorPickerCursor();
    case ToolSetup::Cursor::Arrow:
        break;
    }
    return arrow;
}

} // namespace

void Controller::setBaseCursor(const QCursor& cursor) {
    m_baseCursor = cursor;
    Q_EMIT baseCursorChanged(m_baseCursor);
}

void Controller::applyToolSetup(const ToolSetup& setup) {
    using PointSnapper = ToolSetup::PointSnapper;
    // ByType follows the type in m_pointSnapperType: with type 2 a ByType cloud point snapper is
    // on and a ByType interpolate snapper, which asks for 1, is off.
    const auto enabled = [this](PointSnapper snapper, int type) {
        return snapper == PointSnapper::On || (snapper == PointSnapper::ByType && m_pointSnapperType == type);
    };

    setBaseCursor(cursorOf(setup.cursor));
    m_snapByModes = setup.snapByModes;
    Q_EMIT snapByModesChanged(m_snapByModes);
    // Unchanged keeps the display as it is and sends no signal. Setting takes the value of
    // m_infoBoxSetting, On gives true and what remains gives false.
    if (setup.info != ToolSetup::Info::Unchanged) {
        m_infoDisplayed = setup.info == ToolSetup::Info::Setting ? m_infoBoxSetting : setup.info == ToolSetup::Info::On;
        Q_EMIT infoDataChanged({});
    }
    Q_EMIT cloudPointSnapperEnableChanged(enabled(setup.cloudPoint, 2));
    Q_EMIT interpolateSnapperEnableChanged(enabled(setup.interpolate, 1));
    if (setup.announceRadius)
        Q_EMIT interpolateSnapperRadiusChanged(m_interpolateSnapperRadius);
    Q_EMIT pointSnapperEnableChanged(setup.point);
    Q_EMIT lineSnappersEnableChanged(setup.line);
    Q_EMIT circleSnappersEnableChanged(setup.circle);
    Q_EMIT measurementSnappersEnableChanged(setup.measurement);
    if (setup.volume)
        Q_EMIT volumeSnapperEnableChanged(*setup.volume);
    Q_EMIT triangleSnapperEnableChanged(setup.triangle);
    Q_EMIT functionSnappersEnableChanged(setup.functions);
}

void Controller::applyToolExit(int tool) {
    static const QCursor arrow(Qt::ArrowCursor);
    switch (tool) {
    case NoTool:
        // Returns before the cursor reset at the end, so the base cursor stays as it is.
        clearHoveredItem();
        return;
    case Selection:
        clearHoveredItem();
        resetMove();
        resetSelection();
        break;
    case PointSnapping:
    case ColorPick:
    case VolumeSurface:
    case OrthoplaneLine:
        clearHoveredItem();
        break;
    default:
        // The record then tells the selection tool what was current when the user left this tool; with nothing
        // current, an older record must not stand in.
        if (m_currentItem.isEmpty())
            m_currentItemElements.clear();
        clearCurrentItem();
        clearHoveredItem();
        break;
    }
    setBaseCursor(arrow);
}

} // namespace cad
