/*
 * Builds the text for a CRS from the identifier and name of its base CRS, and falls back to the
 * codes of the components when the base has no identifier.
 */
#include "crs/display_name.h"

#include "crs/crs.h"

#include <QCoreApplication>
#include <QStringList>

namespace CrsUtils {
namespace {

// A component without an identifier still takes its place, so two components can read "EPSG:25832
// + (NO CODE)".
QString componentCodes(const MorvaneCRS& crs) {
    QStringList codes;
    for (const MorvaneCRS& component : crs.components()) {
        const QString code = crsCodeText(component);
        codes.append(code.isEmpty() ? "(NO CODE)" : code);
    }
    return codes.join(" + ");
}

} // namespace

QString crsCodeText(const MorvaneCRS& crs) {
    return crs.authority().isEmpty() || crs.code().isEmpty() ? QString() : crs.authority() + ':' + crs.code();
}

QString crsDisplayName(const MorvaneCRS& crs) {
    const MorvaneCRS base = crs.baseCrs();
    if (!base.isValid())
        return QCoreApplication::translate("CoordinateSystems", "local_coordinate_system");
    if (base.name().isEmpty())
        return QStringLiteral("[%1]").arg(QCoreApplication::translate("CrsUtils", "name_not_available"));
    const QString code = crsCodeText(base);
    return QStringLiteral("%1 — %2").arg(code.isEmpty() ? componentCodes(base) : code, base.name());
}

} // namespace CrsUtils
