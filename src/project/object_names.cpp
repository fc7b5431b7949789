/*
 * Composes default object names from a translated kind and a timestamp, and separately settles
 * clashes by numbering; newObjectName does not look at the names in use, so uniqueName has to be
 * applied to its result.
 */
#include "project/object_names.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const char* kindKey(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::PointCloud:
        return QT_TRANSLATE_NOOP("ObjectNames", "point_cloud_name");
    case ObjectKind::SparsePointCloud:
        return QT_TRANSLATE_NOOP("ObjectNames", "sparse_point_cloud_name");
    case ObjectKind::Mesh:
        return QT_TRANSLATE_NOOP("ObjectNames", "mesh_name");
    case ObjectKind::TriangulatedMesh:
        return QT_TRANSLATE_NOOP("ObjectNames", "triangulated_mesh_name");
    case ObjectKind::SurfaceModel:
        return QT_TRANSLATE_NOOP("ObjectNames", "surface_model_name");
    case ObjectKind::Orthophoto:
        break;
    }
    // Orthophoto leaves the switch to end here, as would a value outside the enumeration, so the
    // key is never null.
    return QT_TRANSLATE_NOOP("ObjectNames", "orthophoto_name");
}

} // namespace

QString objectKindName(ObjectKind kind) {
    return QCoreApplication::translate("ObjectNames", kindKey(kind));
}

QString newObjectName(ObjectKind kind, const QDateTime& madeAt) {
    return objectKindName(kind) + '_' + madeAt.toString(QStringLiteral("yyyy_MM_dd-hh_mm_ss"));
}

QString uniqueName(const QString& wanted, const QStringList& taken) {
    if (wanted.isEmpty() || !taken.contains(wanted))
        return wanted;
    // The greedy first group strips one number only: "site (2) (3)" has the base "site (2)".
    static const QRegularExpression numbered(R"(^(.*) \((\d+)\)$)");
    const QRegularExpressionMatch match = numbered.match(wanted);
    const QString base = match.hasMatch() ? match.captured(1) : wanted;
    // Counting starts at 2 whatever number was wanted: if "site (5)" is taken and "site (2)" is
    // free, the result is "site (2)".
    for (int number = 2;; ++number)
        if (const QString name = QStringLiteral("%1 (%2)").arg(base).arg(number); !taken.contains(name))
            return name;
}
