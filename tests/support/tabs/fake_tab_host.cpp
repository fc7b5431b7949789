/*
 * Hosts tabs without the real window: tasks go on to a base host, tab changes are recorded and
 * signalled, and models and popups are made when asked for.
 */
#include "support/tabs/fake_tab_host.h"

#include "pointcloud/registration/transform_model.h"
#include "view/widgets/jobs/out_stream.h"

namespace support {

bool FakeTabHost::runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) {
    if (!stopAtOnce)
        return base.runTask(interruptible, task);
    return base.runTask(interruptible, [&](MorOutStream* stream) {
        // The stop is set before the task begins, so the task runs with a stopped stream from its
        // first step.
        stream->stop();
        task(stream);
    });
}

VolumeHeatmapModel& FakeTabHost::volumeHeatmapModel() {
    // The model belongs to one project, so a change of project replaces it and ends references to
    // the former one.
    if (!m_heatmap || m_heatmapProject != project()) {
        m_heatmapProject = project();
        m_heatmap = std::make_unique<VolumeHeatmapModel>(m_heatmapProject);
    }
    return *m_heatmap;
}

void FakeTabHost::makeTabCurrent(ObjectTab tab) {
    currentTabs.push_back(tab);
    Q_EMIT signals.tabChanged();
}

QvTransformBoxPopup* FakeTabHost::openTransformBoxPopup(const QString& name, AbstractRenderedObject*,
                                                        QvTransformBoxOptions& options,
                                                        const std::shared_ptr<MorvaneGeometryData>* geometryData) {
    // One popup exists at a time, and its model goes with it.
    delete transformPopup;
    auto* model = new TransformModel;
    options.model = model;
    transformPopup = new QvTransformBoxPopup(*this, name, &options, geometryData, mainWindow());
    // The popup takes ownership of the model, so `options.model` is valid only while the popup
    // lives.
    model->setParent(transformPopup);
    transformPopup->show();
    return transformPopup;
}

} // namespace support
