/*
 * Builds one number field for each of the three display axes and converts the entries back to
 * stored coordinates when they are asked for. The `CsHandler` supplies labels, units and both
 * directions of the conversion, so the fields and the result rest on the same axes.
 */
#include "view/popups/clouds/cloud_offset_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDoubleSpinBox>
#include <QFormLayout>

namespace {

constexpr double kLargestOffset = 1e8; ///< Metres.
constexpr int kDecimals = 3;

} // namespace

CloudOffsetDialog::CloudOffsetDialog(const CsHandler& csHandler, bool verticalOnly, QWidget* parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), m_csHandler(csHandler) {
    setUpDialog(*this, tr("title"));
    auto* form = new QFormLayout;
    for (int id = 1; id <= 3; ++id) {
        auto* field = new DecimalField;
        field->setObjectName(QString("axis%1").arg(id));
        field->setSuffix(unitSuffix(' ' + csHandler.axis(id).unitSymbol));
        // An axis may run against its stored direction: -1e8 then becomes the upper end and 1e8
        // the lower. Sorting the two keeps the range valid.
        const double low = csHandler.toAxis(id, -kLargestOffset, -kLargestOffset, -kLargestOffset);
        const double high = csHandler.toAxis(id, kLargestOffset, kLargestOffset, kLargestOffset);
        field->setDecimals(kDecimals);
        field->setRange(std::min(low, high), std::max(low, high));
        field->setSingleStep(1);
        field->setValue(0);
        field->setEnabled(!verticalOnly || id == 3);
        form->addRow(csHandler.axisAbbreviation(id), field);
        // Axis ids count from 1 and the array from 0, so the height, axis 3, lies in slot 2.
        m_fields[id - 1] = field;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("confirm"), tr("cancel")));
}

// Nothing is cached, so each call reads the current fields. `x` and `y` are handed to both
// horizontal conversions, and the height is converted last.
std::array<double, 3> CloudOffsetDialog::stored() const {
    double x = 0, y = 0, z = 0;
    // The disabled fields hold 0, which is 0 in every axis.
    m_csHandler.fromAxis1(m_fields[0]->value(), x, y);
    m_csHandler.fromAxis2(m_fields[1]->value(), x, y);
    m_csHandler.fromAxis3(m_fields[2]->value(), x, y, z);
    return {x, y, z};
}
