/// Frames the options of the normal calculation: the share of the points from which the orientation is decided, and
/// among how many neighbours a point passes its side on. The dialog edits the two objects while it is open, so Cancel
/// keeps the edits; the caller then simply does not run them.
#pragma once

#include <QDialog>

#include <memory>

class CloudNormalsCalculator;
class PointCloudRandomSampling;

class CloudNormalsCalculationDialog : public QDialog {
    Q_OBJECT

public:
    /// Both objects are set to the initial values at once. The spin boxes are enabled only for `cloud` without
    /// normals; null counts as none.
    CloudNormalsCalculationDialog(std::shared_ptr<PointCloudRandomSampling> sampling,
                                  std::shared_ptr<CloudNormalsCalculator> calculator, bool cloudHasNormals,
                                  QWidget* parent = nullptr);

    static constexpr double kInitialPercentage = 10;
    static constexpr int kInitialNeighbours = 20;

private:
    std::shared_ptr<PointCloudRandomSampling> m_sampling;
    std::shared_ptr<CloudNormalsCalculator> m_calculator;
};
