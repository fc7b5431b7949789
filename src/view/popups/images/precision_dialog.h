/// Edits the position precision (standard deviation) of the telemetry of all images, one value per display axis.
#pragma once

#include <QDialog>

#include <Eigen/Core>

#include <array>

class CsHandler;
class QDoubleSpinBox;

/// Works on the caller's precisions x, y, z in metres, in the stored order. A NaN component shows as "Mixed", and one
/// that still shows so on acceptance comes back as NaN, which the caller reads as: leave it unchanged. The results are
/// never negative. Rejecting leaves the vector alone.
class PrecisionDialog : public QDialog {
    Q_OBJECT

public:
    /// Both must outlive the dialog.
    PrecisionDialog(const CsHandler& handler, Eigen::Vector3d* precision, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = {});

private:
    void writeBack();
    double valueOf(const QDoubleSpinBox& box) const;

    const CsHandler& m_handler;
    Eigen::Vector3d* m_precision;
    std::array<QDoubleSpinBox*, 3> m_boxes;
};
