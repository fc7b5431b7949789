/*
 * Counts the vertices of the held measurement; an empty holder gives null and so false.
 */
#include "view/cad/tools/geometry_data_current_item.h"

namespace RenderUtility {

bool GeometryDataCurrentItem::measurementHasThreeVertices() const {
    const auto* measurement = element<drawing::Measurement>();
    return measurement && measurement->vertices.size() > 2;
}

} // namespace RenderUtility
