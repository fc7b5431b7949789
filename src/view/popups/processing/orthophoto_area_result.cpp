/*
 * Shows a finished measurement as two read-only lines with an OK button. The values are turned
 * into text once, while the dialog is built, so a later change of the display unit or the decimal
 * places does not reach an open dialog.
 */
#include "view/popups/processing/orthophoto_area_result.h"

#include "core/settings/application_settings.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

QvDofAreaResult::QvDofAreaResult(const CsHandler& handler, const DofPolygonMeasurement& measurement, QWidget* parent,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    // Closing the dialog deletes it, so it has to be created with new and not touched after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("dof_area_result"));
    const UnitSpecification unit = displayLengthUnit(handler);
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    // The area is optional while the perimeter is not: without an area the line shows a text
    // saying so instead of a number. That text is looked up in the translation context of another
    // class.
    const QString area =
        measurement.area ? shownArea(*measurement.area, unit, decimals)
                         : QCoreApplication::translate("GeomDataPropertyListModel", "parameter_area_2d_incalculable");
    const QString perimeter = shownLength(measurement.perimeter, unit, decimals);

    auto* form = new QFormLayout;
    auto* areaLabel = new QLabel(area);
    areaLabel->setObjectName("areaLabel");
    auto* perimeterLabel = new QLabel(perimeter);
    perimeterLabel->setObjectName("perimeterLabel");
    form->addRow(tr("area"), areaLabel);
    form->addRow(tr("perimeter"), perimeterLabel);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("ok"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The host supplies the coordinate system handler for the units and its main window as the parent.
QvDofAreaResult::QvDofAreaResult(WindowHost& host, const DofPolygonMeasurement& measurement)
    : QvDofAreaResult(host.csHandler(), measurement, host.mainWindow()) {}
