/// The 3D view of one side of a point-pair registration: the user chooses an object of the project (a point cloud or
/// a mesh, or on side 1 none), sees it in an embedded view and places named points on it with the CAD point tool.
/// Placed points flow into the dialog's `PointDataSource`, and the points of the source, however they came, are drawn
/// back in the view as CAD points.
///
/// The view works on a project of its own that shares the shown object with the real one, so that placed points never
/// reach the real drawing. The source is the master of the coordinates: the drawing only shows them, in floats about
/// an origin near the data, and its echo of a rebuild is ignored. Showing an object switches its rendered flag on.
/// GUI thread only.
#pragma once

#include "project/project.h"
#include "view/popups/registration/point_data_source.h"
#include "view/widgets/models/view_model.h"

#include <QWidget>

#include <memory>

class CsHandler;
class GroupedComboBox;
class HeightmapButton;
class QPushButton;
class QSlider;
class QvCadLayer;
class QvRenderArea;

namespace cad {
class Controller;
}

class PointPickerWidgetArea : public QWidget {
    Q_OBJECT

public:
    /// `project` and `source` must outlive the area.
    PointPickerWidgetArea(int side, const CsHandler& csHandler, const std::shared_ptr<MorvaneProject>& project,
                          PointDataSource& source, QWidget* parent = nullptr);
    ~PointPickerWidgetArea() override;

    int side() const { return m_side; }
    /// The shown cloud or mesh; null for "none".
    MorvaneCloud* currentObject() const;
    /// Shows that object and locks the choice; null is ignored.
    void setFixedObject(MorvaneCloud* object);

    /// The drawing of the side and its controller, which highlight points.
    const std::shared_ptr<MorvaneGeometryData>& geometryData() const;
    const std::shared_ptr<cad::Controller>& controller() const { return m_controller; }
    QvRenderArea* renderArea() const { return m_view; }
    QvCadLayer* cadLayer() const { return m_cadLayer; }
    GroupedComboBox& objectBox() const { return *m_objects; }

    /// Makes the last CAD point of this name the controller's current item; an empty name, or none found, clears it.
    void highlightPoint(const QString& name);

Q_SIGNALS:
    void cloudChanged();

private:
    void fillObjects();
    void selectInitialObject();
    QWidget* makeOptions();
    void showObject();
    void onControllerStarted();
    void takePointsFromGeometry();
    void rebuildCadPoints();
    /// Where the drawing's floats are counted from: the shown object's origin, or else the first valid point.
    Eigen::Vector3d drawingOrigin() const;

    int m_side;
    const CsHandler& m_csHandler;
    std::shared_ptr<MorvaneProject> m_project;
    PointDataSource& m_source;
    std::shared_ptr<MorvaneProject> m_shown;
    std::shared_ptr<cad::Controller> m_controller;
    MorViewModel m_viewModel;
    QvRenderArea* m_view = nullptr;
    QvCadLayer* m_cadLayer = nullptr;
    GroupedComboBox* m_objects = nullptr;
    HeightmapButton* m_heightmap = nullptr;
    QPushButton* m_shading = nullptr;
    QSlider* m_pointSize = nullptr;
    bool m_rebuilding = false;
};
