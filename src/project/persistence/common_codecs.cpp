/*
 * Converts what several records share: an object's name and rendered flag, an image, and a length
 * kept as a float. An image is two planes, colour and then alpha, each a format name followed by
 * its bytes. `encodeImage` brings any container into that form, and `decodeImage` builds a
 * compressed container from it.
 */
#include "project/persistence/common_codecs.h"

#include "core/tr_exception.h"
#include "image/raster/image_container.h"

#include <array>
#include <charconv>

namespace MorvaneAvro {

namespace {

using Plane = CompressedRgbaImageContainer::Component;

void encodePlane(avro::Encoder& encoder, const Plane& plane, bool present) {
    avro::encode(encoder, present ? plane.format().toStdString() : "", present ? plane.bytes() : QByteArray());
}

/// Empty when the file has no such plane.
QByteArray decodePlane(avro::Decoder& decoder, const Plane& expected) {
    const auto format = avro::decoded<QString>(decoder);
    const QByteArray bytes = decoder.decodeBytes();
    // Tested only after the bytes are read, because an absent plane still has both fields and the
    // stream must move past them.
    if (format.isEmpty())
        return {};
    if (format.compare(expected.format(), Qt::CaseInsensitive) != 0)
        throw tr_exception("AvroTrException", "data_incompatible_image_formats");
    return bytes;
}

void encodePlanes(avro::Encoder& encoder, const CompressedRgbaImageContainer& image) {
    encodePlane(encoder, image.rgb(), true);
    encodePlane(encoder, image.alpha(), image.hasAlpha());
}

} // namespace

void encodeNameAndRendered(avro::Encoder& encoder, const MorvaneRenderedObject& object) {
    avro::encode(encoder, object.name(), object.isRendered());
}

void decodeNameAndRendered(avro::Decoder& decoder, MorvaneRenderedObject& object) {
    object.setName(avro::decoded<QString>(decoder));
    object.setRendered(decoder.decodeBool());
}

void encodeImage(avro::Encoder& encoder, const AbstractImageContainer* image) {
    // The cast gives null for a null image as well, which then ends as the empty `copy` below.
    if (const auto* compressed = dynamic_cast<const CompressedRgbaImageContainer*>(image))
        return encodePlanes(encoder, *compressed);
    // An estimate for the progress bar is not worth compressing for.
    CompressedRgbaImageContainer copy;
    if (image && image->isValid() && !encoder.isCounting() && !copy.setImage(image->toImage()))
        throw avro::Exception("Could not compress an image");
    encodePlanes(encoder, copy);
}

std::unique_ptr<AbstractImageContainer> decodeImage(avro::Decoder& decoder) {
    auto image = std::make_unique<CompressedRgbaImageContainer>();
    if (const QByteArray bytes = decodePlane(decoder, image->rgb()); !bytes.isEmpty())
        image->loadRgbBytes(bytes);
    if (const QByteArray bytes = decodePlane(decoder, image->alpha()); !bytes.isEmpty())
        image->loadAlphaBytes(bytes);
    return image;
}

double lengthOfStoredFloat(float stored) {
    std::array<char, 32> text{};
    // Without a precision, `to_chars` writes the shortest text that gives back the same float:
    // 0.1f becomes "0.1" and is then read as the double 0.1, where a cast would give
    // 0.10000000149.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), stored);
    double length = stored;
    std::from_chars(text.data(), written.ptr, length);
    return length;
}

} // namespace MorvaneAvro
