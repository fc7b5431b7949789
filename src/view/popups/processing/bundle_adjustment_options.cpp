/*
 * Puts the bundle adjustment widget into a popup with ok and cancel buttons, working directly on
 * the caller's record.
 */
#include "view/popups/processing/bundle_adjustment_options.h"

#include "view/popups/processing/bundle_adjustment_widget.h"
#include "view/widgets/host/window_host.h"

// `m_restored` is declared ahead of `m_widget` and so is set up first: the widget's constructor
// may already change the record, filling in a missing pair selector.
QvBundleAdjustmentOptions::QvBundleAdjustmentOptions(MorBundleAdjustmentOptions& record, ProcessingDevices devices,
                                                     QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_restored(*this, record),
      m_widget(new BundleAdjustmentWidget(record, std::move(devices))) {
    wrapOptionWidget(*this, *m_widget, BundleAdjustmentWidget::tr("title"), BundleAdjustmentWidget::tr("ok"),
                     BundleAdjustmentWidget::tr("cancel"), OptionPopupLayout::StretchAboveButtons);
}

QvBundleAdjustmentOptions::QvBundleAdjustmentOptions(WindowHost& host, MorBundleAdjustmentOptions& record)
    : QvBundleAdjustmentOptions(record, ProcessingDevices::ofMachine(), host.mainWindow()) {}
