/// The popup of the orthophoto on a custom plane: it shows the 3D view's orthoplane box while it is open, edits the
/// box's rotation, size and position in numbers, switches on the CAD tool that draws the box's definition line, and
/// chooses the source and the resolution. It computes nothing: its opener reads the choices when it is accepted.
#pragma once

#include "crs/units.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class CsHandler;
class GroupedComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QvOrthoplaneBox;
class QvRenderArea;

namespace cad {
class Controller;
}

/// Modeless; it deletes itself when closed, and closes when the view goes. Lengths are shown in the handler's units
/// and handed on in metres. GUI thread only.
class QvOrthoplaneCalcOptionsPopup : public QDialog {
    Q_OBJECT

public:
    /// `handler` must outlive the popup. Without a view there is no box to edit; without a controller no definition
    /// line can be drawn. Within a `QTabWidget` the popup follows its tab changes.
    QvOrthoplaneCalcOptionsPopup(const CsHandler& handler, MorvaneMesh::Vector meshes, MorvanePointCloud::Vector clouds,
                                 QvRenderArea* view, cad::Controller* controller, QWidget* parent = nullptr,
                                 Qt::WindowFlags flags = {});
    ~QvOrthoplaneCalcOptionsPopup() override;

    /// Of the chosen row; null when it holds another kind.
    MorvaneMesh::Ptr mesh() const;
    MorvanePointCloud::Ptr pointCloud() const;
    /// Metres a pixel.
    double resolution() const;
    /// The box's frame (`QvOrthoplaneBox::boxMatrix`); null without a view.
    std::shared_ptr<Eigen::Matrix4d> boxTransform() const;

    /// Chooses the first source that can give an orthophoto on a plane (a point cloud, or a mesh with texture): of that
    /// kind before the other, on show before hidden; else the first of that kind. A box that holds nothing of the
    /// chosen source is moved onto it.
    void setPreferMesh(bool preferMesh);

private:
    void buildControls();
    QWidget* makeGroup(const char* title, const std::array<const char*, 3>& labels,
                       std::array<QDoubleSpinBox*, 3>& fields, const QString& name,
                       void (QvOrthoplaneCalcOptionsPopup::*apply)());
    QWidget* makeRotationGroup();
    QWidget* makeSizeGroup();
    QWidget* makePositionGroup();
    void followDefinitionLine();
    /// Null unless the view's box is shown.
    QvOrthoplaneBox* shownBox() const;
    void switchTool(int tool);

    void selectSource();
    MorvaneCloud* sourceObject() const;
    /// Moves the box onto the chosen source's data unless it overlaps its bounds already.
    void placeBoxOnSource();
    void checkSource();
    QString sourceError() const;
    void updateResolutionUnit();
    void updateSizeLabel();
    void updateFromBox();
    void applyRotation();
    void applySize();
    void applyPosition();

    const CsHandler& m_handler;
    MorvaneMesh::Vector m_meshes;
    MorvanePointCloud::Vector m_clouds;
    QPointer<QvRenderArea> m_view;
    QPointer<cad::Controller> m_controller;
    UnitSpecification m_sizeUnit;
    UnitSpecification m_resolutionUnit;
    bool m_preferMesh = true;

    QDoubleSpinBox* m_resolution;
    QLabel* m_size;
    GroupedComboBox* m_source;
    QPushButton* m_definitionLine;
    QPushButton* m_flip;
    std::array<QDoubleSpinBox*, 3> m_rotation{};
    std::array<QDoubleSpinBox*, 3> m_sizes{};
    std::array<QDoubleSpinBox*, 3> m_position{};
    std::array<QLabel*, 3> m_positionLabels{};
    QLabel* m_error;
    QPushButton* m_calculate;
};
