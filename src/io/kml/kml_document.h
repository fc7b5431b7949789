/// What the KML exports share.
#pragma once

#include "crs/converters.h"
#include "io/formats/load_save_format.h"

#include <Eigen/Core>
#include <QXmlStreamWriter>

#include <functional>

namespace kml {

/// From stored coordinates to WGS 84 longitude, latitude and ellipsoidal height.
class Wgs84Converter {
public:
    explicit Wgs84Converter(const MorvaneCRS& crs) : m_convert(CrsUtils::makeGeographicConverter(crs)) {}

    /// Where that cannot be done, it ends the `attempt` below with a failure.
    Eigen::Vector3d operator()(const Eigen::Vector3d& stored) const;

private:
    CrsUtils::PointConverter m_convert;
};

/// As `io::attempt`, but fails at once without a coordinate system.
LoadSaveStatus attempt(const char* operation, const QString& word, const MorvaneCRS& crs,
                       const std::function<void(const Wgs84Converter&)>& body);

/// Whether a document uses the elements of the "gx" namespace.
enum class Extensions { None, Gx };

/// Opens the elements "kml" and "Document"; `writeEndDocument` closes them.
void beginDocument(QXmlStreamWriter& xml, Extensions extensions);

} // namespace kml
