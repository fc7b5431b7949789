/*
 * Wraps the DSM options widget in a dialog with buttons and ties the calculate button to whether a
 * source is chosen. The widget writes to the caller's record from its construction on, so the
 * record has to outlive the dialog.
 */
#include "view/popups/processing/dsm_calc_options_popup.h"

#include "project/project.h"
#include "view/popups/processing/dsm_calculation_widget.h"
#include "view/popups/processing/option_popup.h"
#include "view/widgets/host/window_host.h"

#include <QDialogButtonBox>
#include <QPushButton>

QvDsmCalcOptionsPopup::QvDsmCalcOptionsPopup(const CsHandler& handler, MorvanePointCloud::Vector clouds,
                                             MorDsmCalculation::Options& record, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_restored(*this, record),
      m_widget(new DsmCalculationWidget(handler, std::move(clouds), record)) {
    // The texts come from the widget's translation context, where they have to be translated.
    const QDialogButtonBox* buttons = wrapOptionWidget(*this, *m_widget, DsmCalculationWidget::tr("dsm_calculation"),
                                                       DsmCalculationWidget::tr("calculate"),
                                                       DsmCalculationWidget::tr("cancel"), OptionPopupLayout::Plain);
    QPushButton* calculate = acceptButton(*buttons);
    const auto enable = [this, calculate] { calculate->setEnabled(m_widget->hasPointCloud()); };
    connect(m_widget, &PopupWidgetBase::optionsChanged, this, enable);
    // The widget sent its first optionsChanged before the connection existed, so the button's
    // starting state is set by hand.
    enable();
}

QvDsmCalcOptionsPopup::QvDsmCalcOptionsPopup(WindowHost& host, MorDsmCalculation::Options& record)
    : QvDsmCalcOptionsPopup(host.csHandler(), host.project()->pointClouds().objects(), record, host.mainWindow()) {}
