/*
 * Turns left clicks in a page's 3D view into toggled ground regions and runs the two
 * classification steps through the wizard's host. On entry a page shows the chosen cloud and then
 * runs its step; a later click goes from the view's depth buffer to a world point and on to the
 * `Classification` that both pages share. The first page hands that object its cloud and options,
 * so it has to be entered before the second. A missing cloud or a step without a result closes the
 * wizard.
 */
#include "view/popups/classification/classification_step_pages.h"

#include "project/project.h"
#include "view/camera/conversions.h"
#include "view/render/render_area.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/mouse_event_handler.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

/// Pixels around a click in which a drawn point counts.
constexpr float kPickRadius = 3;

/// The world position of the nearest thing drawn around `position`.
std::optional<Eigen::Vector3d> scenePointAt(QvRenderArea& view, const QPoint& position) {
    CameraRig& rig = view.rig();
    const auto depth = rig.depthBuffer().smallestWithin(position, kPickRadius);
    // With nothing drawn near the click there is no depth to project back, so a click on the
    // background toggles nothing.
    if (!depth)
        return std::nullopt;
    const QvRenderAreaCamera& camera = rig.camera();
    // Applied from right to left: the pose takes the point out of eye space, then the inverse
    // world matrix undoes the scene's own transform. The result is relative to the world center,
    // which is therefore added last.
    const Eigen::Matrix4d eyeToLocal = toEigen(camera.worldMatrix()).inverse() * toEigen(camera.pose());
    return camera.worldCenter() + mapPoint(eyeToLocal, camera.unprojectToEye(position, *depth));
}

// Both texts are filled in by one `arg` call, so a "%2" inside `step` would stay as it is. "A" and
// "B" give "A <small>- B</small>".
QString titleOf(const QString& step, const QString& subtitle) {
    return QStringLiteral("%1 <small>- %2</small>").arg(step, subtitle);
}

/// Left clicks in a view, told from drags.
class Clicks : public QObject, public MouseEventHandler {
public:
    Clicks(QWidget& view, std::function<void(const QPoint&)> onClick)
        : QObject(&view), MouseEventHandler(&view), m_onClick(std::move(onClick)) {
        // Two quick clicks on two regions toggle both.
        doubleClicksEnabled = false;
    }

    void mouseClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_onClick(event->pos());
    }

private:
    std::function<void(const QPoint&)> m_onClick;
};

} // namespace

QvClassificationWizardStepPage::QvClassificationWizardStepPage(const CsHandler& handler,
                                                               std::shared_ptr<MorvaneProject> project,
                                                               std::shared_ptr<Classification> classification,
                                                               QWidget* parent)
    : QvClassificationWizardPage(parent), m_project(std::move(project)), m_classification(std::move(classification)) {
    // Uses the member, since the parameter `project` has already been moved from.
    makeView(handler, m_project);
    // No pointer is kept: the view is the parent of the object and deletes it.
    new Clicks(view(), [this](const QPoint& position) { toggleRegionAt(position); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&view());
}

void QvClassificationWizardStepPage::toggleRegionAt(const QPoint& position) {
    if (const auto point = scenePointAt(view(), position))
        m_classification->toggleComponentAt(*point);
}

// Returns null for an index outside the project's list, such as -1 from an empty combo box, or 2
// with two clouds. Callers must test for it before they run a step.
MorvanePointCloud::Ptr QvClassificationWizardStepPage::showChosenCloud() {
    const auto& clouds = m_project->pointClouds().objects();
    const int index = field("cloud_box").toInt();
    if (index < 0 || index >= std::ssize(clouds))
        return nullptr;
    const MorvanePointCloud::Ptr cloud = clouds[std::size_t(index)];
    // The cloud page hides the clouds, so the chosen one is switched on again here; one already
    // shown causes no notification.
    if (!cloud->isRendered()) {
        cloud->setRendered(true);
        cloud->notifyRenderChanged();
    }
    setViewFollowsClouds(true);
    return cloud;
}

// The page must belong to a `QvClassificationWizard`, as the cast is unchecked. `step` is a member
// pointer, so both pages share the handling of progress and failure.
std::optional<std::set<int>>
QvClassificationWizardStepPage::runStep(const QString& title,
                                        std::set<int> (Classification::*step)(Approximator::Proxy&)) {
    Classification& classification = *m_classification;
    auto result =
        static_cast<QvClassificationWizard*>(wizard())->host().run<std::set<int>>(true, [&](MorOutStream* stream) {
            Approximator::Proxy& progress = stream->begin(title);
            Q_EMIT stream->streamOut(title);
            return (classification.*step)(progress);
        });
    // An empty set is still a result and keeps the wizard open; a missing value closes it.
    if (!result)
        closeWizardLater();
    return result;
}

QvClassificationWizardClassifyFirstPage::QvClassificationWizardClassifyFirstPage(
    const CsHandler& handler, std::shared_ptr<MorvaneProject> project, Classification::Options::Ptr options,
    std::shared_ptr<Classification> classification, QWidget* parent)
    : QvClassificationWizardStepPage(handler, std::move(project), std::move(classification), parent),
      m_options(std::move(options)) {
    setTitle(titleOf(tr("select_classify_cloud"), tr("step1_subtitle")));
}

void QvClassificationWizardClassifyFirstPage::initializePage() {
    const MorvanePointCloud::Ptr cloud = showChosenCloud();
    if (!cloud)
        return closeWizardLater();
    // The step takes nothing but the progress object, so cloud and options have to be set before
    // it runs. The options object is the one the cloud page edits.
    m_classification->setCloud(cloud);
    m_classification->setOptions(m_options);
    runStep(tr("approx_step_1"), &Classification::classifyFirst);
}

// The reset comes first because the next call toggles: a default region that was already selected
// would otherwise be switched off.
void QvClassificationWizardClassifyFirstPage::restoreDefaults() {
    m_classification->reset();
    m_classification->toggleComponent(m_classification->defaultComponent());
}

// The classes are written before the base method accepts the wizard.
void QvClassificationWizardClassifyFirstPage::finish() {
    m_classification->apply();
    QvClassificationWizardPage::finish();
}

QvClassificationWizardClassifySecondPage::QvClassificationWizardClassifySecondPage(
    const CsHandler& handler, std::shared_ptr<MorvaneProject> project, std::shared_ptr<Classification> classification,
    QWidget* parent)
    : QvClassificationWizardStepPage(handler, std::move(project), std::move(classification), parent) {
    setTitle(titleOf(tr("select_classify_cloud"), tr("step2_subtitle")));
}

// `initial` is true on entry and false for a recalculation, which leaves the remembered regions
// alone. If entry gives {2, 5} and a recalculation {2, 5, 7}, "Default" still goes back to {2, 5}.
void QvClassificationWizardClassifySecondPage::runSecondStep(bool initial) {
    if (!showChosenCloud())
        return closeWizardLater();
    const auto regions = runStep(tr("approx_step_2"), &Classification::classifySecond);
    if (regions && initial)
        m_initialRegions = *regions;
}

// Without the reset, regions toggled on since the first run could stay selected beside the
// remembered ones.
void QvClassificationWizardClassifySecondPage::restoreDefaults() {
    m_classification->reset();
    m_classification->selectComponents(m_initialRegions, true);
}

// Qt validates the page on Finish, which makes this the place where the last page writes the
// classes.
bool QvClassificationWizardClassifySecondPage::validatePage() {
    m_classification->apply();
    return true;
}
