/*
 * Lets export code convert point after point without checking each result: a failed conversion
 * throws, and `attempt` has a handler that makes a failure status of it.
 */
#include "io/kml/kml_document.h"

#include "io/formats/format_kit.h"

namespace kml {
namespace {

struct ConversionFailure : std::exception {};

} // namespace

Eigen::Vector3d Wgs84Converter::operator()(const Eigen::Vector3d& stored) const {
    Eigen::Vector3d result;
    if (!m_convert(stored.x(), stored.y(), stored.z(), result.x(), result.y(), result.z()))
        throw ConversionFailure();
    return result;
}

LoadSaveStatus attempt(const char* operation, const QString& word, const MorvaneCRS& crs,
                       const std::function<void(const Wgs84Converter&)>& body) try {
    if (!crs.isValid())
        return io::failure(operation, word, FileReason::kNoCrs);
    // The converter is a temporary that lives only while `body` runs, so `body` must not keep a
    // reference to it.
    return io::attempt(operation, word, [&] { body(Wgs84Converter(crs)); });
} catch (const ConversionFailure&) {
    return LoadSaveStatus::failure(FileError(QT_TRANSLATE_NOOP("LoadSaveMessages", "crs_converter_error")));
}

void beginDocument(QXmlStreamWriter& xml, Extensions extensions) {
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("kml");
    xml.writeAttribute("xmlns", "http://www.opengis.net/kml/2.2");
    // Must come before "Document" is opened, since attributes go to the element started last;
    // names such as "gx:LatLonQuad" need this prefix declared.
    if (extensions == Extensions::Gx)
        xml.writeAttribute("xmlns:gx", "http://www.google.com/kml/ext/2.2");
    xml.writeStartElement("Document");
}

} // namespace kml
