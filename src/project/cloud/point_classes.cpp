/*
 * Supplies the fallback colour and the display text of a class code from one constant table. Both
 * functions look the code up there and cope with codes it does not list; a name given by the
 * caller takes precedence over the table's.
 */
#include "project/cloud/point_classes.h"

#include "project/cloud/point_cloud.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A `color` of 0 means that the class has no default colour. `qRgb` sets the alpha to 255, so no
// listed colour can be 0, not even black.
struct StandardClass {
    std::uint8_t code;
    const char* key;
    QRgb color = 0;
};

// The keys are only marked for translation here and are translated at each use, so labels follow
// the language then installed. The context string must match the one in `pointClassLabel`, or the
// lookup finds nothing.
constexpr StandardClass kStandardClasses[] = {
    {MorvanePointCloud::NA, QT_TRANSLATE_NOOP("ClassificationCode", "na"), qRgb(102, 102, 153)},
    {MorvanePointCloud::UNASSIGNED, QT_TRANSLATE_NOOP("ClassificationCode", "unassigned"), qRgb(160, 160, 160)},
    {MorvanePointCloud::GROUND, QT_TRANSLATE_NOOP("ClassificationCode", "ground"), qRgb(102, 51, 0)},
    {MorvanePointCloud::LOW_VEGETATION, QT_TRANSLATE_NOOP("ClassificationCode", "low_vegetation"), qRgb(51, 255, 51)},
    {MorvanePointCloud::MEDIUM_VEGETATION, QT_TRANSLATE_NOOP("ClassificationCode", "medium_vegetation"),
     qRgb(0, 128, 0)},
    {MorvanePointCloud::HIGH_VEGETATION, QT_TRANSLATE_NOOP("ClassificationCode", "high_vegetation"), qRgb(0, 77, 0)},
    {MorvanePointCloud::BUILDING, QT_TRANSLATE_NOOP("ClassificationCode", "building"), qRgb(204, 0, 0)},
    {MorvanePointCloud::LOW_POINT, QT_TRANSLATE_NOOP("ClassificationCode", "low_point"), qRgb(204, 0, 204)},
    {MorvanePointCloud::WATER, QT_TRANSLATE_NOOP("ClassificationCode", "water"), qRgb(0, 170, 255)},
    {MorvanePointCloud::RAIL, QT_TRANSLATE_NOOP("ClassificationCode", "rail")},
    {MorvanePointCloud::ROAD_SURFACE, QT_TRANSLATE_NOOP("ClassificationCode", "road_surface")},
    {MorvanePointCloud::WIRE_GUARD, QT_TRANSLATE_NOOP("ClassificationCode", "wire_guard")},
    {MorvanePointCloud::WIRE_CONDUCTOR, QT_TRANSLATE_NOOP("ClassificationCode", "wire_conductor")},
    {MorvanePointCloud::TRANSMISSION_TOWER, QT_TRANSLATE_NOOP("ClassificationCode", "transmission_tower")},
    {MorvanePointCloud::WIRE_STRUCTURE_CONNECTOR, QT_TRANSLATE_NOOP("ClassificationCode", "wire_structure_connector")},
    {MorvanePointCloud::BRIDGE_DECK, QT_TRANSLATE_NOOP("ClassificationCode", "bridge_deck")},
    {MorvanePointCloud::HIGH_NOISE, QT_TRANSLATE_NOOP("ClassificationCode", "high_noise")},
};

const StandardClass* findStandardClass(std::uint8_t code) {
    const StandardClass* found = std::ranges::find(kStandardClasses, code, &StandardClass::code);
    return found == std::end(kStandardClasses) ? nullptr : found;
}

} // namespace

QRgb defaultClassColor(std::uint8_t code, bool* found) {
    const StandardClass* standard = findStandardClass(code);
    const QRgb color = standard ? standard->color : 0;
    // False both for a code outside the table and for a listed class without a colour, such as
    // `RAIL`. `found` may be null.
    if (found)
        *found = color != 0;
    return color;
}

QString pointClassLabel(std::uint8_t code, const QString& name) {
    const StandardClass* standard = findStandardClass(code);
    const QString text =
        name.isEmpty() && standard ? QCoreApplication::translate("ClassificationCode", standard->key) : name;
    // Code 70 named "Fence" gives "70 - Fence"; with neither a name nor a table entry, the bare
    // number remains.
    return text.isEmpty() ? QString::number(code) : QStringLiteral("%1 - %2").arg(QString::number(code), text);
}
