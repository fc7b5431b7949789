#include "app/window/main_window.h"

#include "app/commands/commands.h"
#include "app/window/project_view.h"
#include "core/platform/system.h"
#include "project/project.h"
#include "view/render/gl/gl_objects.h"
#include "view/render/render_area.h"
#include "view/widgets/jobs/background.h"
#include "view/widgets/jobs/job_runner.h"
#include "view/widgets/look/cursors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <tbb/parallel_for.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace {

/// The names of the objects that a project's lists receive while this lives, in the order in which they came.
class ReceivedObjects {
public:
    explicit ReceivedObjects(MorvaneProject* project) {
        if (!project)
            return;
        follow(project->pointClouds());
        follow(project->meshes());
        follow(project->dofs());
        follow(project->xrays());
        follow(project->profiles());
        follow(project->contourLines());
        follow(project->volumes());
        follow(project->externalViewGroups());
    }

    const QStringList& names() const { return m_names; }

private:
    template <class T>
    void follow(const ObjectList<T>& list) {
        QObject::connect(&list, &ObjectListSignals::inserted, &m_receiver, [this, &list](int first, int count) {
            for (int index = first; index < first + count; ++index)
                m_names << list.at(std::size_t(index))->name();
        });
    }

    QObject m_receiver;
    QStringList m_names;
};

QStringList absolutePaths(QStringList paths) {
    for (QString& path : paths)
        path = QFileInfo(path).absoluteFilePath();
    return paths;
}

/// References to the scenes of `project`, so that they can outlive it. A survey of 300 photographs has a million
/// observations in its scene, and freeing them held the window's thread for over a hundred milliseconds.
std::vector<Bundle::Ptr> scenesOf(const MorvaneProject* project) {
    if (!project)
        return {};
    const MorvaneImageSet& images = *project->imageSet();
    return {images.bundle(), images.bundleBackup()};
}

/// Lets a thread of the pool free the landmarks of `scenes` that nothing else holds, once the project that held them
/// has gone, and then give back to the system what the allocator keeps: what a project's loading threads freed in
/// their arenas, hundreds of megabytes after a large project, stays until it is asked for. The scenes themselves,
/// and their camera models, are objects of the window's thread and go here.
void releaseInBackground(std::vector<Bundle::Ptr> scenes) {
    std::vector<BundleData::ById<BundleLandmark>> landmarks;
    for (const Bundle::Ptr& scene : scenes)
        if (scene && scene.use_count() == 1)
            landmarks.push_back(std::exchange(scene->landmarks, {}));
    scenes.clear();
    runInBackground([landmarks = std::move(landmarks)]() mutable {
        landmarks.clear();
        releaseFreedMemory();
    });
}

/// Left to itself, the allocator raises the free space that it keeps at the end of each thread's arena to twice the
/// largest block handed back, up to 64 MB an arena, and `malloc_trim` gives back only the first arena's end: after a
/// project was replaced, 15 to 45 MB more stayed from one time to the next. With fixed thresholds every arena gives its
/// end back once that is larger than 4 MB, and blocks from 128 KB up (the default, which the allocator would otherwise
/// raise too) get pages of their own. Opening `beach` takes 6,000 more page faults (of 21,000 to 28,000), no longer.
void keepArenaEndsSmall() {
#if defined(__GLIBC__)
    constexpr int kTrimThreshold = 4 << 20;
    constexpr int kMapThreshold = 128 << 10;
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

/// The pool's library takes in a thread at its first parallel call, and reads then the process's whole memory map to
/// find the thread's stack: several milliseconds on the window's thread, which otherwise came in the turn that sets up
/// a read project's view (at its first bounding box). Done once, as the window is made.
void enterThePoolsLibrary() {
    tbb::parallel_for(0, 1, [](int) {});
}

} // namespace

QvMorvane::QvMorvane(const QStringList& files, QWidget* parent) : QMainWindow(parent) {
    // Now, because every new project moves the current folder.
    const QStringList paths = absolutePaths(files);
    keepArenaEndsSmall();
    enterThePoolsLibrary();

    loadCursors(devicePixelRatioF());
    setObjectName("QvMorvane");
    setAcceptDrops(true);
    m_commands = std::make_unique<Commands>(*this, *this);
    m_commands->createMenus(*menuBar());
    statusBar()->showMessage(tr("ready"));

    m_commands->project.newProject();
    m_commands->updates.checkSilently();
    QMetaObject::invokeMethod(
        this, [this, paths] { m_commands->project.initProject(paths); }, Qt::QueuedConnection);
}

QvMorvane::~QvMorvane() {
    destroyProjectWidgets();
}

void QvMorvane::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_glCompositionPrepared && windowHandle())
        windowHandle()->installEventFilter(this);
}

/// Once the window's first frame is on the screen.
bool QvMorvane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &QvMorvane::prepareGlComposition);
    }
    return QMainWindow::eventFilter(watched, event);
}

/// The window composes itself with OpenGL from the first time that a 3D view shows in it, and makes then a context of
/// its own and the programs that draw its parts, a hundred milliseconds on a software renderer. A view of a pixel has
/// that done once the empty window has shown, and goes once composed: the menu bar covers it, so that the window shows
/// the same pixels meanwhile.
void QvMorvane::prepareGlComposition() {
    if (m_glCompositionPrepared || !menuBar()->isVisible() || !QvRenderArea::isOpenGlUsable())
        return;
    m_glCompositionPrepared = true;
    auto* pixel = new QOpenGLWidget(this);
    pixel->setGeometry(QRect(menuBar()->pos(), QSize(1, 1)));
    pixel->lower();
    connect(pixel, &QOpenGLWidget::frameSwapped, pixel, &QObject::deleteLater);
    pixel->show();
}

void QvMorvane::setProject(std::shared_ptr<MorvaneProject> project) {
    destroyProjectWidgets();
    std::vector<Bundle::Ptr> scenes = scenesOf(m_project.get());
    m_project = std::move(project);
    releaseClosedViewsGlObjects();
    releaseInBackground(std::move(scenes));
    m_projectName = m_project->name();
    m_projectPath = m_project->filePath();
    createView();
    watchProject();
    refreshCommands();
    updateWindowTitle();
}

const CsHandler& QvMorvane::csHandler() const {
    return m_view->csHandler();
}

MorViewModel& QvMorvane::viewModel() {
    return m_view->viewModel();
}

QvRenderArea* QvMorvane::renderArea() const {
    return m_view->renderArea();
}

bool QvMorvane::runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) {
    const ReceivedObjects received(m_project.get());
    return runTaskWithProgress(interruptible, task, this, [&received] { return received.names(); });
}

void QvMorvane::autosave() {
    m_commands->project.autosave();
}

void QvMorvane::refreshCommands() {
    m_commands->refresh();
}

void QvMorvane::closeEvent(QCloseEvent* event) {
    event->setAccepted(m_commands->project.mayClose());
}

void QvMorvane::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void QvMorvane::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    event->acceptProposedAction();
    // After the drop has ended, so that the commands' dialogs do not hold the application that the files came from.
    QMetaObject::invokeMethod(
        this, [this, files] { m_commands->openDropped(files); }, Qt::QueuedConnection);
}

void QvMorvane::destroyProjectWidgets() {
    for (const QDialog* dialog : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
        if (dialog->isVisible() && !dialog->isModal())
            delete dialog;
    qDeleteAll(findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly));
    m_view.reset();
}

void QvMorvane::createView() {
    const QvXrayTab::WindowCommands xrayCommands{
        .saveImageAs = [this](const MorvaneDOF::Ptr& image) { m_commands->saves.saveDofAs(image); }};
    const QvMeshTab::WindowCommands meshCommands{
        .saveMeshAs = [this](const MorvaneMesh::Ptr& mesh) { m_commands->saves.saveMeshAs(mesh); }};
    const QvPointCloudTab::WindowCommands cloudCommands{
        .savePointCloudAs = [this](const MorvanePointCloud::Ptr& cloud) { m_commands->saves.savePointCloudAs(cloud); }};
    m_view = std::make_unique<ProjectView>(m_project, !m_project->hasFilePath(), *this, m_commands.get(), xrayCommands,
                                           meshCommands, cloudCommands);
    setCentralWidget(m_view.get());
    m_commands->follow(*m_view);
}

/// The connections end with the view, also for a project that a job keeps alive.
void QvMorvane::watchProject() {
    using Project = MorvaneProject;
    const Project* project = m_project.get();
    connect(project, &Project::projectNameChanged, m_view.get(), [this](const QString& name) {
        m_projectName = name;
        updateWindowTitle();
    });
    connect(project, &Project::projectPathChanged, m_view.get(), [this](const QString& path) {
        m_projectPath = path;
        updateWindowTitle();
    });

    const auto refresh = [this] { refreshCommands(); };
    for (const ObjectListSignals* list : project->objectLists())
        connect(list, &ObjectListSignals::renderedChanged, m_view.get(), refresh);
    for (const auto changed : {&Project::geomDataRenderedChanged, &Project::geomDataModelChanged})
        connect(project, changed, m_view.get(), refresh);
    for (const auto changed : {&MorvaneImageSet::bundleChanged, &MorvaneImageSet::telemetryChanged})
        connect(project->imageSet().get(), changed, m_view.get(), refresh);
}

void QvMorvane::updateWindowTitle() {
    QString title =
        QString("%1 (%2) - %3").arg(QApplication::applicationName(), QApplication::applicationVersion(), m_projectName);
    if (!m_projectPath.isEmpty())
        title += " [" + QDir::toNativeSeparators(m_projectPath) + ']';
    setWindowTitle(title);
}
