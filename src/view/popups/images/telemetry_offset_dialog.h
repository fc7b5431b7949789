/// Sets, for the telemetry of all images, the camera's lever arm from the GPS/INS reference point and its turn on the
/// carrier.
#pragma once

#include "image/scene/bundle.h"

#include <QDialog>

#include <array>

class CsHandler;
class QDoubleSpinBox;

/// Each box shows the value that all pose priors share, or "mixed". Confirm writes into every prior the boxes that the
/// user changed, the lengths in metres (forward and rightward in the unit of display axis 1, downward in that of axis
/// 3; no sign or swap applies, since the carrier's axes are not map axes), the angles in degrees, and emits the scene's
/// `posesPriorChanged`. A box left alone changes nothing, so no stored value is rounded to the box's decimals.
///
/// It deletes itself when closed: an opener that keeps it as a local object clears that.
class TelemetryOffsetDialog : public QDialog {
    Q_OBJECT

public:
    TelemetryOffsetDialog(const CsHandler& handler, Bundle::Ptr bundle, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = {});

private:
    struct Field;
    static const std::array<Field, 6>& fields();

    void apply();

    const CsHandler& m_handler;
    Bundle::Ptr m_bundle;
    std::array<QDoubleSpinBox*, 6> m_boxes{};
    std::array<bool, 6> m_touched{};
};
