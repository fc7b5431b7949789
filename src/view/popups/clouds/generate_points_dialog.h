/// Sets up a regular grid of CAD points whose heights come from a point cloud: the cloud and its classes, the layer
/// that receives the points, the spacing, the radius and whether a point takes the lowest cloud point. The area is the
/// current selection of the clouds, or the inside of closed CAD lines, which the dialog then turns into that
/// selection. Every control writes into the caller's options and layer at once.
#pragma once

#include "project/project.h"

#include <QDialog>

class ClassSelectionWidget;
class CsHandler;
class PointCloudGridSampling;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

class GeneratePointsDialog : public QDialog {
    Q_OBJECT

public:
    /// Radii that "Snap on lowest" switches between, in metres.
    static constexpr double kLowestRadius = 2.0;
    static constexpr double kMeanRadius = 0.15;

    /// Null `layer` hides the layer row. Everything given must outlive the dialog.
    GeneratePointsDialog(const CsHandler& csHandler, std::shared_ptr<MorvaneProject> project,
                         PointCloudGridSampling* options, int* layer, QWidget* parent = nullptr);

private:
    QDoubleSpinBox* makeLengthBox() const;
    void addLayerRow(class QFormLayout& form);
    void spacingChanged(double shown);
    void radiusChanged(double shown);
    void lowestChanged(bool lowest);
    /// Selects inside the closed lines of chosen layers, and accepts; stays open when there are none.
    void generateFromCad();

    const CsHandler& m_csHandler;
    PointCloudGridSampling* m_options;
    std::shared_ptr<MorvaneProject> m_project;
    int* m_layer;
    double m_unitFactor;
    QDoubleSpinBox* m_spacing;
    QDoubleSpinBox* m_radius;
    QCheckBox* m_lowest;
    QComboBox* m_clouds;
    ClassSelectionWidget* m_classes = nullptr;
};
