/// Asks for the settings of an X-ray image before it is computed: the source cloud, the point classes, the target
/// resolution, the colour transparency and whether the background is transparent. Every edit goes at once into the
/// `PointCloudXray` that the caller made and will run; the dialog computes and stores nothing. For the recalculation
/// of a view the cloud is fixed and the view's name is shown. GUI thread only.
#pragma once

#include "pointcloud/point_cloud_xray.h"

#include <QDialog>

class ClassSelectionWidget;
class CsHandler;
class MorvaneProject;
class MorvanePointCloud;
class QComboBox;

class PointCloudXrayDialog : public QDialog {
    Q_OBJECT

public:
    /// `view` is the view being recalculated, or null for a new X-ray; `sourceCloud` its cloud, which may be gone.
    /// None of the objects is owned; all must outlive the dialog.
    PointCloudXrayDialog(MorvanePointCloud* sourceCloud, const MorvaneXrayView* view, const CsHandler& csHandler,
                         const MorvaneProject& project, PointCloudXray& parameters, QWidget* parent = nullptr);

    /// The chosen cloud, or null.
    MorvanePointCloud* pointCloud() const { return m_cloud; }

private:
    void onCloudChosen();

    PointCloudXray& m_parameters;
    XrayParameters m_values;
    QComboBox* m_clouds;
    ClassSelectionWidget* m_classes = nullptr;
    MorvanePointCloud* m_cloud = nullptr;
};
