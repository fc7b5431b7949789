#pragma once

#include "crs/units.h"
#include "view/popups/classification/classification_wizard.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

/// Page 0: chooses the cloud, which alone is then shown, and edits the parameters in the display units. It hides every
/// cloud of the project and clears every cloud's selection when it is built. The combo box is the field "cloud_box",
/// whose value is the cloud's index in the project.
class QvClassificationWizardCloudPage : public QvClassificationWizardPage {
    Q_OBJECT

public:
    QvClassificationWizardCloudPage(const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                                    Classification::Options::Ptr options, QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override { return true; }
    void restoreDefaults() override { loadDefaults(); }
    void recalculate() override {}

private:
    QDoubleSpinBox* makeDistanceBox(double least, double most, double step, const UnitSpecification& unit);
    void fillCloudBox();
    void chooseCloud(int index);
    void loadDefaults();
    QLayout* makeForm();

    std::shared_ptr<MorvaneProject> m_project;
    Classification::Options::Ptr m_options;
    Classification::Options m_defaults;
    UnitSpecification m_vertical;
    UnitSpecification m_horizontal;
    QComboBox* m_clouds;
    QDoubleSpinBox* m_pointPlaneDistance;
    QDoubleSpinBox* m_normalAngle;
    QDoubleSpinBox* m_terrainDistance;
    QDoubleSpinBox* m_cellSize;
    QCheckBox* m_smoothing;
    QSpinBox* m_smoothingFactor;
    QDoubleSpinBox* m_smoothingMaxDistance;
    QCheckBox* m_lidar;
};
