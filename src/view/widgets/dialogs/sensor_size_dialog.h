#pragma once

#include "core/settings/setting.h"

#include <QDialog>

struct CameraIntrinsicParameters;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

/// Asks for the focal length and the sensor width of a camera that lacks one of them. Accepting sets the model's focal
/// length in pixels and remembers both values for that make and model. Deletes itself when closed.
class SensorSizeDialog : public QDialog {
    Q_OBJECT

public:
    /// `camera` must outlive the dialog.
    explicit SensorSizeDialog(CameraIntrinsicParameters* camera, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

private:
    /// A length with its unit. It can be edited only when the camera's data lack it.
    struct Field {
        QDoubleSpinBox* value = nullptr;
        QComboBox* unit = nullptr;
        bool known = false;
    };

    QWidget* makeField(Field& field, const QString& title, const QStringList& units);
    /// Shows the known value, or else the remembered one, and returns it.
    double fillField(Field& field, double known, const Setting<double>& setting);
    /// For the camera of this dialog.
    Setting<double> forCamera(const Setting<double>& setting) const;
    void estimateAutomaticallyToggled(bool value);
    void sensorWidthUnitChanged(int index);
    void confirm();

    CameraIntrinsicParameters* m_camera;
    Field m_focal;
    Field m_sensor;
    QCheckBox* m_estimate;
};
