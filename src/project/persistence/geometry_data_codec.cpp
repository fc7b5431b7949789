/*
 * Reads and writes CAD data: its layers, lines, circles, points, measurements and texts, along
 * with an origin and the selected layer. Most elements only list their fields in a tuple, and
 * since their colour is a base class, `colorOf` hands that base to the tuple as if it were a
 * member. Reading collects everything in a separate `Contents`, which `restore` then passes to the
 * object in one step. The order of the fields is the format and must be the same in both
 * directions.
 */
#include "project/persistence/object_codecs.h"

#include "core/settings/languages.h"
#include "project/cad/geometry_data.h"
#include "project/persistence/common_codecs.h"

#include <algorithm>

using namespace MorvaneAvro;

namespace avro {

namespace {

/// As a project saved in another language holds it: it is then shown as the interface's language names the CAD data.
bool isInitialNameInSomeLanguage(const QString& name) {
    // A name that the user typed counts as well if it equals one of the translations.
    return std::ranges::any_of(translationFiles(), [&](const QString& language) {
        return name == textInLanguage(language, "MorvaneGeometryData", "cad_data_name");
    });
}

/// One base of an element, so that it can stand in a list of fields.
template <class Base, class Element>
auto& part(Element& element) {
    // Keeps the constness of the element, as a cast from a const element to a mutable base would
    // not compile. The result is a reference to the element itself, which `std::tie` needs in
    // order to read into it.
    return static_cast<std::conditional_t<std::is_const_v<Element>, const Base, Base>&>(element);
}

auto& colorOf(auto& element) {
    return part<drawing::ElementColor>(element);
}

} // namespace

/// Red, green and blue; a colour comes back opaque.
template <>
struct Codec<drawing::ElementColor> {
    using Rgb = std::array<std::uint8_t, 3>;

    static void encode(Encoder& encoder, const drawing::ElementColor& element) {
        // Stays empty for an element without a colour, which keeps that case apart from black.
        // Alpha is dropped: 0x80FF0000 comes back as 0xFFFF0000.
        std::optional<Rgb> rgb;
        if (const auto color = element.color)
            rgb = {std::uint8_t(qRed(*color)), std::uint8_t(qGreen(*color)), std::uint8_t(qBlue(*color))};
        avro::encode(encoder, rgb);
    }
    static void decode(Decoder& decoder, drawing::ElementColor& element) {
        // An absent colour assigns nothing below, so an earlier one would otherwise remain.
        element.color.reset();
        if (const auto rgb = decoded<std::optional<Rgb>>(decoder))
            element.color = qRgb((*rgb)[0], (*rgb)[1], (*rgb)[2]);
    }
};

template <>
struct Codec<drawing::Layer> {
    static void encode(Encoder& encoder, const drawing::Layer& layer) {
        avro::encode(encoder, colorOf(layer), layer.lineWeight, layer.name(), layer.visible, layer.locked);
    }
    static void decode(Decoder& decoder, drawing::Layer& layer) {
        // The name is not a field that can be tied, so it passes through a local and
        // `restoreName`.
        QString name;
        avro::decode(decoder, colorOf(layer), layer.lineWeight, name, layer.visible, layer.locked);
        layer.restoreName(name);
    }
};

// Only the position of a vertex is stored; whatever else it has comes from its constructor.
template <>
struct Codec<ElementList<drawing::Vertex>> {
    static void encode(Encoder& encoder, const ElementList<drawing::Vertex>& vertices) {
        encodeEach(encoder, vertices, [&](const drawing::Vertex& vertex) { avro::encode(encoder, vertex.position); });
    }
    static void decode(Decoder& decoder, ElementList<drawing::Vertex>& vertices) {
        vertices.clear();
        decoder.decodeArray([&] { vertices.append(drawing::Vertex(decoded<Eigen::Vector3f>(decoder))); });
    }
};

template <>
struct Codec<drawing::Line> {
    static auto fields(auto& line) {
        return std::tie(line.layerId, colorOf(line), line.lineWeight, line.vertices, line.closed);
    }
};

template <>
struct Codec<drawing::Circle> {
    static auto fields(auto& circle) {
        return std::tie(circle.layerId, colorOf(circle), circle.lineWeight, circle.center, circle.radius,
                        circle.extrusionDirection);
    }
};

template <>
struct Codec<drawing::Point> {
    static auto fields(auto& point) {
        return std::tie(point.layerId, colorOf(point), point.fontSize, point.location, point.name, point.code,
                        point.displayName, point.displayHeight, point.displayCode);
    }
};

template <>
struct Codec<drawing::Measurement> {
    static auto fields(auto& m) {
        return std::tie(m.layerId, colorOf(m), m.lineWeight, m.fontSize, m.vertices, m.closed, m.offset,
                        m.displayDist2d, m.displayDist3d, m.displaySlope, m.displayDeltaHeight, m.displayAngle2d,
                        m.displayTotalDistance2d, m.displayTotalDistance3d, m.displayAzimuth, m.displayArea2d,
                        m.displayArea3d);
    }
};

/// An enum of the schema, whose symbols follow the C++ enum's values.
template <class Enum, std::size_t kSymbols>
struct EnumCodec {
    // The number of the symbol is the enum's value, so reordering the enumerators would change the
    // meaning of saved texts.
    static void encode(Encoder& encoder, Enum value) { encoder.encodeEnum(std::size_t(value)); }
    static void decode(Decoder& decoder, Enum& value) {
        const std::size_t symbol = decoder.decodeEnum();
        // Checked before the cast: with 6 symbols, 0 to 5 pass and 6 throws.
        if (symbol >= kSymbols)
            throw Exception("Unknown symbol of a text's justification");
        value = Enum(symbol);
    }
};

// The count has to grow with the enum, or a text saved with a new enumerator could not be read
// again.
template <>
struct Codec<drawing::TextHorizontal> : EnumCodec<drawing::TextHorizontal, 6> {};
template <>
struct Codec<drawing::TextVertical> : EnumCodec<drawing::TextVertical, 4> {};

template <>
struct Codec<drawing::Text> {
    static auto fields(auto& text) {
        return std::tie(text.layerId, colorOf(text), text.lineWeight, text.text, text.position, text.alignmentPoint,
                        text.height, text.rotation, text.horizontal, text.vertical);
    }
};

void Codec<MorvaneGeometryData>::encode(Encoder& encoder, const MorvaneGeometryData& data) {
    encodeNameAndRendered(encoder, data);
    // The layers go out as a `std::map`, thus in ascending order of their ids, and are read back
    // through the same type.
    avro::encode(encoder, data.origin(), data.selectedLayer(), data.layers().toStdMap(), data.lines().elements(),
                 data.circles().elements(), data.points().elements(), data.measurements().elements(),
                 data.texts().elements());
}

void Codec<MorvaneGeometryData>::decode(Decoder& decoder, MorvaneGeometryData& data) {
    decodeNameAndRendered(decoder, data);
    // The default name is replaced by that of the current language. Any other name stays as it was
    // saved.
    if (isInitialNameInSomeLanguage(data.name()))
        data.setName(MorvaneGeometryData::tr("cad_data_name"));
    // If the reading throws halfway, the object keeps its earlier layers and elements; only its
    // name and rendered flag have been set by then.
    MorvaneGeometryData::Contents contents;
    std::map<int, drawing::Layer> layers;
    avro::decode(decoder, contents.origin, contents.selectedLayer, layers, contents.lines, contents.circles,
                 contents.points, contents.measurements, contents.texts);
    contents.layers = QMap(layers);
    data.restore(std::move(contents));
}

} // namespace avro
