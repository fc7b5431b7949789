/// The window's side of the image triangulation panel: it makes the dock beside the 3D view the first time, with the
/// CAD tab current, a tool that draws or changes items is chosen or the current CAD item changes; it shows the dock
/// only with that tab, and while the user has closed it offers a small toolbar on the 3D view whose blinking button
/// brings it back. The dock goes with its controller. GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QTabWidget;
class QvCadItemTriangulationDockWidget;
class QvRenderArea;
class QvViewerToolbarBlinkingPushButton;
class TriangulationToolbar;

namespace cad {
class Controller;
}

class TriangulationDockOpener : public QObject {
public:
    /// All must outlive the opener but the dock, which it follows; `renderArea` may be null.
    TriangulationDockOpener(QMainWindow& window, QTabWidget& tabs, QWidget& cadTab, cad::Controller& controller,
                            QvRenderArea* renderArea);
    ~TriangulationDockOpener() override;

    /// Null until made, and again once it has gone.
    QvCadItemTriangulationDockWidget* dock() const;
    TriangulationToolbar* toolbar() const;

    /// The answer to every change of the current CAD item, and to the choice of a tool that makes or changes one.
    void openCadItemTriangulationDialog();

private:
    bool isCadTabCurrent() const;
    void createDock();
    void placeDock();
    void createToolbar();
    void centreToolbar();
    void updateToolbarVisibility();

    QMainWindow& m_window;
    QTabWidget& m_tabs;
    QWidget& m_cadTab;
    cad::Controller& m_controller;
    QPointer<QvRenderArea> m_renderArea;
    QPointer<QvCadItemTriangulationDockWidget> m_dock;
    QPointer<TriangulationToolbar> m_toolbar;
    QPointer<QvViewerToolbarBlinkingPushButton> m_button;
};
