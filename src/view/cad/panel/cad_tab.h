/// The CAD tab of the main window: the CAD tools, their snapping, the working plane and the layers. It owns no CAD
/// state: every button asks the controller or edits the project's drawing, and every check follows the controller's
/// signals, whichever side started a change.
#pragma once

#include "view/widgets/widget.h"

#include <memory>

class CsHandler;
class MorvaneProject;
class QToolBar;
class QvCadLayersTreeView;
class QvCadPropertiesTreeView;
class QvCadToolPropertiesWidget;
class WindowHost;

namespace cad {
class Controller;
} // namespace cad

class QvCadTab : public QvWidget {
    Q_OBJECT

public:
    /// Over the host's project, shown in its coordinates.
    QvCadTab(WindowHost& host, std::shared_ptr<cad::Controller> controller, QWidget* parent = nullptr);
    ~QvCadTab() override;

    QvCadLayersTreeView* layersView() const { return m_layers; }
    QvCadPropertiesTreeView* propertiesView() const { return m_properties; }

    /// Showing the tab starts the edit tool, hiding it ends every tool.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void renderRequested(bool resetView);

private:
    QWidget* makeToolsBar();
    QWidget* makeFunctionsBar();
    QWidget* makeSnapperSettings();
    QToolBar* makeSnapModeBar();
    void enableWhileDrawing(QWidget* widget);
    QWidget* makePlaneOptions();
    QWidget* makeLayerBar();

    std::shared_ptr<cad::Controller> m_controller;
    std::shared_ptr<MorvaneProject> m_project;
    QvCadLayersTreeView* m_layers = nullptr;
    QvCadToolPropertiesWidget* m_toolProperties = nullptr;
    QvCadPropertiesTreeView* m_properties = nullptr;
};
