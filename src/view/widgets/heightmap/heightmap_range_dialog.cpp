/*
 * Builds a form of two spin boxes that work in entered units, while the models hold stored ones.
 * `Scale` carries the conversion between the two, and `startValues` reads the models once, so
 * later changes to them do not reach an open dialog. After that the boxes limit each other, and
 * only accepting the dialog writes anything back.
 */
#include "view/widgets/heightmap/heightmap_range_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace {

/// How the limits of a colouring are entered.
struct Scale {
    QString suffix = "%";
    int decimals = 0;
    double step = 1;
    double unit = 0.01; ///< Stored value per entered value.
    double bound = 100; ///< The largest value that can be entered.
    double floor = 0;
};

// Heights are stored in metres and entered in the unit of the axis: with a unit factor of 0.3048,
// 10 entered is stored as 3.048.
Scale heightScale(const CsHandler& csHandler) {
    constexpr double largest = std::numeric_limits<double>::max();
    return {csHandler.axisUnit(3), 2, 0.01, csHandler.axis(3).unitFactor, largest, -largest};
}

/// In entered units: the first values of the two boxes, and how far each may go towards the other.
struct Start {
    double minimum = 0;
    double maximum = 100;
    double leastMaximum = 0;
    double greatestMinimum = 100;
};

// The user's limits come before the data, but the data widens how far the boxes may go. With
// heights 100 to 200, limits 120 to 150, unit 1 and step 0.01, the boxes start at 120 and 150, the
// maximum may fall to 100.01 and the minimum may rise to 199.99.
Start startValues(const HeightmapModel& heights, const HeightmapRenderModel& limits, HeightmapType type,
                  const Scale& scale) {
    const bool hasData = type == HeightmapType::Height && heights.isValid();
    const bool hasLimits = limits.hasLimits(type);
    if (!hasData && !hasLimits)
        return {};
    const double low = hasLimits ? limits.lowerLimit(type) : heights.minimum();
    const double high = hasLimits ? limits.upperLimit(type) : heights.maximum();
    const double lowest = hasData ? std::min(low, heights.minimum()) : low;
    const double highest = hasData ? std::max(high, heights.maximum()) : high;
    return {low / scale.unit, high / scale.unit, lowest / scale.unit + scale.step, highest / scale.unit - scale.step};
}

QDoubleSpinBox* makeBox(const Scale& scale, double least, double greatest, double value) {
    auto* box = new DecimalField;
    box->setSuffix(unitSuffix(scale.suffix));
    // Decimals come before range and value, which the box rounds to them, and the range comes
    // before the value, which is clamped to it.
    box->setDecimals(scale.decimals);
    box->setSingleStep(scale.step);
    box->setRange(least, greatest);
    box->setValue(value);
    return box;
}

} // namespace

HeightmapRangeDialog::HeightmapRangeDialog(const HeightmapModel* heights, HeightmapRenderModel* limits,
                                           HeightmapType type, const CsHandler* csHandler, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setWindowTitle(tr("title"));
    removeContextHelpButton(this);
    setModal(true);

    const Scale scale = type == HeightmapType::Height ? heightScale(*csHandler) : Scale{};
    const Start start = startValues(*heights, *limits, type, scale);
    QDoubleSpinBox* maximum = makeBox(scale, start.leastMaximum, scale.bound, start.maximum);
    QDoubleSpinBox* minimum = makeBox(scale, scale.floor, start.greatestMinimum, start.minimum);
    // Keeps the boxes one step apart: a maximum of 80 percent caps the minimum at 79 and pulls a
    // larger one down to it.
    connect(maximum, &QDoubleSpinBox::editingFinished, minimum,
            [=] { minimum->setMaximum(maximum->value() - scale.step); });
    connect(minimum, &QDoubleSpinBox::editingFinished, maximum,
            [=] { maximum->setMinimum(minimum->value() + scale.step); });
    // Each setter can emit on its own, so listeners may see the new lower limit with the old or
    // unset upper one. `hasLimits` is false while that pair is out of order or incomplete.
    connect(this, &QDialog::accepted, limits, [=] {
        limits->setLowerLimit(type, minimum->value() * scale.unit);
        limits->setUpperLimit(type, maximum->value() * scale.unit);
    });

    auto* form = new QFormLayout(this);
    form->addRow(tr("max_value"), maximum);
    form->addRow(tr("min_value"), minimum);
    form->addRow(makeDialogButtons(this, tr("confirm"), tr("cancel")));
}
