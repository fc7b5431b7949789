// The event handlers of QvRenderArea: who is told of an event in which order, and what the keys do.

#include "core/files/folders.h"
#include "core/log.h"
#include "io/result_copies.h"
#include "view/render/boxes/clip_box_editor.h"
#include "view/render/input/navigation.h"
#include "view/render/input/selection_tool.h"
#include "view/render/input/spherical_pose_picker.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/jobs/background.h"
#include "view/widgets/models/view_model.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <utility>

namespace {

SphericalPosePicker posePicker(const QvRenderArea& view) {
    return {view.camera(), view.renderers().sphericalPoses()};
}

} // namespace

template <class Event>
void QvRenderArea::tellExtensions(void (RenderAreaExtension::*handler)(Event*), Event* event) {
    // A copy, since a handler may add or destroy extensions.
    for (const QPointer<RenderAreaExtension>& extension : std::vector(m_extensions))
        if (extension)
            (extension->*handler)(event);
}

double QvRenderArea::axisMoveAt(const QSize& size) {
    const Placement now{QRect(mapTo(window(), QPoint()), size), window(), window()->size()};
    const std::optional<Placement> last = std::exchange(m_placement, now);
    // The view follows the window where it changes its width by as much as the window did.
    if (!last || last->window != now.window || last->place.height() != size.height() ||
        size.width() - last->place.width() == now.windowSize.width() - last->windowSize.width())
        return 0;
    return last->place.left() + last->place.width() / 2.0 - (now.place.left() + size.width() / 2.0);
}

void QvRenderArea::resizeEvent(QResizeEvent* event) {
    m_rig.resize(event->size(), axisMoveAt(event->size()));
    {
        // The base draws a frame at once, which a layout may ask for several times in a row (as a window opens, or
        // as a project's other views go): the frame is asked for instead, so that one is drawn once they are done.
        const QScopedValueRollback resizing(m_resizing, true);
        QOpenGLWidget::resizeEvent(event);
    }
    releaseResizeCopy();
    tellExtensions(&RenderAreaExtension::resize, event);
    placeChildren();
    Q_EMIT resized(event->size(), event->oldSize());
}

void QvRenderArea::mousePressEvent(QMouseEvent* event) {
    tellExtensions(&RenderAreaExtension::mousePress, event);
    m_navigation->mousePress(*event);
    if (const SphericalPoseRender* pose = posePicker(*this).pickOnPress(*event))
        setSphericalImageMode(pose);
}

void QvRenderArea::mouseMoveEvent(QMouseEvent* event) {
    tellExtensions(&RenderAreaExtension::mouseMove, event);
    posePicker(*this).hoverOnMove(*event);
    m_navigation->mouseMove(*event);
}

void QvRenderArea::mouseReleaseEvent(QMouseEvent* event) {
    tellExtensions(&RenderAreaExtension::mouseRelease, event);
    m_navigation->mouseRelease(*event);
}

void QvRenderArea::mouseDoubleClickEvent(QMouseEvent* event) {
    tellExtensions(&RenderAreaExtension::mouseDoubleClick, event);
    if (const SphericalPoseRender* pose = posePicker(*this).pickOnDoubleClick(*event))
        setSphericalImageMode(pose);
    else
        m_navigation->mouseDoubleClick(*event);
}

void QvRenderArea::wheelEvent(QWheelEvent* event) {
    tellExtensions(&RenderAreaExtension::wheel, event);
    m_navigation->wheel(*event);
}

void QvRenderArea::keyPressEvent(QKeyEvent* event) {
    // Asked first, because the same Escape may end a tool.
    const bool toolsWereIdle = std::ranges::all_of(extensions(), &RenderAreaExtension::isIdle);
    tellExtensions(&RenderAreaExtension::keyPress, event);
    const bool typing = std::ranges::any_of(extensions(), &RenderAreaExtension::hasTextInputFocus);
    const bool handled = (!typing && handleEditingKey(*event, toolsWereIdle)) || handleViewKey(*event);
    if (!handled)
        m_navigation->freeFlight().setKeyHeld(event->key(), true);
    QOpenGLWidget::keyPressEvent(event);
}

void QvRenderArea::keyReleaseEvent(QKeyEvent* event) {
    tellExtensions(&RenderAreaExtension::keyRelease, event);
    m_navigation->freeFlight().setKeyHeld(event->key(), false);
    QOpenGLWidget::keyReleaseEvent(event);
}

// A widget's own handlers ask for a frame, which the first press in the view would wait for: with a large scene, as
// long as a still frame takes.
void QvRenderArea::focusInEvent(QFocusEvent*) {}

void QvRenderArea::focusOutEvent(QFocusEvent*) {
    // Their releases will go to another widget.
    m_navigation->freeFlight().releaseKeys();
}

bool QvRenderArea::handleEditingKey(const QKeyEvent& event, bool toolsWereIdle) {
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Escape:
        if (m_selection->isActive())
            m_selection->cancel();
        m_selection->clearSelection();
        if (control || toolsWereIdle)
            setSphericalImageMode(nullptr);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_selection->finish();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_selection->deleteSelected();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        m_navigation->freeFlight().changeSpeed(event.key() == Qt::Key_Plus);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (control)
            m_clipBoxEditor->nudge(event.key(), event.modifiers() & Qt::ShiftModifier);
        return true;
    default:
        return false;
    }
}

bool QvRenderArea::handleViewKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool control = event.modifiers() & Qt::ControlModifier;
    const bool onlyControl = event.modifiers() == Qt::ControlModifier;
    if (key == Qt::Key_V)
        m_viewModel->setRenderFreeFlight(!m_viewModel->renderFreeFlight.value);
    else if (key == Qt::Key_C && !hasFlashAnimation())
        saveScreenCapture();
    else if (key == Qt::Key_Z && onlyControl)
        m_selection->undo();
    else if (key == Qt::Key_Y && onlyControl)
        m_selection->redo();
    else if (key == Qt::Key_R && control)
        resetView();
    else if (key == Qt::Key_W && control)
        setSphericalImageMode(nullptr);
    else if ((key == Qt::Key_Up || key == Qt::Key_Down) && control)
        m_clipBoxEditor->nudge(key, event.modifiers() & Qt::ShiftModifier);
    else
        return false;
    return true;
}

void QvRenderArea::saveScreenCapture() {
    const QString name = QString("capture_%1").arg(QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss"));
    // Before the project has a folder, the program's own one keeps it, and asks about it at quit.
    const QString projectFolder = m_project->projectDirectory();
    const QString folder =
        projectFolder.isEmpty() ? programWorkingFolder().absolutePath() : QDir(projectFolder).absolutePath();
    runInBackground([image = screenCapture(), name, folder] {
        const QString path = saveImageToResults(folder, image, name);
        if (path.isNull())
            logErr() << "Cannot save the screen capture in " << folder.toStdString() << '\n';
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), [path] { QvUtils::showInExplorer(path); });
    });
}
