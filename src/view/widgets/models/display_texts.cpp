/*
 * Turns areas, coordinates, generated object names and X-ray view directions into text for
 * display. Numbers take their decimals from the application settings at each call, so a changed
 * setting shows the next time a text is made. Words and name patterns are looked up by an
 * identifier in the translations, which also hold the place markers. Without a loaded translation
 * the identifier itself comes back, and a generated name then lacks its source.
 */
#include "view/widgets/models/display_texts.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/cad/cad_utils.h"
#include "project/views/xray.h"

#include <QCoreApplication>

QString formatArea(std::optional<double> area, const UnitSpecification& unit) {
    if (!area)
        return QCoreApplication::translate("QvRenderArea", "n_a");
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    // `unit.factor` is the length of the unit in metres, so an area is divided by its square: for
    // feet, 1 m² / (0.3048 * 0.3048) gives 10.764.
    return numberWithUnit(*area / (unit.factor * unit.factor), decimals, unit.symbol + QvUtils::superscriptNumber(2));
}

// The area stays in square metres up to `formatArea`, which alone converts it; converting here too
// would apply the factor twice.
QString areaText2D(const drawing::AbstractPolyline& outline, const UnitSpecification& unit) {
    return formatArea(CadUtils::triangulatedArea2D(outline), unit);
}

QString areaText3D(const drawing::AbstractPolyline& outline, const UnitSpecification& unit) {
    return formatArea(CadUtils::triangulatedArea3D(outline), unit);
}

QString coordinatesText(const CsHandler& csHandler, const Eigen::Vector3d& world) {
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    // Returns copies of the axis's texts together with the formatted number, so the bindings below
    // do not depend on `shown`.
    const auto axis = [&](int id, double value) {
        const CsHandler::Axis& shown = csHandler.axis(id);
        return std::tuple(shown.abbreviation, plainNumber(value, decimals), shown.unitSymbol);
    };
    const auto [name1, value1, unit1] = axis(1, csHandler.toAxis1(world.x(), world.y()));
    const auto [name2, value2, unit2] = axis(2, csHandler.toAxis2(world.x(), world.y()));
    const auto [name3, value3, unit3] = axis(3, csHandler.toAxis3(world.x(), world.y(), world.z()));
    // One `arg` call with all six texts replaces the markers in a single pass, so a percent sign
    // in an axis name or unit is not taken for a marker.
    return QString("%1:%2 %3:%4 %5:%6")
        .arg(name1, numberWithUnit(value1, unit1), name2, numberWithUnit(value2, unit2), name3,
             numberWithUnit(value3, unit3));
}

QString simplifiedName(const QString& source) {
    return QCoreApplication::translate("GeneratedNames", "simplified_name").arg(source);
}

QString reducedName(const QString& cloud) {
    return QCoreApplication::translate("GeneratedNames", "reduced_name").arg(cloud);
}

// Source and layer go into one `arg` call: with two chained calls, a source named "%2" would be
// replaced by the layer.
QString clippedName(const QString& source, const QString& layer) {
    return layer.isEmpty() ? QCoreApplication::translate("GeneratedNames", "clip_name").arg(source)
                           : QCoreApplication::translate("GeneratedNames", "clip_layer_name").arg(source, layer);
}

QString convertedName(const QString& mesh) {
    return QCoreApplication::translate("GeneratedNames", "converted_name").arg(mesh);
}

QString xrayName(const QString& cloud, int pixelsPerMetre) {
    return QCoreApplication::translate("GeneratedNames", "xray_name").arg(cloud, QString::number(pixelsPerMetre));
}

QString topViewName(const QString& xray) {
    return QCoreApplication::translate("GeneratedNames", "top_view_name").arg(xray);
}

// Standard views have translated names, while `Other` shows the view's own name as it is. A value
// outside the four cases gives an empty string.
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
