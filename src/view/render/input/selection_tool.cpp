/*
 * Left clicks collect corners in view coordinates, and the right button hands them to the polygon
 * or the line branch. Every change of tool goes through setTool(), which drops the corners and
 * unlocks the camera, so both branches take what they need from the corners before calling it. The
 * first corner locks navigation, because corners are kept as pixels and would no longer fit the
 * scene if the camera moved.
 */
#include "view/render/input/selection_tool.h"

#include "view/camera/conversions.h"
#include "view/camera/polygon_selection.h"
#include "view/render/input/navigation.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/models/view_model.h"

#include <QMouseEvent>
#include <QPainter>

SelectionTool::SelectionTool(MorvaneProject& project, MorViewModel& viewModel, RendererRegistry& registry,
                             Navigation& navigation, const QvRenderAreaCamera& camera)
    : m_project(project), m_viewModel(viewModel), m_registry(registry), m_navigation(navigation), m_camera(camera) {}

void SelectionTool::setTool(Tool tool) {
    // The two switches are given back only when a line really ends; polygons never took them.
    const bool lineEnds = m_tool == Tool::Line && tool != Tool::Line;
    m_tool = tool;
    m_corners.clear();
    m_navigation.setLocked(false);
    if (lineEnds) {
        m_viewModel.setRenderOrthoModeEnabled(true);
        m_viewModel.setRenderTopDownEnabled(true);
    }
    Q_EMIT requestUpdate();
}

void SelectionTool::startPolygon(bool select) {
    setTool(select ? Tool::Select : Tool::Deselect);
}

void SelectionTool::startLine() {
    // Comes first: if a line is already being drawn, cancelling it enables the switches that are
    // disabled below.
    cancel();
    m_viewModel.setRenderFreeFlight(false);
    m_viewModel.setRenderOrthoModeState(true, false);
    m_viewModel.setRenderTopDownState(true, false);
    setTool(Tool::Line);
}

void SelectionTool::cancel() {
    setTool(Tool::None);
    m_viewModel.setPointSelection(false);
    m_viewModel.setPointDeselection(false);
    m_viewModel.setRenderFreeFlightEnabled(true);
}

void SelectionTool::finish() {
    if (m_tool == Tool::Line)
        confirmLineSelection();
    else if (isActive())
        applyPolygonSelection();
}

void SelectionTool::applyPolygonSelection() {
    // Copied because setTool() clears the corners. Setting the same tool again readies it for the
    // next polygon, also when this one has too few corners.
    const QPolygon polygon = m_corners;
    const bool select = m_tool == Tool::Select;
    setTool(m_tool);
    if (polygon.size() < 3)
        return;

    const auto pointsOf = [&](const auto& clouds) {
        MorvaneProject::IndexLists lists;
        for (const auto& cloud : clouds)
            lists.push_back(RenderUtility::selectPointsInPolygon(*cloud, m_camera, polygon));
        return lists;
    };
    const auto enableImages = [&](const CameraSetRender& cameras) {
        // Images are enabled or disabled by the polygon, where points are selected or deselected.
        m_project.imageSet()->setImagesEnabled(cameras.viewIdsInPolygon(m_camera, polygon), select);
    };
    switch (m_registry.tab()) {
    case TabMode::PointClouds:
        return m_project.selectPointsInPointClouds(pointsOf(m_project.renderedPointClouds()), select);
    case TabMode::Meshes:
        return m_project.selectPointsInMeshClouds(pointsOf(m_project.renderedMeshes()), select);
    case TabMode::Telemetry:
        return enableImages(m_registry.telemetryCameras());
    case TabMode::SparseCloud:
        return enableImages(m_registry.sparseCloudCameras());
    default:
        return;
    }
}

void SelectionTool::confirmLineSelection() {
    QPolygonF line;
    for (const QPoint& corner : std::as_const(m_corners)) {
        // In an orthographic view from above, each pixel's ray starts at its own x and y and runs
        // straight down, so the origin alone gives the position and no depth is needed. The camera
        // works relative to the world centre, which is added back.
        const Eigen::Vector3d world = m_camera.worldCenter() + toEigen(m_camera.ray(corner).origin);
        line.append({world.x(), world.y()});
    }
    // The corners are converted by now. This call clears them and enables the switches, and only
    // then are the plan view and the orthographic mode turned off.
    setTool(Tool::None);
    m_viewModel.setRenderTopDown(false);
    m_viewModel.setRenderOrthoMode(false);
    Q_EMIT lineSelectionConfirmed(line);
}

void SelectionTool::clearSelection() {
    if (m_registry.tab() == TabMode::PointClouds)
        m_project.clearPointCloudSelection();
    else if (m_registry.tab() == TabMode::Meshes)
        m_project.clearMeshSelection();
}

void SelectionTool::deleteSelected() {
    if (m_registry.tab() == TabMode::PointClouds)
        m_project.deleteSelectedInPointClouds(true);
    else if (m_registry.tab() == TabMode::Meshes)
        m_project.deleteSelectedInMeshes(true);
}

// Meshes keep no history.
void SelectionTool::undo() {
    if (m_registry.tab() == TabMode::PointClouds)
        m_project.undoPointClouds(m_project.renderedPointClouds());
}

void SelectionTool::redo() {
    if (m_registry.tab() == TabMode::PointClouds)
        m_project.redoPointClouds(m_project.renderedPointClouds());
}

void SelectionTool::paintPass(PainterPass pass, const QvRenderAreaCamera&, QPainter* painter) {
    if (pass != PainterPass::Handles || m_corners.isEmpty())
        return;
    // The cursor serves as a provisional last corner, so a single click already shows a line to
    // it. The stored corners stay as they are.
    const QPolygon outline = QPolygon(m_corners) << m_navigation.lastMousePos();
    if (m_tool == Tool::Line)
        painter->drawPolyline(outline);
    else
        painter->drawPolygon(outline, Qt::OddEvenFill);
}

void SelectionTool::mouseMove(QMouseEvent*) {
    if (!m_corners.isEmpty())
        Q_EMIT requestUpdate();
}

void SelectionTool::mouseRelease(QMouseEvent* event) {
    constexpr int kLongestClick = 50;
    // Before the first corner, a left drag may be turning the camera, so a long motion places no
    // corner: 30 across and 15 down makes 45 and counts as a click, 30 and 20 makes 50 and does
    // not. Once a corner is set the camera is locked, and every release counts.
    const bool isClick = !m_corners.isEmpty() || m_navigation.motionSincePress().manhattanLength() < kLongestClick;
    if (event->button() == Qt::RightButton) {
        finish();
    } else if (event->button() == Qt::LeftButton && isActive() && isClick) {
        m_corners.append(event->pos());
        m_navigation.setLocked(true);
        Q_EMIT requestUpdate();
    }
}
