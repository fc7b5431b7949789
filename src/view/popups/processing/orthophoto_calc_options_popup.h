#pragma once

#include "ortho/orthophoto_jobs.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"

#include <QDialog>

class CsHandler;
class OrthophotoCalculationWidget;
class WindowHost;

/// The popup of the orthophoto command around `OrthophotoCalculationWidget`: Calculate is disabled while the widget
/// shows an error. A DSM chosen gives a traditional orthophoto, anything else a true one.
class QvDofCalcOptionsPopup : public QDialog {
    Q_OBJECT

public:
    QvDofCalcOptionsPopup(const CsHandler& handler, MorvaneImageSet::Ptr images, MorvaneMesh::Vector meshes,
                          MorvanePointCloud::Vector clouds, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    /// Over the host's project.
    explicit QvDofCalcOptionsPopup(WindowHost& host);
    /// The same, and `record`, which must outlive the popup, takes the chosen source and resolution when it is
    /// accepted.
    QvDofCalcOptionsPopup(WindowHost& host, OrthophotoCalculationOptions& record);

    MorvaneMesh::Ptr mesh() const;
    MorvanePointCloud::Ptr pointCloud() const;
    /// Metres per pixel.
    double resolution() const;

private:
    OrthophotoCalculationWidget* m_widget;
};
