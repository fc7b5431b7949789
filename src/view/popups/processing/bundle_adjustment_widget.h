#pragma once

#include "orientation/pipeline/bundle_adjustment_options.h"
#include "view/popups/processing/popup_widget_base.h"
#include "view/popups/processing/processing_devices.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedLayout;

/// The options of the orientation: the structure-from-motion mode, the limits of feature detection, the choice of
/// image pairs and the use of telemetry. It builds its controls from the record and remembers only the mode, which it
/// never reads back: the mode shown always comes from the record.
class BundleAdjustmentWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    /// With no enabled device the features must be extracted by at least one thread.
    BundleAdjustmentWidget(MorBundleAdjustmentOptions& record,
                           ProcessingDevices devices = ProcessingDevices::ofMachine(), QWidget* parent = nullptr,
                           Qt::WindowFlags flags = {});

    /// Checks the mode of the record; none when neither flag is set.
    void loadSettings() override;
    /// "sfm_made" as "hybrid", "global" or "incremental"; nothing without a mode.
    void saveSettings() override;

private:
    enum class Mode { Hybrid, Global, Incremental };

    QWidget* makeModeGroup();
    QWidget* makeFeatureGroup(const ProcessingDevices& devices);
    QWidget* makePairGroup();
    QWidget* makeOrientationGroup();
    void setMode(Mode mode, bool on);
    void choosePairs(int index);

    MorBundleAdjustmentOptions& m_record;
    QButtonGroup* m_modes;
    std::array<QRadioButton*, 3> m_modeButtons{};
    std::array<QLabel*, 3> m_notes{};
    QComboBox* m_pairMode = nullptr;
    QStackedLayout* m_pairPages = nullptr;
    /// Of the sequential pairs, also while another choice is shown.
    int m_neighbours = 0;
};
