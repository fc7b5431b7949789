#pragma once

#include "view/render/render_area_extension.h"

#include <QPolygon>

class MorViewModel;
class MorvaneProject;
class Navigation;
class RendererRegistry;

/// Draws a polygon or a line on the view, corner by corner with the left button; the right one finishes it.
/// From the first corner on, the camera stands still.
///
/// A polygon selects or deselects what the tab is about: points, mesh vertices or images. The tool then stays on.
/// A line is drawn in plan and handed on.
class SelectionTool final : public RenderAreaExtension {
    Q_OBJECT

public:
    SelectionTool(MorvaneProject& project, MorViewModel& viewModel, RendererRegistry& registry, Navigation& navigation,
                  const QvRenderAreaCamera& camera);

    bool isActive() const { return m_tool != Tool::None; }
    void startPolygon(bool select);
    /// Forces an orthographic view from above until the line is finished.
    void startLine();
    void finish();
    void cancel();

    // These act on the rendered clouds or meshes, whichever the tab is about.

    void clearSelection();
    void deleteSelected();
    void undo();
    void redo();

    void paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) override;
    void mouseMove(QMouseEvent* event) override;
    void mouseRelease(QMouseEvent* event) override;

Q_SIGNALS:
    /// In the world's x and y.
    void lineSelectionConfirmed(const QPolygonF& line);

private:
    enum class Tool { None, Select, Deselect, Line };

    void setTool(Tool tool);
    void applyPolygonSelection();
    void confirmLineSelection();

    MorvaneProject& m_project;
    MorViewModel& m_viewModel;
    RendererRegistry& m_registry;
    Navigation& m_navigation;
    const QvRenderAreaCamera& m_camera;
    Tool m_tool = Tool::None;
    QPolygon m_corners;
};
