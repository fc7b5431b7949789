/*
 * Copies positions out of polylines, and cleans layer names and finds layers by them.
 */
#include "project/cad/elements.h"

#include "core/files/names.h"
#include "geometry/polygon/polyline.h"
#include "project/cad/geometry_data.h"

namespace drawing {

std::vector<Eigen::Vector3f> AbstractPolyline::positions() const {
    std::vector<Eigen::Vector3f> result;
    result.reserve(vertices.elements().size());
    for (const Vertex& vertex : vertices)
        result.push_back(vertex.position);
    return result;
}

bool AbstractPolyline::isPastHalfLength(const Eigen::Vector3f& position, int segment) const {
    // Without the `::`, the name would mean this method itself.
    return ::isPastHalfLength(positions(), position, static_cast<std::size_t>(segment));
}

void Layer::setName(const QString& name) {
    m_name = name.trimmed().replace(invalidNameCharacters(), QStringLiteral("_"));
}

// A layer that is found stays as it is; the colour, line weight and flags of this one count only
// when it is added.
int Layer::findOrAdd(MorvaneGeometryData& data) const {
    const int key = data.findLayerByName(m_name);
    return key != MorvaneGeometryData::kNoLayer ? key : data.addLayer(*this);
}

} // namespace drawing
