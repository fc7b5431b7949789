/// The window's side of the image triangulation panel: it makes the floating dock the first time the current CAD item
/// changes while the CAD tab is current, shows it only with that tab, and while the user has closed it offers a small
/// toolbar on the 3D view whose blinking button brings it back. The dock goes with its controller. GUI thread only.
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
    /// All must outlive the opener but the dock, which it follows; `renderArea` may be null. `renderPage` is what
    /// the window shows in place of the 3D view, or the 3D view itself.
    TriangulationDockOpener(QMainWindow& window, QTabWidget& tabs, QWidget& cadTab, cad::Controller& controller,
                            QvRenderArea* renderArea, QWidget& renderPage);
    ~TriangulationDockOpener() override;

    /// Null until made, and again once it has gone.
    QvCadItemTriangulationDockWidget* dock() const;
    TriangulationToolbar* toolbar() const;

    /// The answer to every change of the current CAD item.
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
    QWidget& m_renderPage;
    QPointer<QvCadItemTriangulationDockWidget> m_dock;
    QPointer<TriangulationToolbar> m_toolbar;
    QPointer<QvViewerToolbarBlinkingPushButton> m_button;
};
