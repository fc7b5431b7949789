/// A tab host without the program's window: `support::FakeHost` for what every host does, a CAD controller of the
/// project, and a record of the tabs made current. Use it as `support_tabs`.
#pragma once

#include "support/host/fake_host.h"
#include "view/cad/tools/controller.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QPointer>

namespace support {

class FakeTabHost : public TabHost {
public:
    std::shared_ptr<MorvaneProject> project() const override { return base.project(); }
    const CsHandler& csHandler() const override { return base.csHandler(); }
    MorViewModel& viewModel() override { return base.viewModel(); }
    QvRenderArea* renderArea() const override { return base.renderArea(); }
    QWidget* mainWindow() override { return base.mainWindow(); }
    QStatusBar* statusBar() const override { return base.statusBar(); }
    /// With `stopAtOnce` the user stops the job as it starts, as a click on Stop would.
    bool runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) override;
    void autosave() override { base.autosave(); }
    void refreshCommands() override { base.refreshCommands(); }

    cad::Controller* cadController() const override { return controller.get(); }
    void makeTabCurrent(ObjectTab tab) override;
    TabHostSignals& tabSignals() override { return signals; }
    /// As the window without a 3D view: the popup has a model of its own. The last one is kept in `transformPopup`.
    QvTransformBoxPopup* openTransformBoxPopup(const QString& name, AbstractRenderedObject* renderer,
                                               QvTransformBoxOptions& options,
                                               const std::shared_ptr<MorvaneGeometryData>* geometryData) override;
    /// One for each project that `base` holds in turn.
    VolumeHeatmapModel& volumeHeatmapModel() override;

    FakeHost base;
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(base.currentProject);
    TabHostSignals signals;
    std::vector<ObjectTab> currentTabs;
    bool stopAtOnce = false;
    QPointer<QvTransformBoxPopup> transformPopup;

private:
    std::shared_ptr<MorvaneProject> m_heatmapProject;
    std::unique_ptr<VolumeHeatmapModel> m_heatmap;
};

} // namespace support
