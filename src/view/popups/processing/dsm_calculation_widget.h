#pragma once

#include "ortho/dsm/dsm_calculation.h"
#include "project/cloud/point_cloud.h"
#include "view/popups/processing/popup_widget_base.h"

class ClassSelectionWidget;
class CsHandler;
class FieldForm;
class QComboBox;

/// The options of a DSM ("regular grid mesh") from a point cloud: the source, its classes, the cell size in the display
/// unit, the hole filling and the smoothing. Remembers all but the source under `QvDsmCalcOptionsPopup`, starting from
/// the record's values.
class DsmCalculationWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    DsmCalculationWidget(const CsHandler& handler, MorvanePointCloud::Vector clouds, MorDsmCalculation::Options& record,
                         QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void loadSettings() override;
    void saveSettings() override;

    /// Offers, as the first source, the cloud that an earlier step of a batch will compute.
    void setPreviousStepAvailable(bool available);
    bool hasPointCloud() const { return m_record.cloud != nullptr; }
    bool usesPreviousStep() const { return m_record.cloud == m_placeholder; }

private:
    void update();
    void showClasses();
    MorvanePointCloud::Ptr currentCloud() const;

    MorDsmCalculation::Options& m_record;
    MorvanePointCloud::Vector m_clouds;
    MorvanePointCloud::Ptr m_placeholder;
    QComboBox* m_source;
    ClassSelectionWidget* m_classes = nullptr;
    FieldForm* m_fields;
};
