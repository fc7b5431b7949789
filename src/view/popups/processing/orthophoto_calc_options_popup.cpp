/*
 * Wraps the calculation widget in a modal-style popup with Calculate and Cancel, and hands out the
 * choice through accessors that read the widget directly. Every change of options validates the
 * widget again and sets the Calculate button accordingly. One constructor also writes the choice
 * into a caller's record on acceptance.
 */
#include "view/popups/processing/orthophoto_calc_options_popup.h"

#include "project/project.h"
#include "view/popups/processing/option_popup.h"
#include "view/popups/processing/orthophoto_calculation_widget.h"
#include "view/widgets/host/window_host.h"

#include <QDialogButtonBox>
#include <QPushButton>

QvDofCalcOptionsPopup::QvDofCalcOptionsPopup(const CsHandler& handler, MorvaneImageSet::Ptr images,
                                             MorvaneMesh::Vector meshes, MorvanePointCloud::Vector clouds,
                                             QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    // This has to be read before the vectors are moved into the widget, after which their contents
    // can no longer be relied on.
    const bool empty = meshes.empty() && clouds.empty();
    m_widget = new OrthophotoCalculationWidget(handler, std::move(images), std::move(meshes), std::move(clouds));
    QDialogButtonBox* buttons = wrapOptionWidget(*this, *m_widget, OrthophotoCalculationWidget::tr("dof_calculation"),
                                                 OrthophotoCalculationWidget::tr("calculate"),
                                                 OrthophotoCalculationWidget::tr("cancel"), OptionPopupLayout::Fixed);
    buttons->setOrientation(Qt::Horizontal);
    QPushButton* calculate = acceptButton(*buttons);
    // validate() returns true when there is an error, so its result goes straight into
    // setDisabled(). It also refreshes the error text in the widget.
    const auto check = [this, calculate] { calculate->setDisabled(m_widget->validate()); };
    connect(m_widget, &PopupWidgetBase::optionsChanged, this, check);
    // The widget chose its default source while it was built, before the connection existed, so
    // the first check is made by hand.
    check();
    if (empty)
        Q_EMIT m_widget->optionsChanged();
}

QvDofCalcOptionsPopup::QvDofCalcOptionsPopup(WindowHost& host)
    : QvDofCalcOptionsPopup(host.csHandler(), host.project()->imageSet(), host.project()->meshes().objects(),
                            host.project()->pointClouds().objects(), host.mainWindow()) {}

QvDofCalcOptionsPopup::QvDofCalcOptionsPopup(WindowHost& host, OrthophotoCalculationOptions& record)
    : QvDofCalcOptionsPopup(host) {
    // The whole record is replaced, so a field not named here returns to its default. At most one
    // of the mesh and the point cloud is set; a rejected popup leaves the record alone.
    connect(this, &QDialog::accepted, this,
            [this, &record] { record = {.mesh = mesh(), .pointCloud = pointCloud(), .resolution = resolution()}; });
}

MorvaneMesh::Ptr QvDofCalcOptionsPopup::mesh() const {
    return m_widget->mesh();
}

MorvanePointCloud::Ptr QvDofCalcOptionsPopup::pointCloud() const {
    return m_widget->pointCloud();
}

double QvDofCalcOptionsPopup::resolution() const {
    return m_widget->resolution();
}
