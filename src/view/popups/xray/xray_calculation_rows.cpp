/*
 * Appends three editors to a form that write straight into the caller's `XrayParameters`, and
 * formats the same settings for read-only display. The resolution is divided by the factor of the
 * display unit when shown and multiplied by it when stored, while opacity is stored as a fraction
 * and shown as its complement in percent. Each handler stores its value before calling `changed`,
 * so the callback sees the new settings.
 */
#include "view/popups/xray/xray_calculation_rows.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

#include <cmath>

namespace {

QString tr(const char* key) {
    return QCoreApplication::translate("PointCloudXrayDialog", key);
}

// Both limits count in the displayed unit, not in metres: with a factor of 0.01, the upper one
// stands for a pixel of 100 * 0.01 = 1 m.
constexpr double kLowestResolution = 0.1;
constexpr double kHighestResolution = 100;

} // namespace

UnitSpecification xrayResolutionUnit(const CsHandler& csHandler) {
    const CsHandler::Axis& axis = csHandler.axis(1);
    return convertUnitSymbol({axis.unitSymbol, axis.unitFactor}, MetricUnit::Centimetre, ImperialUnit::Inch);
}

double xrayCoarsestPixel(const CsHandler& csHandler) {
    return kHighestResolution * xrayResolutionUnit(csHandler).factor;
}

int xrayTransparencyPercent(const XrayParameters& parameters) {
    // Rounded rather than truncated, because the binary fraction may fall a hair below the whole
    // percent; an opacity of 0.7 gives 30.
    return int(std::lround((1 - parameters.opacity) * 100));
}

QString xrayResolutionText(const CsHandler& csHandler, const XrayParameters& parameters) {
    const UnitSpecification unit = xrayResolutionUnit(csHandler);
    return numberWithUnit(parameters.targetResolution / unit.factor, 2, unit.symbol + "/px");
}

void addXrayCalculationRows(QFormLayout& form, const CsHandler& csHandler, XrayParameters& parameters,
                            const std::function<void()>& changed) {
    const UnitSpecification unit = xrayResolutionUnit(csHandler);
    auto* resolution = new DecimalField;
    resolution->setDecimals(2);
    resolution->setRange(kLowestResolution, kHighestResolution);
    resolution->setSingleStep(1);
    resolution->setSuffix(unitSuffix(QStringLiteral("%1/px").arg(unit.symbol)));
    // Set before the signal is connected, so filling the row neither calls `changed` nor stores
    // the value as rounded and clamped by the field.
    resolution->setValue(parameters.targetResolution / unit.factor);
    // The handler holds `parameters` by reference, so they must outlive the field; `changed` and
    // the factor are copied.
    QObject::connect(resolution, qOverload<double>(&QDoubleSpinBox::valueChanged), resolution,
                     [&parameters, changed, factor = unit.factor](double value) {
                         parameters.targetResolution = value * factor;
                         changed();
                     });
    form.addRow(tr("target_resolution"), resolution);

    auto* transparency = new IntegerField;
    transparency->setRange(1, 100);
    transparency->setSingleStep(1);
    transparency->setSuffix(unitSuffix(QStringLiteral("%")));
    transparency->setValue(xrayTransparencyPercent(parameters));
    QObject::connect(transparency, qOverload<int>(&QSpinBox::valueChanged), transparency,
                     [&parameters, changed](int value) {
                         // A field value of 25 stores an opacity of 0.75; the range of 1 to 100
                         // therefore yields opacities from 0.99 down to 0.
                         parameters.opacity = 1 - value / 100.0;
                         changed();
                     });
    form.addRow(tr("color_transparency"), transparency);

    auto* background = new QCheckBox;
    background->setChecked(parameters.transparent);
    QObject::connect(background, &QCheckBox::toggled, background, [&parameters, changed](bool on) {
        parameters.transparent = on;
        changed();
    });
    form.addRow(tr("transparent_background"), background);
}
