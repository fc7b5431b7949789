#pragma once

#include "crs/cs_handler.h"
#include "view/widgets/models/view_model.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QWidget>

class ElidedLabel;
class MorvaneProject;
class QStackedWidget;
class QvRenderArea;
class QvStartupView;

/// The centre of the main window: the views of one project, and the models that they share. It is made anew for every
/// project, so nothing in it ever sees another.
class ProjectView : public QWidget {
    Q_OBJECT

public:
    ProjectView(std::shared_ptr<MorvaneProject> project, bool withStartPage, QWidget* parent = nullptr);
    ~ProjectView() override;

    /// The axes and units of the project's coordinate system, which it follows.
    const CsHandler& csHandler() const { return m_csHandler; }
    MorViewModel& viewModel() { return m_viewModel; }
    /// Null when OpenGL is too old.
    QvRenderArea* renderArea() const { return m_renderArea; }
    /// Null for a project that came from a file.
    QvStartupView* startupView() const { return m_startupView; }

private:
    QWidget* makeRenderPage();
    void connectRenderArea();
    void showMainContent();
    void rebuildCsHandler();
    void updateCrsLabel();

    std::shared_ptr<MorvaneProject> m_project;
    CsHandler m_csHandler;
    MorViewModel m_viewModel;
    VolumeHeatmapModel m_volumeHeatmapModel;

    QStackedWidget* m_viewStack;
    ElidedLabel* m_crsLabel;
    QvRenderArea* m_renderArea = nullptr;
    QvStartupView* m_startupView = nullptr;
};
