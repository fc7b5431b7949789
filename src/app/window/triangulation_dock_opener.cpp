#include "app/window/triangulation_dock_opener.h"

#include "view/cad/panel/triangulation/triangulation_dock.h"
#include "view/cad/tools/controller.h"
#include "view/render/render_area.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QMainWindow>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {

/// The toolbar's left rim stays outside the view.
constexpr int kToolbarX = -8;
/// Of the window's width, that the dock takes from the view at most.
constexpr double kLargestShareOfWindow = 0.25;
/// The least width of the dock: its count of images and its zoom slider, and no more, so that with the tabs and the
/// view at their least the window still fits 1280 px.
constexpr int kLeastDockWidth = 120;

/// The tools whose clicks make or change the current item, which the panel shows.
bool changesTheCurrentItem(cad::Controller::Tool tool) {
    using Tool = cad::Controller::Tool;
    switch (tool) {
    case Tool::DrawPoint:
    case Tool::DrawLine:
    case Tool::DrawCircle:
    case Tool::Measure:
    case Tool::MeasureArea:
    case Tool::Trim:
    case Tool::Extend:
    case Tool::Intersect:
        return true;
    default:
        return false;
    }
}

} // namespace

TriangulationDockOpener::TriangulationDockOpener(QMainWindow& window, QTabWidget& tabs, QWidget& cadTab,
                                                 cad::Controller& controller, QvRenderArea* renderArea)
    : m_window(window), m_tabs(tabs), m_cadTab(cadTab), m_controller(controller), m_renderArea(renderArea) {
    connect(&controller, &cad::Controller::currentItemChanged, this,
            &TriangulationDockOpener::openCadItemTriangulationDialog);
    connect(&controller, &cad::Controller::toolSwitched, this, [this](cad::Controller::Tool tool) {
        if (changesTheCurrentItem(tool))
            openCadItemTriangulationDialog();
    });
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
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    placeDock();
    connect(&m_tabs, &QTabWidget::currentChanged, m_dock, [this] { m_dock->setVisible(isCadTabCurrent()); });
    if (m_renderArea)
        createToolbar();
}

/// Docked beside the 3D view, on its right, and never floating over it. A tool whose clicks the panel follows brings
/// it up as it is chosen, before its first click, so the view has its narrower width before the user aims at it.
/// Showing it leaves the focus where it was. The dock takes the room that the window has beside the tabs and the view,
/// up to its own width and a share of the window, so that the window does not grow for it; its least width is small,
/// so that the window can still be made as narrow as a laptop's screen at 150 % with the panel on show, and smaller
/// still, down to its title bar, in a window that has no room for it (the user may widen it).
void TriangulationDockOpener::placeDock() {
    m_dock->setAttribute(Qt::WA_ShowWithoutActivating);
    m_dock->setFocusPolicy(Qt::NoFocus);
    const QWidget* central = m_window.centralWidget();
    const int separator = m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_window);
    const int room = std::max(1, m_window.width() - (central ? central->minimumSizeHint().width() : 0) - separator);
    const int least = std::min(kLeastDockWidth, room);
    m_dock->setMinimumWidth(least);
    if (QWidget* content = m_dock->widget())
        content->setMinimumWidth(std::min(content->minimumSizeHint().width(), least));
    const int wanted = std::min(m_dock->sizeHint().width(), int(m_window.width() * kLargestShareOfWindow));
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_window.resizeDocks({m_dock}, {std::clamp(wanted, least, room)}, Qt::Horizontal);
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
