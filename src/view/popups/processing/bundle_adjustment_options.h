#pragma once

#include "orientation/pipeline/bundle_adjustment_options.h"
#include "view/popups/processing/option_popup.h"
#include "view/popups/processing/processing_devices.h"

class BundleAdjustmentWidget;
class WindowHost;

/// The popup of the bundle adjustment around `BundleAdjustmentWidget`. A rejection leaves the record as it was.
class QvBundleAdjustmentOptions : public QDialog {
    Q_OBJECT

public:
    QvBundleAdjustmentOptions(MorBundleAdjustmentOptions& record,
                              ProcessingDevices devices = ProcessingDevices::ofMachine(), QWidget* parent = nullptr,
                              Qt::WindowFlags flags = {});
    QvBundleAdjustmentOptions(WindowHost& host, MorBundleAdjustmentOptions& record);

private:
    RestoredOnReject<MorBundleAdjustmentOptions> m_restored;
    BundleAdjustmentWidget* m_widget;
};
