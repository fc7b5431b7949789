/*
 * Edits six offset values of all pose priors at once. The constructor builds one box for each
 * entry of the field table and fills it with the value the priors share, converted to the display
 * unit. Confirming runs `apply`, which converts the touched boxes back and writes them into every
 * prior. The field table, `m_boxes` and `m_touched` are parallel and share one index.
 */
#include "view/popups/images/telemetry_offset_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kLengthDecimals = 3;
constexpr int kAngleDecimals = 1;
constexpr float kLengthStep = 0.01f;
constexpr double kHalfTurn = 180;

} // namespace

/// One box: its label, the display axis whose unit it takes (0 for degrees) and the prior's value.
struct TelemetryOffsetDialog::Field {
    const char* key;
    int unitAxis;
    double& (*value)(BundlePosePrior&);
};

// Each accessor returns a reference, so one entry serves `commonValue` for reading and `apply` for
// writing. The keys are only marked for translation here; the constructor translates them for the
// labels and uses them untranslated as object names.
const std::array<TelemetryOffsetDialog::Field, 6>& TelemetryOffsetDialog::fields() {
    static const std::array<Field, 6> kFields{{
        {QT_TR_NOOP("forward"), 1, [](BundlePosePrior& prior) -> double& { return prior.position_offset.x(); }},
        {QT_TR_NOOP("rightward"), 1, [](BundlePosePrior& prior) -> double& { return prior.position_offset.y(); }},
        {QT_TR_NOOP("downward"), 3, [](BundlePosePrior& prior) -> double& { return prior.position_offset.z(); }},
        {QT_TR_NOOP("yaw_relative"), 0, [](BundlePosePrior& prior) -> double& { return prior.yaw_relative; }},
        {QT_TR_NOOP("pitch_relative"), 0, [](BundlePosePrior& prior) -> double& { return prior.pitch_relative; }},
        {QT_TR_NOOP("roll_relative"), 0, [](BundlePosePrior& prior) -> double& { return prior.roll_relative; }},
    }};
    return kFields;
}

namespace {

/// The value that all priors share; nothing when they differ, one is not finite, or there is none.
std::optional<double> commonValue(Bundle& bundle, double& (*value)(BundlePosePrior&)) {
    std::optional<double> common;
    for (auto& [id, prior] : bundle.poses_prior) {
        const double each = value(prior);
        // The comparison is exact: 1.0 and 1.0001 count as different. Without the finite test, a
        // NaN in the first prior would become the common value.
        if (!std::isfinite(each) || (common && *common != each))
            return std::nullopt;
        common = each;
    }
    return common;
}

QDoubleSpinBox* makeBox(const QString& suffix, bool angle) {
    auto* box = new DecimalField;
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setSuffix(unitSuffix(suffix));
    if (angle) {
        box->setDecimals(kAngleDecimals);
        box->setRange(-kHalfTurn, kHalfTurn);
        box->setSingleStep(1);
        box->setWrapping(true);
    } else {
        box->setDecimals(kLengthDecimals);
        box->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        box->setSingleStep(kLengthStep);
    }
    // This text replaces the number while the box stands at its minimum, so the minimum doubles as
    // the mark for "no common value".
    box->setSpecialValueText(TelemetryOffsetDialog::tr("mixed"));
    return box;
}

} // namespace

TelemetryOffsetDialog::TelemetryOffsetDialog(const CsHandler& handler, Bundle::Ptr bundle, QWidget* parent,
                                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_handler(handler), m_bundle(std::move(bundle)) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < fields().size(); ++i) {
        const Field& field = fields()[i];
        const bool angle = field.unitAxis == 0;
        QDoubleSpinBox* box = makeBox(angle ? QString(QChar(0x00b0)) : handler.axisUnit(field.unitAxis), angle);
        box->setObjectName(field.key);
        const auto common = commonValue(*m_bundle, field.value);
        // Priors hold metres, and dividing by the unit factor gives the displayed length: with a
        // factor of 0.3048, a stored 1.524 shows as 5. `apply` multiplies by the same factor.
        box->setValue(!common ? box->minimum() : angle ? *common : *common / handler.axis(field.unitAxis).unitFactor);
        // Connected after `setValue`, so that filling the box does not mark it as touched.
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, i] { m_touched[i] = true; });
        form->addRow(tr(field.key), box);
        m_boxes[i] = box;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("confirm"), tr("cancel")));
    connect(this, &QDialog::accepted, this, &TelemetryOffsetDialog::apply);
}

void TelemetryOffsetDialog::apply() {
    for (std::size_t i = 0; i < fields().size(); ++i) {
        const QDoubleSpinBox& box = *m_boxes[i];
        if (!m_touched[i] || box.value() == box.minimum())
            continue;
        const Field& field = fields()[i];
        const double stored =
            field.unitAxis == 0 ? box.value() : box.value() * m_handler.axis(field.unitAxis).unitFactor;
        for (auto& [id, prior] : m_bundle->poses_prior)
            field.value(prior) = stored;
    }
    // Sent once, after the last write, so listeners never see half-updated priors. It is also sent
    // when no box was touched.
    Q_EMIT m_bundle->posesPriorChanged();
}
