// Orthophotos, X-rays and external views.
#include "project/persistence/object_codecs.h"

#include "container/caching.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"
#include "project/persistence/common_codecs.h"
#include "project/views/external_view.h"
#include "project/views/xray.h"

using namespace MorvaneAvro;

namespace avro {

namespace {

using SphericalImage = MorvaneExternalView::EmbeddedSphericalImage;

/// Leaves room to add offsets and sizes within an int.
constexpr int kLargestTileOffset = 1 << 29;

/// The cell size lies between these two, in single precision.
auto fieldsBeforeCellSize(auto& data) {
    // The references are const or not as `data` is, so one list serves both writing and reading.
    // The order is that of the file.
    return std::tie(data.origin, data.dsm);
}

auto fieldsAfterCellSize(auto& data) {
    return std::tie(data.cellResolution, data.minCorner, data.maxCorner, data.gains);
}

} // namespace

template <>
struct Codec<WorldInfo> {
    static auto fields(auto& w) { return std::tie(w.positionX, w.positionY, w.scaleX, w.scaleY, w.skewX, w.skewY); }
};

template <>
struct Codec<MorvaneDOF::Data> {
    // The image set is read back without a presence check, unlike the optional parts of a tile, so
    // something is written for it even when the pointer is null.
    static void encode(Encoder& encoder, const MorvaneDOF::Data& data) {
        encodeOrEmpty(encoder, data.imageSet.get());
        encodeFields(encoder, fieldsBeforeCellSize(data));
        // Narrowed on purpose to the type in the file, which is why the cell size stands apart
        // from the two field lists. A size of 0.1 is stored as about 0.1000000015, and `decode`
        // passes it through `lengthOfStoredFloat`.
        avro::encode(encoder, float(data.cellSize));
        encodeFields(encoder, fieldsAfterCellSize(data));
    }
    static void decode(Decoder& decoder, MorvaneDOF::Data& data) {
        avro::decode(decoder, data.imageSet);
        decodeFields(decoder, fieldsBeforeCellSize(data));
        data.cellSize = lengthOfStoredFloat(decoded<float>(decoder));
        decodeFields(decoder, fieldsAfterCellSize(data));
    }
};

template <>
struct Codec<MorvaneDOF::Subimage> {
    static void encode(Encoder& encoder, const MorvaneDOF::Subimage& tile) {
        encodeImage(encoder, tile.image.get());
        avro::encode(encoder, tile.offset);
        encodeOptional(encoder, tile.data);
    }
    static void decode(Decoder& decoder, MorvaneDOF::Subimage& tile) {
        tile.image = decodeImage(decoder);
        avro::decode(decoder, tile.offset);
        // Both bounds are allowed. An offset of 536870912 plus a size as large gives 1073741824,
        // still below the largest int, 2147483647. Comparing with both signs avoids negating the
        // smallest int, which would overflow.
        for (const int offset : {tile.offset.x(), tile.offset.y()})
            if (offset < -kLargestTileOffset || offset > kLargestTileOffset)
                throw Exception("Invalid offset of a tile");
        // Without stored data the pointer stays as it was, null in a fresh tile, so users of
        // `data` have to test it.
        if (decodePresence(decoder))
            avro::decode(decoder, tile.data);
    }
};

void Codec<MorvaneDOF>::encode(Encoder& encoder, const MorvaneDOF& orthophoto) {
    encodeNameAndRendered(encoder, orthophoto);
    avro::encode(encoder, orthophoto.worldInfo(), orthophoto.subimages());
}

void Codec<MorvaneDOF>::decode(Decoder& decoder, MorvaneDOF& orthophoto) {
    decodeNameAndRendered(decoder, orthophoto);
    orthophoto.setWorldInfo(decoded<WorldInfo>(decoder));
    orthophoto.setSubimages(decoded<MorvaneDOF::Subimages>(decoder));
}

template <>
struct Codec<XrayParameters> {
    // The order of the tie is the order in the file.
    static auto fields(auto& p) { return std::tie(p.targetResolution, p.opacity, p.transparent); }
};

template <>
struct Codec<MorvaneXrayView> {
    // The plane offset comes last, apart from the matrix that it belongs to; `decode` has to bring
    // the two together again.
    static void encode(Encoder& encoder, const MorvaneXrayView& view) {
        encodeNameAndRendered(encoder, view);
        avro::encode(encoder, view.viewMatrix(), view.parameters());
        encodeOrEmpty(encoder, view.orthophoto().get());
        encoder.encodeDouble(view.planeOffset());
    }
    static void decode(Decoder& decoder, MorvaneXrayView& view) {
        decodeNameAndRendered(decoder, view);
        // Held back until the end, because `setViewMatrix` takes the matrix together with the
        // plane offset, which is the last field.
        const auto matrix = decoded<Eigen::Matrix4d>(decoder);
        view.setParameters(decoded<XrayParameters>(decoder));
        view.setOrthophoto(decoded<MorvaneDOF::Ptr>(decoder));
        view.setViewMatrix(matrix, decoder.decodeDouble());
    }
};

void Codec<MorvaneXray>::encode(Encoder& encoder, const MorvaneXray& xray) {
    encodeNameAndRendered(encoder, xray);
    // Writes a reference and not the cloud itself, so the project's clouds must have been
    // registered with this encoder before.
    CachingEncoder::from(encoder).encodeReference(xray.pointCloud());
    avro::encode(encoder, xray.transform(), xray.parameters());
    // The standard views are written one after another without a count, which makes
    // `kStandardViewCount` part of the format: with another number the reader would take the
    // following fields for views. The other views form an array, which carries its own length.
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i)
        encodeOrEmpty(encoder, xray.view(i));
    avro::encode(encoder, xray.otherViews());
}

void Codec<MorvaneXray>::decode(Decoder& decoder, MorvaneXray& xray) {
    decodeNameAndRendered(decoder, xray);
    // The reference resolves because the project reads and registers its point clouds before its
    // X-rays.
    xray.setPointCloud(CachingDecoder::from(decoder).decodeReference<MorvanePointCloud>());
    xray.setTransform(decoded<Eigen::Matrix4d>(decoder));
    xray.setParameters(decoded<XrayParameters>(decoder));
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i) {
        auto view = decoded<MorvaneXray::OwnedView>(decoder);
        // Which standard view it is follows from its position alone. It is set before the move,
        // after which `view` may be empty.
        view->setStandardView(i);
        xray.setView(i, std::move(view));
    }
    decoder.decodeArray([&] { xray.addOtherView(decoded<MorvaneXray::OwnedView>(decoder)); });
}

template <>
struct Codec<SphericalImage> {
    static void encode(Encoder& encoder, const SphericalImage& image) {
        avro::encode(encoder, image.format.toStdString(), image.data, image.horizontalFov, image.verticalFov);
    }
    static void decode(Decoder& decoder, SphericalImage& image) {
        image.format = QByteArray::fromStdString(decoder.decodeString());
        avro::decode(decoder, image.data, image.horizontalFov, image.verticalFov);
    }
};

/// A stored view without an image reads as null.
template <>
struct Codec<MorvaneExternalView::Ptr> {
    // An image that is not a `SphericalImage` makes the cast null and is written as absent, so
    // such a view is dropped when its group is read.
    static void encode(Encoder& encoder, const MorvaneExternalView::Ptr& object) {
        const MorvaneExternalView& view = listedObject(object);
        encodeNameAndRendered(encoder, view);
        avro::encode(encoder, view.center(), view.rotation());
        encodeOptional(encoder, dynamic_cast<const SphericalImage*>(&view.image()));
    }
    static void decode(Decoder& decoder, MorvaneExternalView::Ptr& view) {
        // The fields go into locals because the view is constructed only once its image is known.
        // They are read for a view without an image too, or the next view would start at the wrong
        // place.
        const auto name = decoded<QString>(decoder);
        const bool rendered = decoder.decodeBool();
        const auto center = decoded<Eigen::Vector3d>(decoder);
        const auto rotation = decoded<Eigen::Matrix3d>(decoder);
        // The image is the last field, so returning here leaves the decoder at the start of the
        // next view.
        if (!decodePresence(decoder))
            return;
        auto image = decoded<std::unique_ptr<SphericalImage>>(decoder);
        view = std::make_shared<MorvaneExternalView>(name, center, rotation, std::move(image));
        // The constructor does not take the rendered flag, so it is set afterwards.
        view->setRendered(rendered);
    }
};

void Codec<MorvaneExternalViewGroup>::encode(Encoder& encoder, const MorvaneExternalViewGroup& group) {
    avro::encode(encoder, group.name(), group.views());
}

void Codec<MorvaneExternalViewGroup>::decode(Decoder& decoder, MorvaneExternalViewGroup& group) {
    group.setName(decoded<QString>(decoder));
    decoder.decodeArray([&] {
        // The null of a view without an image is skipped here: of three stored views, the second
        // without an image, the group gets the first and the third.
        if (const auto view = decoded<MorvaneExternalView::Ptr>(decoder))
            group.addExternalView(view);
    });
}

} // namespace avro
