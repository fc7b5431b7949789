#include "js/files/input_output.h"

#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "js/support/arguments.h"
#include "js/values/geometry_values.h"
#include "project/cad/cad_utils.h"

namespace Morvane::js {

QJSValue InputOutput::importPolygons(const QJSValue& file) const try {
    const QString path = textOf(engine(), file);
    MorvaneGeometryData::Ptr drawing;
    Approximator::Root progress;
    loadGeometryData(*geometryDataFormatForExtension(path), drawing, path, progress, CsHandler::metric());
    return toScriptArray(polygonsFromGeometryData(*drawing),
                         [&](const QPolygonF& outline) { return create<Polygon>(toVectors(engine(), outline)); });
} catch (...) {
    return QJSValue::NullValue;
}

} // namespace Morvane::js
