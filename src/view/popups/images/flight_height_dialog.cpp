/*
 * Looks for a height that the pose priors have in common, shows it in the unit of axis 3, and on
 * acceptance writes the field's value to the priors unless the field still stands for mixed
 * heights.
 */
#include "view/popups/images/flight_height_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <limits>
#include <optional>

namespace {

/// The height that all priors share; nothing when one lacks it or they differ, 0 without priors.
std::optional<double> commonHeight(const Bundle& bundle) {
    std::optional<double> height;
    for (const auto& [id, prior] : bundle.poses_prior) {
        // The comparison is exact and the first mismatch ends the search: heights of 50, 50 and 60
        // give nothing at the third prior.
        if (!prior.hasHeightAboveGround() || (height && *height != prior.height_above_ground_level))
            return std::nullopt;
        height = prior.height_above_ground_level;
    }
    return height.value_or(0);
}

} // namespace

FlightHeightDialog::FlightHeightDialog(const CsHandler& handler, Bundle::Ptr bundle, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_handler(handler), m_bundle(std::move(bundle)), m_height(new DecimalField) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_height->setObjectName("height");
    m_height->setSuffix(unitSuffix(handler.axisUnit(3)));
    m_height->setDecimals(2);
    m_height->setRange(0, std::numeric_limits<double>::max());
    m_height->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_height->setSingleStep(1);
    if (const auto height = commonHeight(*m_bundle)) {
        // unitFactor is metres per unit of the axis: with 0.3048, a height of 30.48 m shows as
        // 100, and apply turns 100 back into 30.48.
        m_height->setValue(*height / handler.axis(3).unitFactor);
    } else {
        // A spin box shows its special text at its minimum, so the field starts there. In this
        // state apply takes 0 for an untouched field and writes nothing; with a common height
        // there is no special text, and 0 is written like any other value.
        m_height->setSpecialValueText(tr("mixed"));
        m_height->setValue(m_height->minimum());
    }
    auto* form = new QFormLayout;
    form->addRow(tr("flight_height"), m_height);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("confirm"), tr("cancel")));
    connect(this, &QDialog::accepted, this, &FlightHeightDialog::apply);
}

void FlightHeightDialog::apply() {
    if (!m_height->specialValueText().isEmpty() && m_height->value() <= m_height->minimum())
        return;
    const double metres = m_height->value() * m_handler.axis(3).unitFactor;
    for (auto& [id, prior] : m_bundle->poses_prior)
        prior.height_above_ground_level = metres;
}
