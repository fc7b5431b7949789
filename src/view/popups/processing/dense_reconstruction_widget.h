#pragma once

#include "dense/dense_reconstruction_options.h"
#include "view/popups/processing/popup_widget_base.h"
#include "view/popups/processing/processing_devices.h"

class QCheckBox;
class QComboBox;

/// The back end and the level of the dense point cloud. Every change installs a new options object with its
/// defaults in the caller's pointer: the device back end on the enabled devices, or the second back end on the threads
/// that the application settings allow. Without an enabled device only the second is offered, and the remembered
/// back end is left alone.
class DenseReconstructionWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    /// A null pointer first receives device options of level High.
    DenseReconstructionWidget(DenseReconstructionOptions::Ptr& options,
                              ProcessingDevices devices = ProcessingDevices::ofMachine(), QWidget* parent = nullptr,
                              Qt::WindowFlags flags = {});

    /// "mode" ("gpu" or "cpu") and "level" (1 to 4); other values leave the controls alone.
    void loadSettings() override;
    void saveSettings() override;

private:
    void apply();

    DenseReconstructionOptions::Ptr& m_options;
    ProcessingDevices m_devices;
    QComboBox* m_level;
    QCheckBox* m_useGpu;
};

/// The four levels in the texts of this widget, with their `DenseReconstructionOptions::Level` as data; High is chosen.
QComboBox* makeDenseLevelCombo();
