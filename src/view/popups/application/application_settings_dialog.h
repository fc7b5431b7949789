#pragma once

#include "view/widgets/dialogs/dialog_parts.h"

class GpuList;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QSpinBox;
class UnitSelector;

/// Edits the language and `ApplicationSettings`; accepting stores them. The language, the unit and the decimal places
/// take effect at the next start, so for them it shows what is stored and not what is running.
class QvApplicationSettings : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    explicit QvApplicationSettings(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void loadSettings() override;
    void saveSettings() override;

private:
    void setupUi();
    /// By the names of the fields, for those who look for them.
    void nameFields();
    QFormLayout* makeGeneralForm();
    QLayout* makeGpuLayout();
    QFormLayout* makeBundleAdjustmentForm();
    QFormLayout* makeReconstructionForm();
    /// In the language that is selected.
    void notifyRestartRequired();

    QLabel* m_restartLabel = nullptr;
    QComboBox* m_languageCombo = nullptr;
    UnitSelector* m_unitSelector = nullptr;
    QSpinBox* m_decimalPlacesCadSpin = nullptr;
    QCheckBox* m_autosaveCheck = nullptr;
    QCheckBox* m_usageReportingCheck = nullptr;
    GpuList* m_gpuList = nullptr;
    QSpinBox* m_bundleAdjustmentWorkersSpin = nullptr;
    QSpinBox* m_bundleAdjustmentFeaturesSpin = nullptr;
    QComboBox* m_bundleAdjustmentLevelCombo = nullptr;
    QSpinBox* m_reconstructionThreadsSpin = nullptr;
};
