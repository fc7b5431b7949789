/// The modeless dialog in which the user types a similarity for one object or for the whole project: an offset, the
/// angles omega, phi and kappa, a scale and the centre about which they act. It edits a `TransformModel` that it
/// shares with the 3D view's transform box, so dragging the box and typing here are two views of one model; it can
/// also fill the model from matched points. It moves nothing itself: on Confirm it accepts, and its opener applies the
/// model's matrix to the object, or to the project when `transformProject` is set.
///
/// Offset and centre are shown in the display handler's axes and units, angles in degrees. The popup deletes itself
/// when it closes, and closes when the model goes or the display handler changes. GUI thread only.
#pragma once

#include "pointcloud/registration/transform_model.h"
#include <Eigen/Core>
#include <QDialog>
#include <QString>

#include <QPointer>

#include <array>
#include <memory>

class CsHandler;
class MorvaneGeometryData;
class QCheckBox;
class QDoubleSpinBox;
class TransformModel;
class WindowHost;

struct QvTransformBoxOptions {
    /// Whether the transform goes to the whole project instead of the one object.
    bool transformProject = false;
    /// What the popup edits; set by the opener before the popup is made.
    TransformModel* model = nullptr;
    /// The name of an object that a transform of the project leaves where it is (the reference of a registration),
    /// or empty.
    QString keptObjectName;
};

class QvTransformBoxPopup : public QDialog {
    Q_OBJECT

public:
    /// `options` and its model must outlive the popup; `geometryData` is the project's drawing, which the
    /// transformation parameters dialog offers points from.
    QvTransformBoxPopup(WindowHost& host, const QString& objectName, QvTransformBoxOptions* options,
                        const std::shared_ptr<MorvaneGeometryData>* geometryData, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = {});
    ~QvTransformBoxPopup() override;

    /// Null once the model has gone.
    TransformModel* model() const { return m_model; }
    bool transformProject() const { return m_options->transformProject; }

    /// Fills the model from matched points, through the transformation parameters dialog.
    void calculateParameters();

private:
    QWidget* makeAxesGroup(const char* key, std::array<QDoubleSpinBox*, 3>& boxes, const char* prefix);
    QWidget* makeRotationGroup();
    QWidget* makeScaleGroup();
    QWidget* makeProjectGroup();
    /// Every box's change goes through here, with the updating flag set around it.
    void connectEdit(QDoubleSpinBox* box, void (QvTransformBoxPopup::*handler)());
    void offsetEdited();
    void rotationEdited();
    void scaleEdited();
    void centerEdited();
    Eigen::Vector3d stored(const std::array<QDoubleSpinBox*, 3>& boxes) const;
    void showPoint(const Eigen::Vector3d& point, const std::array<QDoubleSpinBox*, 3>& boxes);
    void refreshFromModel();
    void confirm();

    WindowHost& m_host;
    const CsHandler* m_csHandler;
    QString m_objectName;
    bool m_updating = false;
    const std::shared_ptr<MorvaneGeometryData>* m_geometryData;
    std::array<QDoubleSpinBox*, 3> m_offset{};
    std::array<QDoubleSpinBox*, 3> m_rotation{};
    QDoubleSpinBox* m_scale = nullptr;
    std::array<QDoubleSpinBox*, 3> m_center{};
    QCheckBox* m_applyToProject = nullptr;
    QvTransformBoxOptions* m_options;
    /// Whose echo must not reach a popup that is being destroyed.
    QPointer<TransformModel> m_model;
};
