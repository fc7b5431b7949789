#pragma once

#include "dense/dense_reconstruction_options.h"
#include "view/popups/processing/option_popup.h"
#include "view/popups/processing/processing_devices.h"

class DenseReconstructionWidget;
class WindowHost;

/// The popup of the dense reconstruction around `DenseReconstructionWidget`. A rejection puts back the object that
/// the caller's pointer held.
class QvReconstructionOptions : public QDialog {
    Q_OBJECT

public:
    QvReconstructionOptions(DenseReconstructionOptions::Ptr& options,
                            ProcessingDevices devices = ProcessingDevices::ofMachine(), QWidget* parent = nullptr,
                            Qt::WindowFlags flags = {});
    QvReconstructionOptions(WindowHost& host, DenseReconstructionOptions::Ptr& options);

private:
    RestoredOnReject<DenseReconstructionOptions::Ptr> m_restored;
    DenseReconstructionWidget* m_widget;
};
