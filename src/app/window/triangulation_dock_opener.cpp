#include "app/window/triangulation_dock_opener.h"

#include "view/cad/panel/triangulation/triangulation_dock.h"
#include "view/cad/tools/controller.h"
#include "view/render/render_area.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QMainWindow>
#include <QTabWidget>

namespace {

/// The toolbar's left rim stays outside the view.
constexpr int kToolbarX = -8;

} // namespace

TriangulationDockOpener::TriangulationDockOpener(QMainWindow& window, QTabWidget& tabs, QWidget& cadTab,
                                                 cad::Controller& controller, QvRenderArea* renderArea,
                                                 QWidget& renderPage)
    : m_window(window),
      m_tabs(tabs),
      m_cadTab(cadTab),
      m_controller(controller),
      m_renderArea(renderArea),
      m_renderPage(renderPage) {
    connect(&controller, &cad::Controller::currentItemChanged, this,
            &TriangulationDockOpener::openCadItemTriangulationDialog);
}

TriangulationDockOpener::~TriangulationDockOpener() {
    delete m_toolbar;
}

QvCadItemTriangulationDockWidget* TriangulationDockOpener::dock() const {
    return m_dock;
}

TriangulationToolbar* TriangulationDockOpener::toolbar() const {
    return m_toolbar;
}

bool TriangulationDockOpener::isCadTabCurrent() const {
    return m_tabs.currentWidget() == &m_cadTab;
}

void TriangulationDockOpener::openCadItemTriangulationDialog() {
    if (!m_dock && isCadTabCurrent())
        createDock();
    if (m_dock)
        m_dock->setVisible(isCadTabCurrent());
}

void TriangulationDockOpener::createDock() {
    m_dock = new QvCadItemTriangulationDockWidget(&m_controller, m_renderArea ? &m_renderArea->camera() : nullptr,
                                                  &m_window);
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea);
    m_window.addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    placeDock();
    connect(&m_tabs, &QTabWidget::currentChanged, m_dock, [this] { m_dock->setVisible(isCadTabCurrent()); });
    if (m_renderArea)
        createToolbar();
}

/// Floating over the left edge of the 3D view, below its toolbar; the outer frame, not the client area, covers the
/// place. The dock is put there before it first shows, so that it never shows at the screen's corner: on X11 a
/// floating dock draws its own title and has no other frame, and where the window system frames it, the client area
/// is fitted to that frame once it is known.
void TriangulationDockOpener::placeDock() {
    const int toolbarHeight = m_renderArea ? m_renderArea->mainToolbarHeight() : 0;
    m_dock->setFloating(true);
    const QRect target(m_renderPage.mapToGlobal(QPoint(0, 2 * toolbarHeight)),
                       QSize(m_dock->width(), m_renderPage.height() - 3 * toolbarHeight));
    m_dock->resize(target.size());
    m_dock->move(target.topLeft());
    QMetaObject::invokeMethod(
        m_dock,
        [dock = m_dock, target] {
            const QRect inner = dock->geometry();
            const QRect outer = dock->frameGeometry();
            dock->setGeometry(target.adjusted(inner.left() - outer.left(), inner.top() - outer.top(),
                                              inner.right() - outer.right(), inner.bottom() - outer.bottom()));
        },
        Qt::QueuedConnection);
}

void TriangulationDockOpener::createToolbar() {
    m_toolbar = new TriangulationToolbar(m_renderArea);
    m_button = m_toolbar->button();
    m_toolbar->adjustSize();
    centreToolbar();
    connect(m_dock, &QObject::destroyed, m_toolbar, [this] { delete m_toolbar; });
    connect(m_dock, &QDockWidget::visibilityChanged, m_toolbar, [this] { updateToolbarVisibility(); });
    connect(&m_tabs, &QTabWidget::currentChanged, m_toolbar, [this] { updateToolbarVisibility(); });
    connect(m_button, &QAbstractButton::clicked, m_dock, [this] { m_dock->reopen(); });
    connect(m_renderArea, &QvRenderArea::resized, m_toolbar, [this] { centreToolbar(); });
    connect(&m_controller, &cad::Controller::currentItemChanged, m_button,
            &QvViewerToolbarBlinkingPushButton::startBlinking);
    updateToolbarVisibility();
}

void TriangulationDockOpener::centreToolbar() {
    m_toolbar->move(kToolbarX, m_renderArea->height() / 2 - m_toolbar->height() / 2);
}

void TriangulationDockOpener::updateToolbarVisibility() {
    if (m_toolbar)
        m_toolbar->setVisible(isCadTabCurrent() && m_dock && !m_dock->isVisible());
}
