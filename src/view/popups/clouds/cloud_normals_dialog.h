/// Frames the options widget of the normal calculation with Calculate and Cancel. The widget edits the two objects
/// while the dialog is open, so Cancel keeps the edits; the caller then simply does not run them.
#pragma once

#include <QDialog>

#include <memory>

class CloudNormalsCalculator;
class PointCloudRandomSampling;

class CloudNormalsCalculationDialog : public QDialog {
    Q_OBJECT

public:
    /// Both objects must hold the cloud; they are held while the dialog lives.
    CloudNormalsCalculationDialog(std::shared_ptr<PointCloudRandomSampling> sampling,
                                  std::shared_ptr<CloudNormalsCalculator> calculator, QWidget* parent = nullptr);

private:
    std::shared_ptr<PointCloudRandomSampling> m_sampling;
    std::shared_ptr<CloudNormalsCalculator> m_calculator;
};
