#include "view/widgets/models/display_texts.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "project/cad/cad_utils.h"
#include "project/views/xray.h"

#include <QCoreApplication>

QString formatArea(std::optional<double> area, const UnitSpecification& unit) {
    if (!area)
        return QCoreApplication::translate("QvRenderArea", "n_a");
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    return QString::number(*area / (unit.factor * unit.factor), 'f', decimals) + unit.symbol +
           QvUtils::superscriptNumber(2);
}

QString areaText2D(const drawing::AbstractPolyline& outline, const UnitSpecification& unit) {
    return formatArea(CadUtils::triangulatedArea2D(outline), unit);
}

QString areaText3D(const drawing::AbstractPolyline& outline, const UnitSpecification& unit) {
    return formatArea(CadUtils::triangulatedArea3D(outline), unit);
}

QString xrayViewDirectionName(const MorvaneXrayView& view) {
    switch (view.standardView()) {
    case MorvaneXrayView::Top:
        return QCoreApplication::translate("QvXrayTab", "view_direction_top");
    case MorvaneXrayView::Front:
        return QCoreApplication::translate("QvXrayTab", "view_direction_front");
    case MorvaneXrayView::Right:
        return QCoreApplication::translate("QvXrayTab", "view_direction_right");
    case MorvaneXrayView::Other:
        return view.name();
    default:
        return {};
    }
}
