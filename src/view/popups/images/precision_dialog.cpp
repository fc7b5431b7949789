/*
 * Shows a precision vector in the handler's axes, one box for each, and writes the boxes back
 * through the inverse conversions when the dialog is accepted. NaN marks a component without a
 * common value, on the way in and on the way out.
 */
#include "view/popups/images/precision_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <cmath>

namespace {

constexpr double kLeast = 0.001;
constexpr double kMost = 1e9;
constexpr int kDecimals = 3;
constexpr float kStep = 0.01f;

} // namespace

PrecisionDialog::PrecisionDialog(const CsHandler& handler, Eigen::Vector3d* precision, QWidget* parent,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags), m_handler(handler), m_precision(precision) {
    setUpDialog(*this, tr("title"));
    const Eigen::Vector3d& p = *precision;
    const std::array<double, 3> shown{handler.toAxis1(p.x(), p.y()), handler.toAxis2(p.x(), p.y()),
                                      handler.toAxis3(p.x(), p.y(), p.z())};
    auto* form = new QFormLayout;
    for (int axis = 0; axis < 3; ++axis) {
        auto* box = new DecimalField;
        box->setObjectName(QString("axis%1").arg(axis + 1));
        box->setSuffix(unitSuffix(handler.axisUnit(axis + 1)));
        box->setRange(kLeast, kMost);
        box->setDecimals(kDecimals);
        box->setSingleStep(kStep);
        if (std::isfinite(shown[std::size_t(axis)])) {
            // Only the size counts, as an axis conversion may turn the sign. The box's range lifts
            // a stored 0 to kLeast.
            box->setValue(std::abs(shown[std::size_t(axis)]));
        } else {
            box->setSpecialValueText(tr("mixed"));
            box->setValue(box->minimum());
        }
        form->addRow(QvUtils::labelled(handler.axisAbbreviation(axis + 1), QString()).trimmed(), box);
        m_boxes[std::size_t(axis)] = box;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("confirm"), tr("cancel")));
    connect(this, &QDialog::accepted, this, &PrecisionDialog::writeBack);
}

double PrecisionDialog::valueOf(const QDoubleSpinBox& box) const {
    // A box without special text holds a real value even at its minimum, so 0.001 counts as mixed
    // only in a box that started as mixed.
    const bool mixed = !box.specialValueText().isEmpty() && box.value() == box.minimum();
    return mixed ? std::numeric_limits<double>::quiet_NaN() : box.value();
}

void PrecisionDialog::writeBack() {
    double x = 0;
    double y = 0;
    double z = 0;
    // The calls for axes 1 and 2 share the same x and y, so what the first one wrote must still be
    // in place when the second runs; fromAxis3 then gets both.
    m_handler.fromAxis1(valueOf(*m_boxes[0]), x, y);
    m_handler.fromAxis2(valueOf(*m_boxes[1]), x, y);
    m_handler.fromAxis3(valueOf(*m_boxes[2]), x, y, z);
    *m_precision = Eigen::Vector3d(std::abs(x), std::abs(y), std::abs(z));
}
