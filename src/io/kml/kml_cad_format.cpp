/*
 * Writes a drawing as KML, with one folder for each selected layer and one placemark for each
 * selected polyline, circle or point in it. `save` opens the file and hands it, together with the
 * converter to WGS 84, to a `FolderWriter`, which writes the elements in nested order. Each start
 * element must meet its end element in the same method, or what follows would land inside it.
 */
#include "io/kml/kml_cad_format.h"

#include "io/formats/cad_kit.h"
#include "io/formats/number_text.h"
#include "io/formats/text_lines.h"
#include "io/formats/xml_file.h"
#include "io/kml/kml_document.h"

namespace {

// Holds references only, so it must not outlive the call of `save` that makes it.
struct FolderWriter {
    QXmlStreamWriter& xml;
    const MorvaneGeometryData& data;
    const KMLLoadSaveFormat<MorvaneGeometryData>& options;
    const kml::Wgs84Converter& toWgs84;

    void writeFolder(const QString& name, const io::LayerContents& contents) const {
        xml.writeStartElement("Folder");
        writeText("name", name);
        writePlacemarks(contents.polylines);
        writePlacemarks(contents.circles);
        writePlacemarks(contents.points);
        xml.writeEndElement();
    }

    // Names and descriptions go through here, since XML 1.0 cannot hold most control characters.
    void writeText(const char* name, const QString& text) const {
        xml.writeTextElement(name, io::withoutControlCharacters(text));
    }

    void writePlacemarks(const auto& elements) const {
        for (const auto* element : elements)
            if (options.selects(element->layerId)) {
                xml.writeStartElement("Placemark");
                // A point takes the overload of its own, which is preferred to the template that
                // serves polylines and circles.
                describe(*element);
                xml.writeEndElement();
            }
    }

    /// A polyline or a circle.
    void describe(const auto& element) const {
        // The element's own weight comes first, then its layer's, then 1. The fraction is cut off
        // below, so 2.9 is written as 2.
        const float weight = element.lineWeight.value_or(data.layer(element.layerId).lineWeight.value_or(1));
        xml.writeStartElement("Style");
        xml.writeStartElement("LineStyle");
        writeColor(element);
        xml.writeTextElement("width", QString::number(std::trunc(weight), 'f', 0));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement("LineString");
        xml.writeTextElement("tessellate", options.tessellate ? "1" : "0");
        writeCoordinates(io::outlineOf(element, data.origin()), std::chars_format::fixed);
        xml.writeEndElement();
    }

    void describe(const drawing::Point& point) const {
        writeText("name", point.name);
        writeText("description", point.code);
        xml.writeStartElement("Style");
        // KML colours the icon and its label separately, so both get the point's colour.
        for (const char* style : {"IconStyle", "LabelStyle"}) {
            xml.writeStartElement(style);
            writeColor(point);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement("Point");
        // Locations are offsets from the origin; the cast comes first so that the sum is taken in
        // double.
        writeCoordinates({data.origin() + point.location.cast<double>()}, std::chars_format::general);
        xml.writeEndElement();
    }

    /// KML's order is alpha, blue, green, red.
    void writeColor(const auto& element) const {
        const QRgb color = element.color.value_or(data.layer(element.layerId).color.value_or(0));
        // Blue goes where `qRgb` expects red, and the other way round: red 10, green 20, blue 30
        // in hexadecimal give `ff302010`. `qRgb` sets alpha to 255, which drops the colour's own
        // alpha and keeps the text at eight digits.
        xml.writeTextElement("color", QString::number(qRgb(qBlue(color), qGreen(color), qRed(color)), 16));
    }

    void writeCoordinates(const std::vector<Eigen::Vector3d>& positions, std::chars_format notation) const {
        constexpr int kDigits = 17;
        std::string text;
        for (const Eigen::Vector3d& position : positions) {
            // Starts anew for each position: a space goes before its first number and commas
            // before the others, as in ` 7.1,46.2,500 7.3,46.4,510`.
            char separator = ' ';
            for (const double value : toWgs84(position))
                io::appendNumber(text += std::exchange(separator, ','), value, notation, kDigits);
        }
        xml.writeTextElement("coordinates", QString::fromStdString(text));
    }
};

} // namespace

LoadSaveStatus KMLLoadSaveFormat<MorvaneGeometryData>::save(const LoadSaveContext& context,
                                                            const MorvaneGeometryData& data) const {
    LoadSaveStatus status = kml::attempt(io::kSaveCad, "KML/KMZ", crs, [&](const kml::Wgs84Converter& toWgs84) {
        io::XmlFile xml(context.path);
        const FolderWriter writer{xml, data, *this, toWgs84};
        kml::beginDocument(xml, kml::Extensions::None);
        writer.writeText("name", data.name());
        writer.writeText("description", "Geometry data created with " + io::softwareName());
        auto contents = io::contentsByLayerName(data);
        // A layer that is not selected gets no folder, while a selected one without elements gets
        // a folder with just its name.
        for (const int key : data.layers().keys())
            if (const QString name = data.layer(key).name(); selects(key))
                writer.writeFolder(name, contents[name]);
        xml.commit();
    });
    // Texts get no placemark above, so the status is told about them here, whatever the outcome of
    // the writing.
    io::tellTextsNotWritten(status, data, *this, "KML");
    return status;
}
