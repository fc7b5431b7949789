/*
 * Puts a tool's setup into effect on the session: cursor, snap modes, info display and the
 * snappers to enable. The session keeps the cursor, the modes and the info state, while the
 * snapper switches are only passed on as controller signals.
 */
#include "view/cad/tools/controller.h"

#include "view/widgets/look/cursors.h"

namespace cad {

namespace {

// The static arrow lets a reference be returned; it also serves for a value outside the
// enumeration.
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

void Session::setBaseCursor(const QCursor& cursor) {
    m_baseCursor = cursor;
    Q_EMIT m_controller.baseCursorChanged(m_baseCursor);
}

void Session::applyToolSetup(const ToolSetup& setup) {
    using PointSnapper = ToolSetup::PointSnapper;
    // ByType defers to the chosen type: 2 turns on the cloud point snapper and 1 the interpolating
    // one, so with ByType for both at most one is on.
    const auto enabled = [this](PointSnapper snapper, int type) {
        return snapper == PointSnapper::On || (snapper == PointSnapper::ByType && m_pointSnapperType == type);
    };

    setBaseCursor(cursorOf(setup.cursor));
    m_snapByModes = setup.snapByModes;
    Q_EMIT m_controller.snapByModesChanged(m_snapByModes);
    if (setup.info != ToolSetup::Info::Unchanged) {
        m_infoDisplayed = setup.info == ToolSetup::Info::Setting ? m_infoBoxSetting : setup.info == ToolSetup::Info::On;
        // Empty data goes out even if the display stays on, which withdraws what the previous tool
        // had sent.
        Q_EMIT m_controller.infoDataChanged({});
    }
    Q_EMIT m_controller.cloudPointSnapperEnableChanged(enabled(setup.cloudPoint, 2));
    Q_EMIT m_controller.interpolateSnapperEnableChanged(enabled(setup.interpolate, 1));
    if (setup.announceRadius)
        Q_EMIT m_controller.interpolateSnapperRadiusChanged(m_interpolateSnapperRadius);
    Q_EMIT m_controller.pointSnapperEnableChanged(setup.point);
    Q_EMIT m_controller.lineSnappersEnableChanged(setup.line);
    Q_EMIT m_controller.circleSnappersEnableChanged(setup.circle);
    Q_EMIT m_controller.measurementSnappersEnableChanged(setup.measurement);
    // An unset volume value leaves that snapper as it was.
    if (setup.volume)
        Q_EMIT m_controller.volumeSnapperEnableChanged(*setup.volume);
    Q_EMIT m_controller.triangleSnapperEnableChanged(setup.triangle);
    Q_EMIT m_controller.functionSnappersEnableChanged(setup.functions);
}

} // namespace cad
