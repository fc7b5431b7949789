/// Chooses a point cloud, optionally its classes, and how many of its points a random reduction keeps. Every control
/// writes into the caller's sampling at once; the caller runs it when the dialog was accepted.
#pragma once

#include "project/project.h"

#include <QDialog>

class ClassSelectionWidget;
class PointCloudRandomSampling;
class QComboBox;
class QSpinBox;

class RandomSamplingDialog : public QDialog {
    Q_OBJECT

public:
    /// A sampling that has a cloud fixes the dialog to it. `sampling` must outlive the dialog.
    RandomSamplingDialog(std::shared_ptr<MorvaneProject> project, PointCloudRandomSampling* sampling,
                         const MorvanePointCloud* preset, QWidget* parent = nullptr);

    /// The step of the count's arrows for a cloud of `points`: the power of ten below a tenth of it, 0 below ten.
    static int countStep(std::uint64_t points);

    /// The chosen cloud, and how many of its points are kept.
    MorvanePointCloud::Ptr cloud() const;
    std::uint64_t count() const { return m_chosenCount; }

private:
    void takeCloud();

    PointCloudRandomSampling* m_sampling;
    std::shared_ptr<MorvaneProject> m_project;
    QSpinBox* m_count;
    QComboBox* m_clouds;
    ClassSelectionWidget* m_classes = nullptr;
    std::uint64_t m_chosenCount = 0;
};
