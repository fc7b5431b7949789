#include "view/cad/panel/triangulation/triangulation_dock.h"

#include "view/cad/panel/triangulation/triangulation_widget.h"
#include "view/cad/tools/controller.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

constexpr int kMinimumWidth = 300;

} // namespace

QvCadItemTriangulationDockWidget::QvCadItemTriangulationDockWidget(cad::Controller* controller,
                                                                   const QvRenderAreaCamera* camera, QWidget* parent,
                                                                   Qt::WindowFlags flags)
    : QDockWidget(parent, flags) {
    setWindowTitle(tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(kMinimumWidth);
    connect(controller, &QObject::destroyed, this, [this] {
        m_forceClose = true;
        close();
    });
    m_widget = new QvCadItemTriangulationWidget(controller, camera, this);
    setWidget(m_widget);
}

void QvCadItemTriangulationDockWidget::closeEvent(QCloseEvent* event) {
    if (m_forceClose) {
        QDockWidget::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
    m_closedByUser = true;
}

void QvCadItemTriangulationDockWidget::setVisible(bool visible) {
    QDockWidget::setVisible(visible && !m_closedByUser);
}

void QvCadItemTriangulationDockWidget::reopen() {
    m_closedByUser = false;
    show();
}

void QvCadItemTriangulationDockWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(event);
    event->ignore();
}
