/// Sets the flight height above ground of the telemetry of all images.
#pragma once

#include "image/scene/bundle.h"

#include <QDialog>

class CsHandler;
class QDoubleSpinBox;

/// Shows the height that all pose priors share, or "mixed". Accepting a value other than "mixed" writes it, in metres,
/// into every pose prior; the opener then emits the scene's `posesPriorChanged`. It deletes itself when closed: an
/// opener that keeps it as a local object clears that.
class FlightHeightDialog : public QDialog {
    Q_OBJECT

public:
    FlightHeightDialog(const CsHandler& handler, Bundle::Ptr bundle, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = {});

private:
    void apply();

    const CsHandler& m_handler;
    Bundle::Ptr m_bundle;
    QDoubleSpinBox* m_height;
};
