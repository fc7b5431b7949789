/*
 * Loads a drawing with the reader that the file's extension selects, takes the polygons out of it
 * and wraps each for the script. All steps share one try block, so a failure at any of them ends
 * as one warning line.
 */
#include "js/files/input_output.h"

#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "io/object_files.h"
#include "js/project/result_wrappers.h"
#include "js/support/arguments.h"
#include "js/values/geometry_values.h"
#include "project/cad/cad_utils.h"

#include <QDebug>

namespace Morvane::js {
namespace {

/// A line on standard error, beside what the script writes there.
void warnUser(const QString& line) {
    // noquote() keeps QDebug from putting quotes round the line and escaping its characters.
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).warning().noquote() << line;
}

} // namespace

QJSValue InputOutput::importPolygons(const QJSValue& file) const {
    // Stands outside the try block so that the handlers can name the file; it is still empty where
    // textOf() itself throws.
    QString path;
    try {
        path = textOf(engine(), file);
        MorvaneGeometryData::Ptr drawing;
        Approximator::Root progress;
        QStringList notes;
        loadGeometryData(*geometryDataFormatForExtension(path), drawing, path, progress, CsHandler::metric(), &notes);
        // Notes gathered before a load that throws are not told.
        tellNotes(notes);
        return toScriptArray(polygonsFromGeometryData(*drawing),
                             [&](const QPolygonF& outline) { return create<Polygon>(toVectors(engine(), outline)); });
    } catch (const std::exception& error) {
        warnUser(tr("polygons_not_imported").arg(path, exceptionText(error)));
    } catch (...) {
        warnUser(tr("polygons_not_imported").arg(path, QStringLiteral("Unknown error")));
    }
    return QJSValue::NullValue;
}

} // namespace Morvane::js
