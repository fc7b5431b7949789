/*
 * Lets the user supply a camera's missing focal length and sensor width. The constructor builds
 * both fields and fills them with known or remembered values, and the `known` flag set there
 * decides which of them can be edited. Accepting runs `confirm`, which converts to millimetres,
 * updates the camera and stores the values under its make and model, where the next dialog finds
 * them.
 */
#include "view/widgets/dialogs/sensor_size_dialog.h"

#include "image/camera/camera_database.h"
#include "image/camera/camera_intrinsic_parameters.h"
#include "image/camera/pinhole.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/widget_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>

namespace {

// The place of the inch in the unit list given to `makeField` for the sensor; the two must change
// together.
constexpr int kInchIndex = 1;
constexpr double kInchesPerMillimetre = 0.03937;
constexpr double kLongestFocalLength = 9999.99;
constexpr double kWidestSensor = 100;
constexpr QSize kInitialSize(450, 160);

} // namespace

SensorSizeDialog::SensorSizeDialog(CameraIntrinsicParameters* camera, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_camera(camera), m_estimate(new QCheckBox(tr("estimate_automatically_checkbox"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    const QString name = camera->cameraName();
    setWindowTitle(name.isEmpty() ? tr("unknown_camera_data") : tr("unknown_camera_data_popup") + name);
    removeContextHelpButton(this);
    setModal(true);
    resize(std::max(kInitialSize.width(), titleBarWidth(*this)), kInitialSize.height());

    auto* layout = new QGridLayout(this);
    layout->addWidget(makeField(m_focal, tr("focal_length"), {tr("mm")}), 0, 0);
    layout->addWidget(makeField(m_sensor, tr("sensor_width"), {tr("mm"), tr("inch")}), 0, 1);
    layout->addWidget(m_estimate, 1, 0, 1, 2);
    layout->addWidget(makeDialogButtons(this, tr("continue"), tr("cancel")), 2, 0, 1, 2);

    // Decimals and maximum are set before the fields are filled, since a spin box rounds and
    // clamps a value as it is set.
    m_focal.value->setMaximum(kLongestFocalLength);
    m_sensor.value->setDecimals(3);
    m_sensor.value->setSingleStep(0.1);
    m_sensor.value->setMaximum(kWidestSensor);
    fillField(m_sensor, cameraSensorWidth(camera->camera_make, camera->camera_model),
              WidgetSettings::kMissingSensorWidth);
    // The focal length shown is written to the camera already here, not only on accepting, also
    // when it is a remembered one.
    if (const double focal = fillField(m_focal, camera->focal_length, WidgetSettings::kMissingFocalLength); focal > 0)
        camera->focal_length = focal;
    // Sets the first enabled state by hand, after `fillField` has set the `known` flags; the check
    // box signals only changes.
    estimateAutomaticallyToggled(false);

    connect(m_estimate, &QCheckBox::toggled, this, &SensorSizeDialog::estimateAutomaticallyToggled);
    connect(m_sensor.unit, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SensorSizeDialog::sensorWidthUnitChanged);
    connect(this, &QDialog::accepted, this, &SensorSizeDialog::confirm);
}

QWidget* SensorSizeDialog::makeField(Field& field, const QString& title, const QStringList& units) {
    // Created without a parent: the layouts hand the widgets to the group, and the group to the
    // dialog.
    field = {new DecimalField, new QComboBox};
    field.unit->addItems(units);
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->addWidget(field.value, 1);
    row->addWidget(field.unit);
    return group;
}

double SensorSizeDialog::fillField(Field& field, double known, const Setting<double>& setting) {
    // Zero, negative, infinite and NaN values all count as missing.
    field.known = std::isfinite(known) && known > 0;
    const double value = field.known ? known : forCamera(setting).value();
    // Raises the limit where needed, or a known sensor width of 120 would be cut to 100.
    field.value->setMaximum(std::max(field.value->maximum(), value));
    field.value->setValue(value);
    return value;
}

Setting<double> SensorSizeDialog::forCamera(const Setting<double>& setting) const {
    return setting.arg(m_camera->camera_make, m_camera->camera_model);
}

void SensorSizeDialog::estimateAutomaticallyToggled(bool value) {
    for (const Field& field : {m_focal, m_sensor}) {
        // A known value stays locked whether or not the box is ticked.
        field.value->setEnabled(!field.known && !value);
        field.unit->setEnabled(!field.known && !value);
    }
}

void SensorSizeDialog::sensorWidthUnitChanged(int index) {
    const QSignalBlocker blocker(m_sensor.value);
    // The number still belongs to the former unit when the index changes: 36 mm times 0.03937
    // becomes 1.417 inches, and the way back divides.
    m_sensor.value->setValue(m_sensor.value->value() *
                             (index == kInchIndex ? kInchesPerMillimetre : 1 / kInchesPerMillimetre));
}

void SensorSizeDialog::confirm() {
    const double focal = m_focal.value->value();
    const double sensorWidth =
        m_sensor.value->value() / (m_sensor.unit->currentIndex() == kInchIndex ? kInchesPerMillimetre : 1);
    // With the estimate ticked or a length missing, accepting changes and remembers nothing.
    if (m_estimate->isChecked() || focal <= 0 || sensorWidth <= 0)
        return;
    if (auto* pinhole = dynamic_cast<Pinhole*>(m_camera->camera.get()))
        pinhole->setFocal(focal * std::max(m_camera->image_size.width(), m_camera->image_size.height()) / sensorWidth);
    // As a remembered one is: the camera's dialog shows it, and calibration files of the camera are matched by it.
    m_camera->focal_length = focal;
    // Stored in millimetres whatever unit is shown, as `fillField` reads it back while the unit
    // box stands at its first entry.
    forCamera(WidgetSettings::kMissingSensorWidth).setValue(sensorWidth);
    forCamera(WidgetSettings::kMissingFocalLength).setValue(focal);
}
