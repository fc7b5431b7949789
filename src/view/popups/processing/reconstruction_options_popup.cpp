/*
 * Wraps the dense reconstruction widget in a dialog with the widget's own title and button texts.
 */
#include "view/popups/processing/reconstruction_options_popup.h"

#include "view/popups/processing/dense_reconstruction_widget.h"
#include "view/widgets/host/window_host.h"

// m_restored is declared before m_widget and is therefore constructed first: it receives the
// caller's pointer before the widget's constructor can touch it. Keep that order in the class.
QvReconstructionOptions::QvReconstructionOptions(DenseReconstructionOptions::Ptr& options, ProcessingDevices devices,
                                                 QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_restored(*this, options),
      m_widget(new DenseReconstructionWidget(options, std::move(devices))) {
    wrapOptionWidget(*this, *m_widget, DenseReconstructionWidget::tr("title"), DenseReconstructionWidget::tr("ok"),
                     DenseReconstructionWidget::tr("cancel"), OptionPopupLayout::StretchBelowButtons);
}

QvReconstructionOptions::QvReconstructionOptions(WindowHost& host, DenseReconstructionOptions::Ptr& options)
    : QvReconstructionOptions(options, ProcessingDevices::ofMachine(), host.mainWindow()) {}
